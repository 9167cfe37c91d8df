// SPDX-License-Identifier: MIT
// Every device call of every path answered with success, a time-out, a
// failure code and all ones: the exact calls made and the exact log lines.
#include "ExpectedCalls.h"
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "Unit1.h"

namespace {

using expected::kEndCall;

// The line a reported call leaves: success only when reported, a time-out always.
QStringList reported(const QString &text, quint32 status, bool reportSuccess = true)
{
    // With reportSuccess false a success leaves no line, which the poll rows use. The text is
    // joined as it stands: "DIO_Configure: " already ends in a space, so its line has two spaces
    // before "success".
    if (status == 0)
        return reportSuccess ? QStringList{text + " success"} : QStringList{};
    if (status == 1460)
        return {text + " Timeout"};
    // Other codes, here 7 and 0xFFFFFFFF, are expected to leave no line, so those rows check that
    // the log stays silent.
    return {};
}

} // namespace

class DeviceFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void everyPathEveryStatus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("lines");
        // Six paths by four statuses make 24 rows.
        for (quint32 status : {0u, 1460u, 7u, 0xFFFFFFFFu}) {
            // The expected calls do not depend on the status, so a failed step must not keep START
            // from the calls after it. With 1460 three time-out lines follow in call order; with 7
            // there are none.
            QTest::addRow("START, %u", status)
                << "start" << status
                << expected::startCalls()
                << reported("ADC_BulkContinuousEnd", status) + reported("DIO_Configure: ", status) +
                       reported("ADCStart Status:", status);
            QTest::addRow("STOP, %u", status) << "stop" << status << QStringList{kEndCall}
                                              << reported("ADC_BulkContinuousEnd", status);
            QTest::addRow("close, %u", status) << "close" << status << QStringList{kEndCall}
                                               << reported("ADC_BulkContinuousEnd", status);
            QTest::addRow("poll, %u", status) << "poll" << status << QStringList{expected::readCall()}
                                              << reported("ADC_ReadData", status, false);
            QTest::addRow("bit, %u", status) << "bit" << status << QStringList{"DIO_Write1(0xFFFFFFFD, 3, 0)"}
                                             << reported("DIO3 = 0:", status);
            // The line with the written value follows a success alone; after a time-out just the
            // DACDirect line remains.
            QTest::addRow("phase, %u", status)
                << "phase" << status << QStringList{"DACDirect(0xFFFFFFFD, 1, 47447)"}
                << reported("DACDirect: ", status) + (status == 0 ? QStringList{"DAC 1 = 47447"} : QStringList{});
        }
    }

    void everyPathEveryStatus()
    {
        QFETCH(QString, path);
        QFETCH(quint32, status);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, lines);
        PanelFixture panel;
        // Fill the configuration block as a START does, then forget it.
        panel.form.BitBtn1Click(panel.form.BitBtn1);
        panel.form.BitBtn2Click(panel.form.BitBtn2);
        // The comparisons below take whole lists, so calls or lines left by START and STOP would
        // fail the row.
        panel.forget();

        // All five functions get the status whichever path runs, so START meets it at each of its
        // three steps.
        for (const char *function : {"ADC_BulkContinuousEnd", "DIO_Configure", "ADC_FullStartRing", "DIO_Write1",
                                     "DACDirect"})
            fake::scriptStatuses(function, {status});
        fake::scriptReads({{status, 0, {}}});
        panel.perform(path);
        // A poll counts even when its read fails: 1 is expected for all four statuses.
        if (path == QLatin1String("poll"))
            QCOMPARE(PollCount, 1u);
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(logLines(panel.form), lines);
    }
};

PANEL_TEST_MAIN(DeviceFaultsTest)
#include "tst_devicefaults.moc"
