// SPDX-License-Identifier: MIT
// What assistive technologies see of a line edit, on a plain page: a text
// field alone, a spin button with its spinner's range and value once a
// spinner is attached (even to an edit whose interface was already made),
// and a text field again once it is detached; a hidden text shows nothing.
#include "FieldAccessibleFactory.h"
#include "TUpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <limits>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A field and a spinner of 0 to 360 at 180, not attached.
struct Page {
    QWidget widget;
    QLineEdit *field = new QLineEdit(QStringLiteral("180"), &widget);
    TUpDown *spinner = new TUpDown(&widget);

    Page()
    {
        spinner->setMaximum(360);
        spinner->setPosition(180);
        spinner->setIncrement(5);
    }
};

} // namespace

class FieldAccessibleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QAccessible::installFactory(fieldAccessibleFactory); }

    void aSpinnerMakesASpinButton()
    {
        Page page;
        QAccessibleInterface *alone = accessible(page.field);
        QCOMPARE(alone->role(), QAccessible::EditableText);
        QVERIFY(!alone->valueInterface());
        QVERIFY(alone->editableTextInterface());

        page.spinner->setAssociate(page.field);
        QAccessibleInterface *spin = accessible(page.field);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QAccessibleValueInterface *values = spin->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->minimumValue().toInt(), 0);
        QCOMPARE(values->maximumValue().toInt(), 360);
        QCOMPARE(values->minimumStepSize().toInt(), 5);
        QCOMPARE(values->currentValue().toDouble(), 180.0);
        QCOMPARE(spin->text(QAccessible::Value), QStringLiteral("180"));
        QVERIFY(spin->textInterface());
        QVERIFY(spin->editableTextInterface());

        page.spinner->setAssociate(nullptr);
        QCOMPARE(accessible(page.field)->role(), QAccessible::EditableText);
        QVERIFY(!accessible(page.field)->valueInterface());
    }

    // A field showing no number tells the spinner's position.
    void aFieldShowingNoNumberTellsThePosition()
    {
        Page page;
        page.spinner->setAssociate(page.field);
        page.field->setText(QStringLiteral("abc"));
        QCOMPARE(accessible(page.field)->valueInterface()->currentValue().toInt(), 180);
    }

    void valueSet_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("in the range, rounded") << 89.6 << "90";
        QTest::newRow("the top") << 360.0 << "360";
        QTest::newRow("above the range") << 361.0 << "180";
        QTest::newRow("below the range") << -1.0 << "180";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "180";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "180";
    }

    // A value set by an assistive technology moves the spinner as its
    // arrows do, within its range, and the field shows it.
    void valueSet()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        Page page;
        page.spinner->setAssociate(page.field);
        accessible(page.field)->valueInterface()->setCurrentValue(value);
        QCOMPARE(page.field->text(), text);
        QCOMPARE(page.spinner->position(), text.toInt());
    }

    // The text queries give TextItems' pieces of the shown text; a hidden
    // text shows none, and a read-only field takes no edit.
    void textsAreTheShownOnes()
    {
        Page page;
        page.field->setText(QStringLiteral("20 480 Hz"));
        QAccessibleInterface *iface = accessible(page.field);
        int start = -3, end = -3;
        QCOMPARE(iface->textInterface()->textAtOffset(4, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("480"));
        QCOMPARE(QPoint(start, end), QPoint(3, 6));
        QCOMPARE(iface->textInterface()->textAtOffset(-1, QAccessible::CharBoundary, &start, &end), QString());

        page.field->setEchoMode(QLineEdit::Password);
        QCOMPARE(iface->text(QAccessible::Value), QString());
        QCOMPARE(iface->textInterface()->characterCount(), 0);
        QVERIFY(iface->state().passwordEdit);

        page.field->setEchoMode(QLineEdit::Normal);
        page.field->setReadOnly(true);
        iface->editableTextInterface()->insertText(0, QStringLiteral("1"));
        iface->setText(QAccessible::Value, QStringLiteral("2"));
        QCOMPARE(page.field->text(), QStringLiteral("20 480 Hz"));
        QVERIFY(iface->state().readOnly);
    }
};

QTEST_MAIN(FieldAccessibleTest)
#include "tst_fieldaccessible.moc"
