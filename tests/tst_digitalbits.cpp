// SPDX-License-Identifier: MIT
// The eight bit check boxes: which bit, which flag, which log line.
#include "FakeDevice.h"
#include "PanelErrors.h"
#include "LogLines.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QCheckBox>

class DigitalBitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        fake::reset();
        shownErrors().clear();
    }

    void toggles_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("bit");
        QTest::addColumn<bool>("byKeyboard");
        const char *names[] = {"CheckBox1", "CheckBox2", "C3", "C4", "L1", "L2", "L3", "L4"};
        for (int bit = 0; bit < 8; ++bit) {
            QTest::addRow("%s by mouse", names[bit]) << QString::fromLatin1(names[bit]) << bit << false;
            QTest::addRow("%s by keyboard", names[bit]) << QString::fromLatin1(names[bit]) << bit << true;
        }
    }

    // Before any START: unchecking writes the bit low, checking writes it high.
    void toggles()
    {
        QFETCH(QString, box);
        QFETCH(int, bit);
        QFETCH(bool, byKeyboard);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *check = form.findChild<QCheckBox *>(box);
        const auto toggle = [&] {
            if (byKeyboard) {
                check->setFocus();
                QTest::keyClick(check, Qt::Key_Space);
            } else {
                QTest::mouseClick(check, Qt::LeftButton);
            }
        };
        toggle();
        QVERIFY(!check->isChecked());
        toggle();
        QVERIFY(check->isChecked());
        const QString call = QStringLiteral("DIO_Write1(0xFFFFFFFD, %1, %2)");
        QCOMPARE(fake::calls(), QStringList({call.arg(bit).arg(0), call.arg(bit).arg(4294967295u)}));
        QCOMPARE(logLines(form), QStringList({QStringLiteral("DIO%1 = 0: success").arg(bit),
                                              QStringLiteral("DIO%1 = 1: success").arg(bit)}));
    }

    void statuses_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("success") << 0u << QStringList{"DIO3 = 0: success"};
        QTest::newRow("time-out") << 1460u << QStringList{"DIO3 = 0: Timeout"};
        QTest::newRow("failure") << 87u << QStringList{};
        QTest::newRow("failure all ones") << 0xFFFFFFFFu << QStringList{};
    }

    // A failed write leaves the box as the user set it.
    void statuses()
    {
        QFETCH(quint32, status);
        QFETCH(QStringList, lines);
        fake::scriptStatuses("DIO_Write1", {status});
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.C4, Qt::LeftButton);
        QCOMPARE(fake::calls(), QStringList{"DIO_Write1(0xFFFFFFFD, 3, 0)"});
        QCOMPARE(logLines(form), lines);
        QVERIFY(!form.C4->isChecked());
    }

    // The bit number comes from the sender's Tag, not from which box it is.
    void bitComesFromTheTag()
    {
        TForm1 form;
        form.L2->setProperty("Tag", 11);
        form.L2->setChecked(false);
        form.DigClick(form.L2);
        QCOMPARE(fake::calls(), QStringList{"DIO_Write1(0xFFFFFFFD, 11, 0)"});
        QCOMPARE(logLines(form), QStringList{"DIO11 = 0: success"});
    }

    void settingABoxFromCodeWritesNothing()
    {
        TForm1 form;
        form.C3->setChecked(false);
        form.C3->setChecked(true);
        QCOMPARE(fake::calls(), QStringList{});
    }

    void aSenderThatIsNoCheckBoxIsAnInvalidCast()
    {
        TForm1 form;
        runHandler([&] { form.DigClick(form.Edit1); });
        runHandler([&] { form.DigClick(nullptr); });
        QCOMPARE(shownErrors(), QStringList(2, QStringLiteral("tst_digitalbits|Invalid class typecast.")));
        QCOMPARE(fake::calls(), QStringList{});
        QCOMPARE(logLines(form), QStringList{});
    }
};

PANEL_TEST_MAIN(DigitalBitsTest)
#include "tst_digitalbits.moc"
