// Every device call of every path answered with success, a time-out, a
// failure code and all ones: the exact calls made and the exact log lines.
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QToolButton>

namespace {

const QString kEnd = QStringLiteral("ADC_BulkContinuousEnd(0xFFFFFFFD, null)");

// The line a reported call leaves: success only when reported, a time-out always.
QStringList reported(const QString &text, quint32 status, bool reportSuccess = true)
{
    if (status == 0)
        return reportSuccess ? QStringList{text + " success"} : QStringList{};
    if (status == 1460)
        return {text + " Timeout"};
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
        const QString start = QStringLiteral("ADC_FullStartRing(0xFFFFFFFD, %1, &21, null, &20480, 655360, 6)")
                                  .arg(fake::startConfigText());
        const QString read = QStringLiteral("ADC_ReadData(0xFFFFFFFD, %1, &6, ptr, 3)").arg(fake::startConfigText());
        for (quint32 status : {0u, 1460u, 7u, 0xFFFFFFFFu}) {
            QTest::addRow("START, %u", status)
                << "start" << status
                << QStringList{kEnd, "GetDevices()", "DIO_Configure(0xFFFFFFFD, 0, &0x01, &0xFFFF)", start}
                << reported("ADC_BulkContinuousEnd", status) + reported("DIO_Configure: ", status) +
                       reported("ADCStart Status:", status);
            QTest::addRow("STOP, %u", status) << "stop" << status << QStringList{kEnd}
                                              << reported("ADC_BulkContinuousEnd", status);
            QTest::addRow("close, %u", status) << "close" << status << QStringList{kEnd}
                                               << reported("ADC_BulkContinuousEnd", status);
            QTest::addRow("poll, %u", status) << "poll" << status << QStringList{read}
                                              << reported("ADC_ReadData", status, false);
            QTest::addRow("bit, %u", status) << "bit" << status << QStringList{"DIO_Write1(0xFFFFFFFD, 3, 0)"}
                                             << reported("DIO3 = 0:", status);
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
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Fill the configuration block as a START does, then forget it.
        form.BitBtn1Click(form.BitBtn1);
        form.BitBtn2Click(form.BitBtn2);
        fake::reset();
        form.Memo1->setPlainText(QStringLiteral("Memo1"));

        for (const char *function : {"ADC_BulkContinuousEnd", "DIO_Configure", "ADC_FullStartRing", "DIO_Write1",
                                     "DACDirect"})
            fake::scriptStatuses(function, {status});
        fake::scriptReads({{status, 0, {}}});
        if (path == QLatin1String("start")) {
            form.BitBtn1Click(form.BitBtn1);
        } else if (path == QLatin1String("stop")) {
            QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        } else if (path == QLatin1String("close")) {
            QVERIFY(form.close());
        } else if (path == QLatin1String("poll")) {
            QVERIFY(QMetaObject::invokeMethod(&form, "ADCIdle", Qt::DirectConnection));
            QCOMPARE(PollCount, 1u);
        } else if (path == QLatin1String("bit")) {
            QTest::mouseClick(form.C4, Qt::LeftButton);
        } else {
            QTest::mouseClick(form.UpDown2->upButton(), Qt::LeftButton);
        }
        QCOMPARE(fake::calls(), calls);
        QCOMPARE(logLines(form), lines);
    }
};

PANEL_TEST_MAIN(DeviceFaultsTest)
#include "tst_devicefaults.moc"
