// SPDX-License-Identifier: MIT
// The front panel on the simulated device while the device misbehaves on
// request: failed and timed-out calls, a stalled read, unplugging, and
// closing the window during acquisition.
#include "LogLines.h"
#include "PanelTestMain.h"
#include "SimulatorControl.h"
#include "SimulatorStatus.h"
#include "Unit1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace {

QStringList column(const TForm1 &form, int c)
{
    QStringList cells;
    for (int row = 1; row <= 16; ++row)
        cells << form.ADCDataSG->cell(c, row);
    return cells;
}

// Threads other than Qt's pooled ones: Qt converts large images on as many
// of those as it likes and lets them go in its own time.
int threadCount()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() != "Thread (pooled)")
            ++count;
    }
    return count;
}

// The device functions the device header declares, read from the copy built into the suite.
QStringList declaredFunctions()
{
    QFile header(QStringLiteral(":/device/USBDAQ.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    static const QRegularExpression declaration(QStringLiteral(R"(^USBDAQ_API .* USBDAQ_CALL (\w+)\()"),
                                                QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &m : declaration.globalMatch(QString::fromUtf8(header.readAll())))
        names << m.captured(1);
    return names;
}

const QStringList kStartLines{"ADC_BulkContinuousEnd success", "DIO_Configure:  success", "ADCStart Status: success"};

} // namespace

class SimulatorFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        SIM_ClearFaults();
        ADC_BulkContinuousEnd(DeviceSelector, nullptr);
    }

    // Every function the device header declares can be made to fail by its
    // name, and no other name is taken.
    void everyDeclaredFunctionCanFail_data()
    {
        QTest::addColumn<QString>("function");
        const QStringList names = declaredFunctions();
        QCOMPARE(names.size(), 7);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyDeclaredFunctionCanFail()
    {
        QFETCH(QString, function);
        QCOMPARE(SIM_FailCalls(function.toLatin1().constData(), 5, 1), 0);
        QCOMPARE(SIM_FailCalls((function + QLatin1Char('X')).toLatin1().constData(), 5, 1), -1);
    }

    void aFailedStartStillPollsAndShowsNothing()
    {
        TForm1 form;
        form.show();
        QVERIFY(SIM_FailCalls("ADC_FullStartRing", 31, 1) == 0);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(PollCount >= 20);
        QCOMPARE(column(form, 1), QStringList(16, QString()));
        QCOMPARE(logLines(form), kStartLines.mid(0, 2));
        QVERIFY(!SIM_IsAcquiring());
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    }

    void eachTimedOutReadLeavesOneLine()
    {
        TForm1 form;
        form.show();
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        SIM_FailCalls("ADC_ReadData", ERROR_TIMEOUT, 3);
        QTRY_COMPARE(form.ADCDataSG->cell(6, 15), QStringLiteral("2") + QLocale::system().decimalPoint() + "5");
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QCOMPARE(logLines(form), kStartLines + QStringList(3, QStringLiteral("ADC_ReadData Timeout")) +
                                     QStringList{"ADC_BulkContinuousEnd success"});
    }

    void aStalledReadHoldsThePollThenDelivers()
    {
        TForm1 form;
        form.show();
        SIM_StallReads(0.3, 1);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY(PollCount >= 1);
        QVERIFY(clock.elapsed() >= 250);
        QTRY_VERIFY(PollCount >= 10);
        QCOMPARE(form.ADCDataSG->cell(1, 15), QStringLiteral("2") + QLocale::system().decimalPoint() + "5");
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QCOMPARE(logLines(form), kStartLines + QStringList{"ADC_BulkContinuousEnd success"});
    }

    void unplugFreezesTheTableAndReplugNeedsStart()
    {
        TForm1 form;
        form.show();
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(!form.ADCDataSG->cell(6, 11).isEmpty());
        SIM_Unplug();
        QVERIFY(!SIM_IsAcquiring());
        QTest::qWait(20);
        const QStringList frozen = column(form, 6);
        const std::uint32_t polls = PollCount;
        QTRY_VERIFY(PollCount > polls); // polling goes on; every read fails silently
        QCOMPARE(column(form, 6), frozen);
        QTest::mouseClick(form.C4, Qt::LeftButton);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QCOMPARE(logLines(form), kStartLines); // nothing from the unplugged device

        SIM_Replug();
        QVERIFY(!SIM_IsAcquiring());
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(SIM_IsAcquiring());
        QTRY_VERIFY(column(form, 6) != frozen);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QCOMPARE(logLines(form), kStartLines + kStartLines + QStringList{"ADC_BulkContinuousEnd success"});
    }

    void failedOutputWrites()
    {
        TForm1 form;
        form.show();
        SIM_FailCalls("DIO_Write1", ERROR_TIMEOUT, 1);
        QTest::mouseClick(form.C4, Qt::LeftButton);
        QTest::mouseClick(form.C4, Qt::LeftButton);
        SIM_FailCalls("DACDirect", 5, 1);
        form.Edit2->setText(QStringLiteral("100"));
        form.Edit2->setText(QStringLiteral("250"));
        form.Edit2->setText(QStringLiteral("251")); // 65797 counts: more than the output takes
        QCOMPARE(logLines(form), QStringList({"DIO3 = 0: Timeout", "DIO3 = 1: success", "DACDirect:  success",
                                              "DAC 1 = 65535"}));
    }

    // Closing the window while acquiring ends the acquisition once, the event
    // loop returns 0, no poll follows and no thread is left behind.
    void closingDuringAcquisitionEndsItCleanly()
    {
        const int threadsBefore = threadCount();
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(SIM_IsAcquiring());
        QTimer::singleShot(200, &form, &QWidget::close);
        qApp->setQuitOnLastWindowClosed(true);
        const int status = QApplication::exec();
        qApp->setQuitOnLastWindowClosed(false);
        QCOMPARE(status, 0);
        QVERIFY(PollCount > 0);
        const std::uint32_t polls = PollCount;
        QTest::qWait(30);
        QCOMPARE(PollCount, polls);
        QVERIFY(!SIM_IsAcquiring());
        QCOMPARE(threadCount(), threadsBefore);
        QCOMPARE(logLines(form), kStartLines + QStringList{"ADC_BulkContinuousEnd success"});
    }
};

PANEL_TEST_MAIN(SimulatorFaultsTest)
#include "tst_simulatorfaults.moc"
