// SPDX-License-Identifier: MIT
// Input latency while polling the simulated device: from a synthetic click
// on a bit box (queued like real input) to the DIO_Write1 call it causes.
#include "PanelBenchmarkMain.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace {

QElapsedTimer sinceStart;
qint64 clickedAt = -1;
std::vector<double> latenciesMs;

} // namespace

// The program's bit writes come here first, then go on to the device library.
extern "C" uint32_t DIO_Write1(uint32_t selector, uint32_t bit, uint32_t flag)
{
    using Write = uint32_t (*)(uint32_t, uint32_t, uint32_t);
    static const auto libraryWrite = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "DIO_Write1"));
    if (clickedAt >= 0) {
        latenciesMs.push_back((sinceStart.nsecsElapsed() - clickedAt) / 1e6);
        clickedAt = -1;
    }
    return libraryWrite(selector, bit, flag);
}

namespace {

void postClick(QWidget *box)
{
    const QPointF at = QRectF(box->rect()).center();
    const QPointF global = box->mapToGlobal(at);
    QCoreApplication::postEvent(box, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                     Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(box, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));
    clickedAt = sinceStart.nsecsElapsed();
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1))];
}

void ClickToWrite(benchmark::State &state)
{
    const int clicks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TForm1 form;
        form.show();
        QCheckBox *boxes[] = {form.CheckBox1, form.CheckBox2, form.C3, form.C4, form.L1, form.L2, form.L3, form.L4};
        latenciesMs.clear();
        sinceStart.start();
        form.BitBtn1Click(form.BitBtn1);
        int posted = 0;
        QTimer clicker;
        clicker.setInterval(7);
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (clickedAt >= 0)
                return; // the previous click has not arrived yet
            if (posted == clicks) {
                QCoreApplication::quit();
                return;
            }
            postClick(boxes[posted++ % 8]);
        });
        const qint64 pollingFrom = sinceStart.nsecsElapsed();
        const std::uint32_t pollsBefore = PollCount;
        clicker.start();
        QCoreApplication::exec();
        const double pollPeriodMs = (sinceStart.nsecsElapsed() - pollingFrom) / 1e6 / (PollCount - pollsBefore);
        form.BitBtn2Click(form.BitBtn2);
        state.counters["median_ms"] = percentile(latenciesMs, 0.5);
        state.counters["p99_ms"] = percentile(latenciesMs, 0.99);
        state.counters["poll_period_ms"] = pollPeriodMs;
        state.counters["target_p99_ms"] = pollPeriodMs + 2.0;
        state.counters["clicks"] = static_cast<double>(latenciesMs.size());
    }
}

BENCHMARK(ClickToWrite)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

PANEL_BENCHMARK_MAIN()
