// SPDX-License-Identifier: MIT
// A long run of the front panel on the simulated device under the offscreen
// platform: polling all the time, a random bit or phase change every few
// milliseconds. Prints polls, scans delivered, log lines, the log's text size
// and the memory the process holds.
//
//   bench_soak [seconds]      (default 600)
#include "PanelApplication.h"
#include "ReadTally.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

int soakSeconds = 600;

// Resident and peak resident memory of this process, in KiB.
long statusKiB(const char *field)
{
    // The kernel writes each field as a name with a colon, some blanks, the number and a unit, so
    // the name passed in carries its colon. The rest is trimmed and cut at the first blank to
    // leave the number.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').first().toLong();
    // A field that is not listed gives the same -1 as a file that cannot be opened.
    return -1;
}

// Counts two bytes per QChar, so 1024 characters make 2 KiB. This is the bare text, without what
// the document keeps for each line.
double logTextKiB(const TForm1 &form)
{
    return form.Memo1->toPlainText().size() * sizeof(QChar) / 1024.0;
}

void Soak(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        form.show();
        readTally() = {};
        // A fixed seed gives every run the same sequence of choices; only the number of them made
        // depends on timing.
        QRandomGenerator random(20480);
        QCheckBox *boxes[] = {form.CheckBox1, form.CheckBox2, form.C3, form.C4, form.L1, form.L2, form.L3, form.L4};
        QTimer changes;
        // These changes arrive through the event loop, so they compete with the polling as a
        // user's input would. A phase is drawn from 0 to 360 inclusive.
        changes.setInterval(3);
        QObject::connect(&changes, &QTimer::timeout, [&] {
            if (random.bounded(2) == 0)
                boxes[random.bounded(8)]->click();
            else
                (random.bounded(2) ? form.Edit1 : form.Edit2)->setText(QString::number(random.bounded(361)));
        });
        long rssAfterMinute = 0;
        double logAfterMinute = 0;
        int linesAfterMinute = 0;
        // The baseline is taken after a minute, or halfway through a run shorter than two: 600
        // seconds gives 60, 20 gives 10. It therefore comes before the quit below, and the locals
        // captured by reference are still alive.
        QTimer::singleShot(std::min(60, soakSeconds / 2) * 1000, [&] {
            rssAfterMinute = statusKiB("VmRSS:");
            logAfterMinute = logTextKiB(form);
            linesAfterMinute = form.Memo1->document()->blockCount();
        });
        form.BitBtn1Click(form.BitBtn1);
        changes.start();
        QTimer::singleShot(soakSeconds * 1000, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        changes.stop();
        form.BitBtn2Click(form.BitBtn2);

        // Read before the control widget below exists, so that its memory is not counted as the
        // panel's.
        const long rssFinal = statusKiB("VmRSS:");
        const double logFinal = logTextKiB(form);
        const ReadTally &tally = readTally();
        state.counters["polls"] = PollCount;
        state.counters["scans"] = static_cast<double>(tally.scans);
        state.counters["log_lines"] = form.Memo1->document()->blockCount();
        std::printf("polls %u, scans delivered %llu, log lines %d\n", PollCount,
                    static_cast<unsigned long long>(tally.scans), form.Memo1->document()->blockCount());
        std::printf("RSS after the first minute %ld KiB, final %ld KiB, peak %ld KiB\n", rssAfterMinute, rssFinal,
                    statusKiB("VmHWM:"));
        std::printf("log text after the first minute %.0f KiB, final %.0f KiB\n", logAfterMinute, logFinal);
        // If the process grew by 5000 KiB while the text grew by 4200, this prints 800.
        std::printf("RSS growth since the first minute beyond the log text's: %.0f KiB (target: under 1024)\n",
                    (rssFinal - rssAfterMinute) - (logFinal - logAfterMinute));
        // What holding those lines costs a log widget by itself: the same
        // lines appended to a second, fresh one of the same size.
        const QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n')).mid(linesAfterMinute);
        QPlainTextEdit control;
        // Font, size and a first showing come before the baseline reading, so the difference
        // measures the lines and not the creation of the widget.
        control.setFont(form.Memo1->font());
        control.resize(form.Memo1->size());
        control.show();
        QCoreApplication::processEvents();
        const long rssBeforeControl = statusKiB("VmRSS:");
        // Without this the document would also record each append for undoing.
        control.setUndoRedoEnabled(false);
        for (const QString &line : lines)
            control.appendPlainText(line);
        // Lets pending layout and painting happen before the memory is read again.
        QCoreApplication::processEvents();
        const long logMemory = statusKiB("VmRSS:") - rssBeforeControl;
        std::printf("the same %lld lines in a fresh log widget take %ld KiB; RSS growth beyond that: %ld KiB\n",
                    static_cast<long long>(lines.size()), logMemory, (rssFinal - rssAfterMinute) - logMemory);
        const int linesAdded = form.Memo1->document()->blockCount() - linesAfterMinute;
        // No new lines would mean a division by zero.
        if (linesAdded > 0)
            std::printf("RSS growth per log line added since the first minute: %.0f bytes\n",
                        (rssFinal - rssAfterMinute) * 1024.0 / linesAdded);
    }
}

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin when the application object is built, so the variable has to
    // be set before that. A value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PanelApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of argv by now, so what is left first is the
    // duration. Text that is not a number reads as 0 and becomes 2, which still leaves a baseline
    // at one second.
    if (argc > 1)
        soakSeconds = std::max(2, std::atoi(argv[1]));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
