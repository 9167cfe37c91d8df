// SPDX-License-Identifier: MIT
// A spinner attached to a plain line edit: each step starts from what the
// field shows where that is a whole number in the range, stops at or wraps
// round the ends, and writes the new position as the field's text, once,
// so the field's text-changed signal fires as for typing; Up and Down in
// the field step it; a field it is detached from is left alone.
#include "TUpDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

namespace {

struct Page {
    QWidget widget;
    QLineEdit *field = new QLineEdit(&widget);
    TUpDown *spinner = new TUpDown(&widget);

    Page(int minimum, int maximum, int position, int increment, bool wrap)
    {
        spinner->setMinimum(minimum);
        spinner->setMaximum(maximum);
        spinner->setPosition(position);
        spinner->setIncrement(increment);
        spinner->setWrap(wrap);
        field->setText(QString::number(position));
        spinner->setAssociate(field);
    }
};

} // namespace

class TUpDownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steps_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << 180 << 1 << false << "" << +1 << "181";
        QTest::newRow("down by 5") << 180 << 5 << false << "" << -1 << "175";
        QTest::newRow("up at the top stays") << 360 << 1 << false << "" << +1 << "360";
        QTest::newRow("down at the bottom stays") << 0 << 1 << false << "" << -1 << "0";
        QTest::newRow("up past the top stops there") << 358 << 5 << false << "" << +1 << "360";
        QTest::newRow("up at the top wraps") << 360 << 1 << true << "" << +1 << "0";
        QTest::newRow("down at the bottom wraps") << 0 << 1 << true << "" << -1 << "360";
        QTest::newRow("from a typed number") << 180 << 1 << false << " 200 " << +1 << "201";
        QTest::newRow("not from one out of range") << 180 << 1 << false << "400" << -1 << "179";
        QTest::newRow("not from one that is no number") << 180 << 1 << false << "abc" << +1 << "181";
        QTest::newRow("not from a fraction") << 180 << 1 << false << "90.5" << +1 << "181";
    }

    void steps()
    {
        QFETCH(int, position);
        QFETCH(int, increment);
        QFETCH(bool, wrap);
        QFETCH(QString, typed);
        QFETCH(int, direction);
        QFETCH(QString, text);
        Page page(0, 360, position, increment, wrap);
        if (!typed.isEmpty())
            page.field->setText(typed);
        const QString before = page.field->text();
        QSignalSpy changes(page.field, &QLineEdit::textChanged);
        page.spinner->step(direction);
        QCOMPARE(page.field->text(), text);
        QCOMPARE(changes.size(), text == before ? 0 : 1);
        QCOMPARE(page.spinner->position(), text.toInt());
    }

    void arrowKeysInTheField()
    {
        Page page(0, 360, 0, 1, false);
        QTest::keyClick(page.field, Qt::Key_Up);
        QTest::keyClick(page.field, Qt::Key_Up);
        QTest::keyClick(page.field, Qt::Key_Down);
        QCOMPARE(page.field->text(), QStringLiteral("1"));
        QTest::keyClick(page.field, Qt::Key_Left); // other keys are the field's
        QCOMPARE(page.field->cursorPosition(), 0);
    }

    void theArrowsClick()
    {
        Page page(0, 360, 10, 1, false);
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        QTest::mouseClick(page.spinner->upButton(), Qt::LeftButton);
        QTest::mouseClick(page.spinner->upButton(), Qt::LeftButton);
        QTest::mouseClick(page.spinner->downButton(), Qt::LeftButton);
        QCOMPARE(page.field->text(), QStringLiteral("11"));
    }

    void moveToWithinTheRangeOnly()
    {
        Page page(0, 360, 10, 1, false);
        page.spinner->moveTo(400);
        page.spinner->moveTo(-1);
        QCOMPARE(page.field->text(), QStringLiteral("10"));
        page.spinner->moveTo(360);
        QCOMPARE(page.field->text(), QStringLiteral("360"));
    }

    void aDetachedFieldIsLeftAlone()
    {
        Page page(0, 360, 10, 1, false);
        page.spinner->setAssociate(nullptr);
        QTest::keyClick(page.field, Qt::Key_Up);
        page.spinner->step(+1);
        QCOMPARE(page.field->text(), QStringLiteral("10"));
        QCOMPARE(page.spinner->position(), 11);
        QCOMPARE(TUpDown::attachedTo(page.field), nullptr);
    }
};

QTEST_MAIN(TUpDownTest)
#include "tst_tupdown.moc"
