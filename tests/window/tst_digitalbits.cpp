// SPDX-License-Identifier: MIT
// The eight bit check boxes: which bit, which flag, which log line.
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QAccessible>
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
        QTest::addColumn<QString>("way");
        const char *names[] = {"CheckBox1", "CheckBox2", "C3", "C4", "L1", "L2", "L3", "L4"};
        for (int bit = 0; bit < 8; ++bit)
            for (const char *way : {"mouse", "keyboard", "toggle action"})
                QTest::addRow("%s by %s", names[bit], way) << QString::fromLatin1(names[bit]) << bit << QString::fromLatin1(way);
    }

    // Before any START: unchecking writes the bit low, checking writes it
    // high, once for each change.
    void toggles()
    {
        QFETCH(QString, box);
        QFETCH(int, bit);
        QFETCH(QString, way);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *check = form.findChild<QCheckBox *>(box);
        const auto toggle = [&] {
            if (way == QLatin1String("keyboard")) {
                check->setFocus();
                QTest::keyClick(check, Qt::Key_Space);
            } else if (way == QLatin1String("mouse")) {
                QTest::mouseClick(check, Qt::LeftButton);
            } else {
                // As an assistive technology toggles it, through the accessibility bus.
                QAccessible::queryAccessibleInterface(check)->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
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
        QCOMPARE(fake::calls(), QStringList{"DIO_Write1(0xFFFFFFFD, 11, 0)"});
        QCOMPARE(logLines(form), QStringList{"DIO11 = 0: success"});
    }

    // The window is built with the boxes checked and writes nothing; a box
    // changed afterwards, from code as by the user, writes its bit, as a
    // phase field's text changed from code does.
    void onlyChangesAfterTheWindowIsBuiltWrite()
    {
        TForm1 form;
        QCOMPARE(fake::calls(), QStringList{});
        form.C3->setChecked(true);
        QCOMPARE(fake::calls(), QStringList{});
        form.C3->setChecked(false);
        QCOMPARE(fake::calls(), QStringList{"DIO_Write1(0xFFFFFFFD, 2, 0)"});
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
