// SPDX-License-Identifier: MIT
// The whole front panel on the simulated device: what a user sees after
// START, a bit change and a spinner click.
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QToolButton>

class PanelOnSimulatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outputsShowInTheScanTable()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // The reference channel shows once polling runs.
        QTRY_COMPARE(form.ADCDataSG->cell(6, 15), QStringLiteral("2") + QLocale::system().decimalPoint() + "5");
        QCOMPARE(form.ADCDataSG->cell(1, 6), QStringLiteral("5")); // bit 3 high after START's configuration

        QTest::mouseClick(form.C4, Qt::LeftButton);
        QTest::mouseClick(form.UpDown2->upButton(), Qt::LeftButton);
        // 47447 counts x 5 V / 65535 = 3.619974059662775...: fifteen digits.
        const QString stopPhaseVolts = QStringLiteral("3") + QLocale::system().decimalPoint() + "61997405966278";
        for (int column = 1; column <= 6; ++column) {
            QTRY_COMPARE(form.ADCDataSG->cell(column, 6), QStringLiteral("0"));
            QTRY_COMPARE(form.ADCDataSG->cell(column, 2), stopPhaseVolts);
            QCOMPARE(form.ADCDataSG->cell(column, 1), QStringLiteral("0")); // "Start Phase" was never written
            QCOMPARE(form.ADCDataSG->cell(column, 3), QStringLiteral("5"));
        }
        QTRY_VERIFY(form.ADCLabel->text().endsWith(QLatin1String("polls")));
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QCOMPARE(form.Memo1->toPlainText().split(QLatin1Char('\n')),
                 QStringList({"Memo1", "ADC_BulkContinuousEnd success", "DIO_Configure:  success",
                              "ADCStart Status: success", "DIO3 = 0: success", "DACDirect:  success", "DAC 1 = 47447",
                              "ADC_BulkContinuousEnd success"}));
    }
};

PANEL_TEST_MAIN(PanelOnSimulatorTest)
#include "tst_panelonsimulator.moc"
