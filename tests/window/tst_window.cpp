// SPDX-License-Identifier: MIT
// The window as start-up leaves it: fixed texts, controls, and right anchors.
#include "FakeDevice.h"
#include "FixedTexts.h"
#include "PanelTestMain.h"
#include "Unit1.h"
#include "CompositorOwnsWindows.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

// Builds a new TForm1 in each test and compares what a user would find with fixed expectations:
// texts, ranges, tab order and geometry. Some tests read the form unshown; those that depend on
// layout, focus or mouse input show it first and wait until it is exposed. Changes that may arrive
// through the event loop are awaited with the QTRY macros. The fake device's call list is shared
// by the tests, so it is cleared before each one, and an empty list afterwards shows that the
// window left the device alone.
class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so calls recorded by an
    // earlier case can't show up in a later one.
    void init() { fake::reset(); }

    void startupShowsHeadingsChannelsAndLog()
    {
        TForm1 form;
        checkFixedTexts(form);
        // cell() takes the column first and counts the heading as row 0, so these loops start at 1
        // to pass over the headings and the first column.
        for (int row = 1; row <= 16; ++row)
            for (int column = 1; column <= 6; ++column)
                QCOMPARE(form.ADCDataSG->cell(column, row), QString());
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        // The client area is the scroll area's design size; a window manager's
        // frame around it makes the outer size about 923 x 613.
        QCOMPARE(form.size(), QSize(907, 574));
    }

    void buildingAndShowingTheWindowCallsNoDevice()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Runs the event loop a little longer, so that a device call put off by a short timer at
        // start-up would be recorded before the list is read.
        QTest::qWait(20);
        QCOMPARE(fake::calls(), QStringList());
        QVERIFY(!form.pollClock().isActive());
        QCOMPARE(form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("180"));
    }

    void scanTableHasItsDefinedShape()
    {
        TForm1 form;
        QCOMPARE(form.ADCDataSG->model()->columnCount(), 7);
        // The model holds 40 rows; adding the heading gives the 41 of the table's definition.
        QCOMPARE(form.ADCDataSG->model()->rowCount() + 1, 41); // the heading row is the table's header
        QVERIFY(!form.ADCDataSG->horizontalHeader()->isHidden());
        QVERIFY(form.ADCDataSG->verticalHeader()->isHidden());
        QCOMPARE(form.ADCDataSG->horizontalHeader()->font(), form.ADCDataSG->font());
        QCOMPARE(form.ADCDataSG->horizontalHeader()->defaultSectionSize(), 64);
        QCOMPARE(form.ADCDataSG->verticalHeader()->defaultSectionSize(), 24);
        QCOMPARE(form.ADCDataSG->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void bitBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("tag");
        const char *names[] = {"CheckBox1", "CheckBox2", "C3", "C4", "L1", "L2", "L3", "L4"};
        const int lefts[] = {8, 24, 40, 64, 80, 96, 120, 136};
        // The index ties the two arrays together and is also the expected Tag: bit 3 is C4, at
        // left 64. The lefts step by 16 within a cluster and by 24 between clusters (40 to 64, 96
        // to 120), so they can't be computed from the bit alone.
        for (int bit = 0; bit < 8; ++bit)
            QTest::newRow(names[bit]) << QString::fromLatin1(names[bit]) << lefts[bit] << bit;
    }

    void bitBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, tag);
        TForm1 form;
        // Searching from GroupBox5 rather than the form also checks that the box lies inside that
        // group.
        auto *box = form.GroupBox5->findChild<QCheckBox *>(name);
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QCOMPARE(box->property("Tag").toInt(), tag);
        // The boxes keep their defined places relative to one another; the
        // group's contents as a whole lie where the style leaves room.
        const QPoint groupMoved = form.CheckBox1->pos() - QPoint(8, 32);
        // The offset is measured on CheckBox1, whose defined place is (8, 32). If the style put it
        // at (10, 30), the offset would be (2, -2) and C4 would be expected at (66, 30), still 17
        // by 17.
        QCOMPARE(box->geometry(), QRect(left, 32, 17, 17).translated(groupMoved));
    }

    void phaseFieldsAndSpinners()
    {
        TForm1 form;
        // The Tag tells the two phase fields apart: 0 for the start phase, 1 for the stop phase.
        QCOMPARE(form.Edit1->property("Tag").toInt(), 0);
        QCOMPARE(form.Edit2->property("Tag").toInt(), 1);
        QCOMPARE(form.UpDown1->associate(), form.Edit1);
        QCOMPARE(form.UpDown2->associate(), form.Edit2);
        QCOMPARE(form.UpDown1->minimum(), 0);
        QCOMPARE(form.UpDown1->maximum(), 360);
        QCOMPARE(form.UpDown1->position(), 0);
        QCOMPARE(form.UpDown2->position(), 180);
        QVERIFY(!form.UpDown2->wrap());
        QCOMPARE(form.UpDown3->associate(), form.ScanRateEdit);
        QCOMPARE(form.UpDown3->maximum(), 32000);
        QCOMPARE(form.UpDown4->position(), 4098);
        QVERIFY(form.Edit5->isReadOnly());
        QCOMPARE(form.Edit5->text(), QStringLiteral("Edit5"));
    }

    void pagesAndCaptions()
    {
        TForm1 form;
        QCOMPARE(form.PageControl1->count(), 2);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet3);
        QCOMPARE(form.PageControl1->tabText(0), QStringLiteral("Configuration"));
        QCOMPARE(form.PageControl1->tabText(1), QStringLiteral("System Info"));
        // This caption and the next one end in a space, which the comparison counts.
        QCOMPARE(form.RadioGroup1->title(), QStringLiteral("Harmonics/Flicker Settings "));
        QCOMPARE(form.GroupBox5->title(), QStringLiteral("Modulation Status "));
        QCOMPARE(form.GroupBox5->parentWidget(), form.GroupBox3);
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("START"));
        QCOMPARE(form.BitBtn2->text(), QStringLiteral("STOP"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Retries while the event loop runs, so an icon set only after the window is shown still
        // passes.
        QTRY_VERIFY(!form.BitBtn1->icon().isNull());
        QTRY_VERIFY(!form.BitBtn2->icon().isNull());
    }

    // Real key presses move the focus along the tab order: through the scan
    // table, the page control and the shown page's controls, START, STOP and
    // the log, and round again; never staying in the table or typing into the log.
    void tabKeys_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("next");
        // The object name Qt gives the tab bar inside a QTabWidget; the bar, not the page control
        // itself, holds the focus at that stop.
        const QString tabs = QStringLiteral("qt_tabwidget_tabbar");
        // Keeps each row in one order: name, page to show, control that starts with the focus,
        // whether Shift is held, and the object name expected to have the focus next.
        auto row = [](const char *name, const char *page, const QString &focused, bool back, const QString &next) {
            QTest::newRow(name) << QString::fromLatin1(page) << focused << back << next;
        };
        row("table, Tab", "TabSheet3", "ADCDataSG", false, tabs);
        row("page control, Tab", "TabSheet3", tabs, false, "RadioGroup1Item0");
        row("radio group, Tab", "TabSheet3", "RadioGroup1Item0", false, "CheckBox1");
        row("last bit box, Tab", "TabSheet3", "L4", false, "Edit1");
        row("start phase, Tab", "TabSheet3", "Edit1", false, "Edit2");
        row("stop phase, Tab", "TabSheet3", "Edit2", false, "BitBtn1");
        row("START, Tab", "TabSheet3", "BitBtn1", false, "BitBtn2");
        row("STOP, Tab", "TabSheet3", "BitBtn2", false, "Memo1");
        row("log, Tab wraps to the table", "TabSheet3", "Memo1", false, "ADCDataSG");
        row("table, Shift+Tab wraps to the log", "TabSheet3", "ADCDataSG", true, "Memo1");
        row("log, Shift+Tab", "TabSheet3", "Memo1", true, "BitBtn2");
        row("STOP, Shift+Tab", "TabSheet3", "BitBtn2", true, "BitBtn1");
        row("START, Shift+Tab", "TabSheet3", "BitBtn1", true, "Edit2");
        // The radio group is one stop; with no item chosen, Shift+Tab enters it at its last item.
        row("first bit box, Shift+Tab", "TabSheet3", "CheckBox1", true, "RadioGroup1Item1");
        row("radio group, Shift+Tab", "TabSheet3", "RadioGroup1Item0", true, tabs);
        row("page control, Shift+Tab", "TabSheet3", tabs, true, "ADCDataSG");
        row("System Info page, Tab", "TabSheet4", tabs, false, "ScanRateEdit");
        row("samples field, Tab", "TabSheet4", "Edit4", false, "BitBtn1");
        row("START, Shift+Tab on System Info", "TabSheet4", "BitBtn1", true, "Edit4");
    }

    void tabKeys()
    {
        QFETCH(QString, page);
        QFETCH(QString, focused);
        QFETCH(bool, back);
        QFETCH(QString, next);
        if (compositorOwnsWindows())
            QSKIP("Wayland: the compositor activates windows, and keys go to the active one");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The page must be shown before the focus is set, as a control on a hidden page can't take
        // it.
        form.PageControl1->setCurrentWidget(form.findChild<QWidget *>(page));
        // A cell away from the table's edges: a Tab that moved between cells instead of leaving
        // the table would change row 3 or column 2, which the last two checks would catch.
        form.ADCDataSG->setCurrentIndex(form.ADCDataSG->model()->index(3, 2));
        auto *from = form.findChild<QWidget *>(focused);
        QVERIFY(from);
        from->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), from);

        // Qt delivers Shift+Tab as Key_Backtab with Shift held, so the backward case sends that
        // key.
        if (back)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);

        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), next);
        // A Tab typed into the log as a character would show up here.
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1"));
        QCOMPARE(form.ADCDataSG->currentIndex().row(), 3);
        QCOMPARE(form.ADCDataSG->currentIndex().column(), 2);
    }

    void displayOnlyControlsChangeNothingElse()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The mouse click needs a visible target, so each page is brought to the front before its
        // controls are used.
        form.PageControl1->setCurrentWidget(form.TabSheet4);
        QTest::mouseClick(form.UpDown3->upButton(), Qt::LeftButton);
        QTest::keyClicks(form.Edit4, QStringLiteral("7"));
        form.PageControl1->setCurrentWidget(form.TabSheet3);
        // Clicks near the left end, where the button's mark is. The default target is the widget's
        // centre, which can lie beyond the part of a radio button that takes clicks.
        QTest::mouseClick(form.RadioGroup1Item0, Qt::LeftButton, {}, QPoint(6, 7));
        QTest::mouseClick(form.RadioGroup1Item1, Qt::LeftButton, {}, QPoint(6, 7));
        // Shows that the click on the spinner did arrive; otherwise the checks that nothing else
        // changed would prove little.
        QCOMPARE(form.ScanRateEdit->text(), QStringLiteral("20481"));
        QVERIFY(form.RadioGroup1Item1->isChecked());
        QCOMPARE(fake::calls(), QStringList());
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1"));
        QCOMPARE(form.Edit5->text(), QStringLiteral("Edit5"));
    }

    // Right-anchored controls keep their defined distance to the scroll
    // area's right edge; the scan table keeps its left edge and widens.
    void widthChanges_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("defined width") << 907;
        QTest::newRow("wider by a frame") << 923;
        QTest::newRow("wide enough for START") << 1400;
    }

    void widthChanges()
    {
        QFETCH(int, width);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The height goes to 613 in each row, yet the expected tops and heights are constants:
        // extra height must move or stretch none of these controls.
        form.resize(width, 613);
        QTRY_COMPARE(form.ScrollBox1Contents->width(), width);
        // The width gained over the defined 907: 0, 16 or 493. At 1400 the table is 468 + 493 =
        // 961 wide, and START moves from -288 to 205, its first place inside the window among
        // these rows.
        const int grow = width - 907;
        QCOMPARE(form.ADCDataSG->geometry(), QRect(16, 56, 468 + grow, 505));
        QCOMPARE(form.PageControl1->geometry(), QRect(496 + grow, 32, 401, 265));
        QCOMPARE(form.BitBtn1->geometry(), QRect(-288 + grow, 8, 75, 25));
        QCOMPARE(form.BitBtn2->geometry(), QRect(-200 + grow, 8, 75, 25));
        QCOMPARE(form.Memo1->geometry(), QRect(496 + grow, 304, 329, 257));
        QCOMPARE(form.ADCLabel->pos(), QPoint(16, 40));
    }

    void opensInTheCentreOfTheScreenFrameIncluded()
    {
        if (compositorOwnsWindows())
            QSKIP("Wayland: the compositor places windows");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = form.screen()->geometry().center();
        // Two pixels in all, across and down together, leave room for rounding when a size or a
        // margin is odd.
        QVERIFY2((form.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));
        QCOMPARE(form.ScrollBox1->size(), QSize(907, 574));
        QCOMPARE(form.ScrollBox1Contents->width(), 907);
        // QRect::right() is left + width - 1, so 1 is added to get the true edge: -288 + 75 =
        // -213, which is 907 - 1120.
        QCOMPARE(form.BitBtn1->geometry().right() + 1, 907 - 1120);
        QCOMPARE(form.Memo1->geometry().right() + 1, 907 - 82);
    }

    void startAndStopComeIntoViewWhenTheWindowIsWidened()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.BitBtn1->geometry().right() < 0);
        // START begins 288 pixels left of the edge, so it is fully in view from a width of 907 +
        // 288 = 1195; 1400 is well past that.
        form.resize(1400, 613);
        QTRY_VERIFY(form.BitBtn1->geometry().left() >= 0);
        // At this width START covers 205 to 279 and STOP begins at 293, so they keep their order
        // without overlapping.
        QVERIFY(form.BitBtn2->geometry().left() > form.BitBtn1->geometry().right());
        QVERIFY(form.ScrollBox1->viewport()->rect().contains(form.BitBtn2->geometry()));
    }
};

PANEL_TEST_MAIN(WindowTest)
#include "tst_window.moc"
