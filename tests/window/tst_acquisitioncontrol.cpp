// SPDX-License-Identifier: MIT
// START, STOP and closing the window: the device calls, in order with their
// arguments, and the log lines they leave, for scripted statuses.
#include "ExpectedCalls.h"
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "StartConfig.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <cstring>

using expected::kConfigureCall;
using expected::kEndCall;
using expected::startCalls;

// Drives a TForm1 against the fake device and compares the recorded device calls and the form's
// log with expected lists. The table-driven test scripts the statuses, performs named actions and
// compares both lists whole, so an extra, lost or reordered call fails it. The other tests call
// handlers or click buttons to see what START does to the globals ADCConfig and PollCount, and
// when the poll clock runs. The fake's record is shared by the tests, so it is reset before each
// of them.
class AcquisitionControlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("actions");
        // Each status list belongs to one device function and is used up call by call over the
        // whole sequence. An empty list leaves that function returning success.
        QTest::addColumn<QList<quint32>>("endStatuses");
        QTest::addColumn<QList<quint32>>("configureStatuses");
        QTest::addColumn<QList<quint32>>("startStatuses");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("lines");
        using L = QList<quint32>;
        const QStringList startOk{"ADC_BulkContinuousEnd success", "DIO_Configure:  success", "ADCStart Status: success"};

        QTest::newRow("start, all succeed") << QStringList{"start"} << L{} << L{} << L{} << startCalls() << startOk;
        QTest::newRow("start, all time out")
            << QStringList{"start"} << L{1460} << L{1460} << L{1460} << startCalls()
            << QStringList{"ADC_BulkContinuousEnd Timeout", "DIO_Configure:  Timeout", "ADCStart Status: Timeout"};
        // A status other than 0 and 1460 leaves no log line, yet the full startCalls() is still
        // expected: a failing step does not cut START short.
        QTest::newRow("start, all fail") << QStringList{"start"} << L{1} << L{0xFFFFFFFF} << L{87} << startCalls()
                                         << QStringList{};
        QTest::newRow("start, mixed") << QStringList{"start"} << L{1460} << L{5} << L{0} << startCalls()
                                      << QStringList{"ADC_BulkContinuousEnd Timeout", "ADCStart Status: success"};
        QTest::newRow("start twice") << QStringList{"start", "start"} << L{} << L{} << L{}
                                     << startCalls() + startCalls() << startOk + startOk;
        QTest::newRow("stop before start") << QStringList{"stop"} << L{} << L{} << L{} << QStringList{kEndCall}
                                           << QStringList{"ADC_BulkContinuousEnd success"};
        QTest::newRow("stop times out") << QStringList{"stop"} << L{1460} << L{} << L{} << QStringList{kEndCall}
                                        << QStringList{"ADC_BulkContinuousEnd Timeout"};
        QTest::newRow("stop fails") << QStringList{"stop"} << L{2} << L{} << L{} << QStringList{kEndCall} << QStringList{};
        QTest::newRow("close") << QStringList{"close"} << L{} << L{} << L{} << QStringList{kEndCall}
                               << QStringList{"ADC_BulkContinuousEnd success"};
        QTest::newRow("close times out") << QStringList{"close"} << L{1460} << L{} << L{} << QStringList{kEndCall}
                                         << QStringList{"ADC_BulkContinuousEnd Timeout"};
        QTest::newRow("close fails") << QStringList{"close"} << L{0xFFFFFFFF} << L{} << L{} << QStringList{kEndCall}
                                     << QStringList{};
        // The three end statuses go in turn to START's own end call, to STOP's and to the
        // window's, so only STOP's line reads Timeout.
        QTest::newRow("start, stop, close")
            << QStringList{"start", "stop", "close"} << L{0, 1460, 0} << L{} << L{}
            << startCalls() + QStringList{kEndCall, kEndCall}
            << startOk + QStringList{"ADC_BulkContinuousEnd Timeout", "ADC_BulkContinuousEnd success"};
    }

    void sequences()
    {
        QFETCH(QStringList, actions);
        QFETCH(QList<quint32>, endStatuses);
        QFETCH(QList<quint32>, configureStatuses);
        QFETCH(QList<quint32>, startStatuses);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, lines);
        PanelFixture panel;
        fake::scriptStatuses("ADC_BulkContinuousEnd", {endStatuses.begin(), endStatuses.end()});
        fake::scriptStatuses("DIO_Configure", {configureStatuses.begin(), configureStatuses.end()});
        fake::scriptStatuses("ADC_FullStartRing", {startStatuses.begin(), startStatuses.end()});
        for (const QString &action : actions)
            panel.perform(action);
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(logLines(panel.form), lines);
    }

    void startFillsTheConfigurationBlockInPlace()
    {
        TForm1 form;
        // Overwrites the whole array first, so that bytes left by an earlier START cannot pass for
        // bytes written by this one.
        std::memset(ADCConfig, 0xAA, sizeof ADCConfig);
        form.BitBtn1Click(form.BitBtn1);
        // The sizes must agree before memcmp reads kStartConfig.size() bytes from both blocks.
        QCOMPARE(sizeof ADCConfig, kStartConfig.size());
        QVERIFY(std::memcmp(ADCConfig, kStartConfig.data(), kStartConfig.size()) == 0);
        // The device must have been handed the global array itself; a copy with equal bytes would
        // fail here.
        QCOMPARE(fake::lastConfigAddress(), static_cast<const void *>(ADCConfig));
    }

    void startConfiguresAllBitsWhateverTheBoxesShow()
    {
        TForm1 form;
        form.C4->setChecked(false);
        form.L1->setChecked(false);
        // Unchecking a box can write to the device. Dropping such calls makes index 2 below count
        // from START's first call.
        fake::reset();
        form.BitBtn1Click(form.BitBtn1);
        QCOMPARE(fake::calls().at(2), kConfigureCall);
        QVERIFY(!form.C4->isChecked());
        QVERIFY(!form.L1->isChecked());
        QVERIFY(form.CheckBox1->isChecked());
    }

    void startResetsThePollCount()
    {
        TForm1 form;
        // Starts from a nonzero count, since from 0 the check would pass even if START left the
        // count alone.
        PollCount = 77;
        form.BitBtn1Click(form.BitBtn1);
        QCOMPARE(PollCount, 0u);
    }

    void idleHandlerInstalledByStartRemovedByStopLeftByFormClose()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.pollClock().isActive());
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(form.pollClock().isActive());
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QVERIFY(!form.pollClock().isActive());
        // STOP has just turned the clock off, so it is started again; only a running clock can
        // show that FormClose leaves it running.
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // A new QCloseEvent counts as accepted, so it is refused by hand here. Together with the
        // second event this shows that FormClose keeps the flag either way.
        QCloseEvent refused;
        refused.ignore();
        form.FormClose(&form, &refused);
        QVERIFY(form.pollClock().isActive());
        QVERIFY(!refused.isAccepted()); // left as it came
        QCloseEvent accepted;
        form.FormClose(&form, &accepted);
        QVERIFY(accepted.isAccepted());
    }

    // Once the window has closed, no poll follows the end of the acquisition.
    void noPollAfterTheWindowCloses()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // Runs the event loop until polls are really arriving; without this the silence checked
        // after closing would prove nothing.
        QTRY_VERIFY(PollCount >= 3);
        QVERIFY(form.close());
        const QStringList calls = fake::calls();
        QCOMPARE(calls.last(), kEndCall);
        // Gives a poll that is still pending 50 ms of event loop to show itself as an added call.
        QTest::qWait(50);
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(calls.count(kEndCall), 2); // START's and the window's
    }
};

PANEL_TEST_MAIN(AcquisitionControlTest)
#include "tst_acquisitioncontrol.moc"
