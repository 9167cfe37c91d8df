// START, STOP and closing the window: the device calls, in order with their
// arguments, and the log lines they leave, for scripted statuses.
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QCheckBox>

#include <cstring>

namespace {

const QString kEnd = QStringLiteral("ADC_BulkContinuousEnd(0xFFFFFFFD, null)");
const QString kGetDevices = QStringLiteral("GetDevices()");
const QString kConfigure = QStringLiteral("DIO_Configure(0xFFFFFFFD, 0, &0x01, &0xFFFF)");

QString startCall()
{
    return QStringLiteral("ADC_FullStartRing(0xFFFFFFFD, %1, &21, null, &20480, 655360, 6)").arg(fake::startConfigText());
}

QStringList startCalls()
{
    return {kEnd, kGetDevices, kConfigure, startCall()};
}

void perform(TForm1 &form, const QString &action)
{
    if (action == QLatin1String("start"))
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    else if (action == QLatin1String("stop"))
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    else
        QVERIFY(form.close());
}

} // namespace

class AcquisitionControlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("actions");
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
        QTest::newRow("start, all fail") << QStringList{"start"} << L{1} << L{0xFFFFFFFF} << L{87} << startCalls()
                                         << QStringList{};
        QTest::newRow("start, mixed") << QStringList{"start"} << L{1460} << L{5} << L{0} << startCalls()
                                      << QStringList{"ADC_BulkContinuousEnd Timeout", "ADCStart Status: success"};
        QTest::newRow("start twice") << QStringList{"start", "start"} << L{} << L{} << L{}
                                     << startCalls() + startCalls() << startOk + startOk;
        QTest::newRow("stop before start") << QStringList{"stop"} << L{} << L{} << L{} << QStringList{kEnd}
                                           << QStringList{"ADC_BulkContinuousEnd success"};
        QTest::newRow("stop times out") << QStringList{"stop"} << L{1460} << L{} << L{} << QStringList{kEnd}
                                        << QStringList{"ADC_BulkContinuousEnd Timeout"};
        QTest::newRow("stop fails") << QStringList{"stop"} << L{2} << L{} << L{} << QStringList{kEnd} << QStringList{};
        QTest::newRow("close") << QStringList{"close"} << L{} << L{} << L{} << QStringList{kEnd}
                               << QStringList{"ADC_BulkContinuousEnd success"};
        QTest::newRow("close times out") << QStringList{"close"} << L{1460} << L{} << L{} << QStringList{kEnd}
                                         << QStringList{"ADC_BulkContinuousEnd Timeout"};
        QTest::newRow("close fails") << QStringList{"close"} << L{0xFFFFFFFF} << L{} << L{} << QStringList{kEnd}
                                     << QStringList{};
        QTest::newRow("start, stop, close")
            << QStringList{"start", "stop", "close"} << L{0, 1460, 0} << L{} << L{}
            << startCalls() + QStringList{kEnd, kEnd}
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
        fake::scriptStatuses("ADC_BulkContinuousEnd", {endStatuses.begin(), endStatuses.end()});
        fake::scriptStatuses("DIO_Configure", {configureStatuses.begin(), configureStatuses.end()});
        fake::scriptStatuses("ADC_FullStartRing", {startStatuses.begin(), startStatuses.end()});
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QString &action : actions)
            perform(form, action);
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(logLines(form), lines);
    }

    void startFillsTheConfigurationBlockInPlace()
    {
        TForm1 form;
        std::memset(ADCConfig, 0xAA, sizeof ADCConfig);
        form.BitBtn1Click(form.BitBtn1);
        const std::uint8_t expected[21] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 5, 0xF0, 0, 0};
        QCOMPARE(sizeof ADCConfig, sizeof expected);
        QVERIFY(std::memcmp(ADCConfig, expected, sizeof expected) == 0);
        QCOMPARE(fake::lastConfigAddress(), static_cast<const void *>(ADCConfig));
    }

    void startConfiguresAllBitsWhateverTheBoxesShow()
    {
        TForm1 form;
        form.C4->setChecked(false);
        form.L1->setChecked(false);
        form.BitBtn1Click(form.BitBtn1);
        QCOMPARE(fake::calls().at(2), kConfigure);
        QVERIFY(!form.C4->isChecked());
        QVERIFY(!form.L1->isChecked());
        QVERIFY(form.CheckBox1->isChecked());
    }

    void startResetsThePollCount()
    {
        TForm1 form;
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
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        TForm1::CloseAction action = TForm1::CloseAction::Hide;
        form.FormClose(&form, action);
        QVERIFY(form.pollClock().isActive());
        QCOMPARE(action, TForm1::CloseAction::Hide);
    }

    // Once the window has closed, no poll follows the end of the acquisition.
    void noPollAfterTheWindowCloses()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(PollCount >= 3);
        QVERIFY(form.close());
        const QStringList calls = fake::calls();
        QCOMPARE(calls.last(), kEnd);
        QTest::qWait(50);
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(calls.count(kEnd), 2); // START's and the window's
    }
};

PANEL_TEST_MAIN(AcquisitionControlTest)
#include "tst_acquisitioncontrol.moc"
