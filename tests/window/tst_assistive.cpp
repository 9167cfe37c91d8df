// SPDX-License-Identifier: MIT
// The window as assistive technologies reach it, through the accessibility
// interfaces that screen readers, voice control and switch access drive:
// the actions they take run the same handlers as the mouse and the keys, a
// spinner's step is announced with the field's new value, and every text
// query they may ask of the fields and the log returns.
#include "AccessibleEvents.h"
#include "ExpectedCalls.h"
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QToolButton>

#include <functional>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Runs one of the object's accessible actions, as a client of the
// accessibility bus does, and lets any click it starts come to its end.
void doAction(QObject *object, const QString &action)
{
    QAccessibleInterface *iface = accessible(object);
    QVERIFY(iface);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action),
             qPrintable(object->objectName() + QStringLiteral(" offers ") + actions->actionNames().join(u' ')));
    actions->doAction(action);
    // A press is an animated click: the button is held down and clicks a
    // moment later, which on a slow machine may be long after.
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        QTRY_VERIFY_WITH_TIMEOUT(!button->isDown(), 10000);
    else
        QTest::qWait(250);
}

// "ValueChanged 2" for each value change of `object` that `recorder` heard, in order.
QStringList valueChanges(const AccessibleEventRecorder &recorder, QObject *object)
{
    QStringList changes;
    for (const AccessibleEvent &event : recorder.events())
        if (event.object == object && event.type == QAccessible::ValueChanged)
            changes << QStringLiteral("ValueChanged ") + event.value.toString();
    return changes;
}

} // namespace

using expected::dacCall;

class AssistiveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        fake::reset();
        shownErrors().clear();
    }

    void actions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("lines");
        const char *boxes[] = {"CheckBox1", "CheckBox2", "C3", "C4", "L1", "L2", "L3", "L4"};
        for (int bit = 0; bit < 8; ++bit)
            QTest::addRow("toggle %s", boxes[bit])
                << QString::fromLatin1(boxes[bit]) << QAccessibleActionInterface::toggleAction()
                << QStringList{QStringLiteral("DIO_Write1(0xFFFFFFFD, %1, 0)").arg(bit)}
                << QStringList{QStringLiteral("DIO%1 = 0: success").arg(bit)};
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("press START")
            << "BitBtn1" << press << expected::startCalls()
            << QStringList{"ADC_BulkContinuousEnd success", "DIO_Configure:  success", "ADCStart Status: success"};
        QTest::newRow("press STOP") << "BitBtn2" << press << QStringList{expected::kEndCall}
                                    << QStringList{"ADC_BulkContinuousEnd success"};
        QTest::newRow("press Start Phase's up arrow")
            << "UpDown1.up" << press << QStringList{dacCall(0, 262)} << QStringList{"DACDirect:  success", "DAC 0 = 262"};
        QTest::newRow("press Stop Phase's up arrow") << "UpDown2.up" << press << QStringList{dacCall(1, 47447)}
                                                     << QStringList{"DACDirect:  success", "DAC 1 = 47447"};
        QTest::newRow("press Stop Phase's down arrow") << "UpDown2.down" << press << QStringList{dacCall(1, 46923)}
                                                       << QStringList{"DACDirect:  success", "DAC 1 = 46923"};
        QTest::newRow("press Start Phase's down arrow at 0") << "UpDown1.down" << press << QStringList{} << QStringList{};
    }

    // Each action runs its handler once: the device calls and log lines of
    // one click, and nothing more.
    void actions()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, lines);
        PanelFixture panel;
        const QString name = control.section(u'.', 0, 0);
        const QString arrow = control.section(u'.', 1);
        QObject *target = panel.form.findChild<QWidget *>(name);
        QVERIFY(target);
        if (auto *spinner = qobject_cast<TUpDown *>(target))
            target = arrow == QLatin1String("up") ? spinner->upButton() : spinner->downButton();
        doAction(target, action);
        // The polls that START begins are not the action's own calls.
        QStringList made = fake::calls();
        made.removeIf([](const QString &call) { return call.startsWith(QLatin1String("ADC_ReadData(")); });
        QCOMPARE(made, calls);
        QCOMPARE(logLines(panel.form), lines);
        QCOMPARE(shownErrors(), QStringList{});
    }

    // A box toggled by its action and then clicked writes both changes.
    void toggledThenClicked()
    {
        PanelFixture panel;
        doAction(panel.form.C4, QAccessibleActionInterface::toggleAction());
        QVERIFY(!panel.form.C4->isChecked());
        QTest::mouseClick(panel.form.C4, Qt::LeftButton);
        QVERIFY(panel.form.C4->isChecked());
        QCOMPARE(fake::calls(), QStringList({"DIO_Write1(0xFFFFFFFD, 3, 0)", "DIO_Write1(0xFFFFFFFD, 3, 4294967295)"}));
        QCOMPARE(logLines(panel.form), QStringList({"DIO3 = 0: success", "DIO3 = 1: success"}));
    }

    // An assistive technology walks the whole window when it starts reading
    // it; looking is not acting.
    void readingTheWholeWindowCallsNothing()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int visited = 0;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            ++visited;
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
                iface->text(t);
            iface->state();
            if (QAccessibleValueInterface *value = iface->valueInterface())
                value->currentValue();
            if (QAccessibleTextInterface *text = iface->textInterface())
                text->text(0, text->characterCount());
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface *child = iface->child(i))
                    walk(child);
        };
        walk(accessible(&form));
        QVERIFY(visited > 40);
        QCOMPARE(fake::calls(), QStringList{});
        QCOMPARE(logLines(form), QStringList{});
    }

    void spinnerStepsAreAnnounced_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("arrow keys") << "keys";
        QTest::newRow("arrows clicked") << "mouse";
        QTest::newRow("arrows pressed by their action") << "action";
    }

    // Up, Up, Down in "Start Phase": each step tells the field's new value.
    void spinnerStepsAreAnnounced()
    {
        QFETCH(QString, way);
        PanelFixture panel;
        QLineEdit *edit = panel.form.Edit1;
        TUpDown *spinner = panel.form.UpDown1;
        AccessibleEventRecorder recorder;
        edit->setFocus();
        for (int direction : {+1, +1, -1}) {
            QToolButton *arrow = direction > 0 ? spinner->upButton() : spinner->downButton();
            if (way == QLatin1String("keys"))
                QTest::keyClick(edit, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
            else if (way == QLatin1String("mouse"))
                QTest::mouseClick(arrow, Qt::LeftButton);
            else
                doAction(arrow, QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(valueChanges(recorder, edit), QStringList({"ValueChanged 1", "ValueChanged 2", "ValueChanged 1"}));
        QCOMPARE(fake::calls(), QStringList({dacCall(0, 262), dacCall(0, 524), dacCall(0, 262)}));
    }

    void fieldsWithASpinnerAreSpinBoxes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("Start Phase") << "Edit1" << 0 << 360 << 0;
        QTest::newRow("Stop Phase") << "Edit2" << 0 << 360 << 180;
        QTest::newRow("Scan Rate") << "ScanRateEdit" << 0 << 32000 << 20480;
        QTest::newRow("Samples/Window") << "Edit4" << 0 << 4098 << 4098;
    }

    // A field with arrows is told as a spin button with its value and range,
    // as a spin box is; the field alone stays a text field.
    void fieldsWithASpinnerAreSpinBoxes()
    {
        QFETCH(QString, field);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        TForm1 form;
        QAccessibleInterface *iface = accessible(form.findChild<QLineEdit *>(field));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QAccessibleValueInterface *values = iface->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->minimumValue().toInt(), minimum);
        QCOMPARE(values->maximumValue().toInt(), maximum);
        QCOMPARE(values->currentValue().toInt(), value);
        QCOMPARE(values->minimumStepSize().toInt(), 1);
        QCOMPARE(iface->text(QAccessible::Value), QString::number(value));
        QVERIFY(iface->textInterface());
        QVERIFY(iface->editableTextInterface());

        QAccessibleInterface *actualHz = accessible(form.Edit5);
        QCOMPARE(actualHz->role(), QAccessible::EditableText);
        QVERIFY(!actualHz->valueInterface());
        QVERIFY(actualHz->state().readOnly);
        QCOMPARE(actualHz->text(QAccessible::Value), QStringLiteral("Edit5"));
    }

    void valueSetThroughTheInterface_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("90") << 90.0 << "90" << QStringList{dacCall(1, 23592)};
        QTest::newRow("360, the top") << 360.0 << "360" << QStringList{dacCall(1, 94370)};
        QTest::newRow("above the range") << 361.0 << "180" << QStringList{};
        QTest::newRow("below the range") << -1.0 << "180" << QStringList{};
        QTest::newRow("the value it has") << 180.0 << "180" << QStringList{};
    }

    // A value set by an assistive technology moves the spinner as its arrows
    // do: within its range, written into the field, and so to the output.
    void valueSetThroughTheInterface()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        PanelFixture panel;
        accessible(panel.form.Edit2)->valueInterface()->setCurrentValue(value);
        QCOMPARE(panel.form.Edit2->text(), text);
        QCOMPARE(fake::calls(), calls);
    }

    // Text written through the editable text interface is a change of the
    // field's text, as typing is.
    void textEditedThroughTheInterface()
    {
        PanelFixture panel;
        QAccessibleInterface *iface = accessible(panel.form.Edit2);
        iface->editableTextInterface()->replaceText(0, 3, QStringLiteral("90"));
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("90"));
        iface->editableTextInterface()->insertText(2, QStringLiteral("0"));
        iface->editableTextInterface()->deleteText(0, 1);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("00"));
        iface->setText(QAccessible::Value, QStringLiteral("1"));
        QCOMPARE(fake::calls(), QStringList({dacCall(1, 23592), dacCall(1, 235926), dacCall(1, 0), dacCall(1, 262)}));
    }

    void textQueriesReturn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        for (const char *field : {"Edit1", "Edit2", "ScanRateEdit", "Edit5", "Edit4"})
            QTest::addRow("%s as defined", field) << QString::fromLatin1(field) << QString();
        QTest::newRow("Scan Rate, words and sentences") << "ScanRateEdit" << "20 480 Hz. Or less!  ";
        QTest::newRow("Scan Rate, empty") << "ScanRateEdit" << "";
        QTest::newRow("log as it starts") << "Memo1" << QString();
        QTest::newRow("log of three lines") << "Memo1" << "Memo1\nDIO3 = 0: success\nDACDirect:  Timeout";
    }

    // Every query a screen reader or braille display may ask, at every
    // offset: each returns, with a span inside the text that holds what it
    // returns, or none.
    void textQueriesReturn()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        TForm1 form;
        QWidget *widget = form.findChild<QWidget *>(control);
        QVERIFY(widget);
        if (!text.isNull()) {
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                edit->setText(text);
            else
                form.Memo1->setPlainText(text);
        }
        QAccessibleTextInterface *texts = accessible(widget)->textInterface();
        QVERIFY(texts);
        const int length = texts->characterCount();
        const QString whole = texts->text(0, length);
        using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
        const Query queries[] = {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
                                 &QAccessibleTextInterface::textAfterOffset};
        const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
            QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
        for (const Query query : queries) {
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                for (int offset = -2; offset <= length; ++offset) {
                    int start = -3, end = -3;
                    const QString got = (texts->*query)(offset, boundary, &start, &end);
                    const QString where = QStringLiteral("boundary %1, offset %2: %3..%4 \"%5\"")
                                              .arg(boundary).arg(offset).arg(start).arg(end).arg(got);
                    QVERIFY2((start == -1 && end == -1 && got.isEmpty()) ||
                                 (0 <= start && start <= end && end <= length && got == whole.mid(start, end - start)),
                             qPrintable(where));
                }
            }
        }
    }
};

PANEL_TEST_MAIN(AssistiveTest)
#include "tst_assistive.moc"
