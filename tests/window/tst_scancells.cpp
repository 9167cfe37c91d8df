// SPDX-License-Identifier: MIT
// What a scan cell shows: a number too wide for its cell shortened as a
// spreadsheet shortens it, painted with the same pixels as the style paints
// that shortened text, in every state of the cell, under a style sheet and
// right to left, with the whole number as its tooltip; the cell's own text
// unchanged. A window that lives through a change of font or screen paints
// its cells and status label as a window made after it.
#include "FakeDevice.h"
#include "InkBox.h"
#include "NumberFit.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QHelpEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

namespace {

// Puts the application's style sheet, layout direction, font, palette and
// style back as they were when it was made.
struct DesktopSettingsGuard {
    ~DesktopSettingsGuard()
    {
        qApp->setStyleSheet(QString());
        QApplication::setLayoutDirection(direction);
        QApplication::setFont(font);
        QApplication::setPalette(palette);
        if (QApplication::style()->name() != style)
            QApplication::setStyle(QStyleFactory::create(style));
    }
    const Qt::LayoutDirection direction = QApplication::layoutDirection();
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    const QString style = QApplication::style()->name();
};

// The part of a widget's painted image under `area`, in the widget's pixels.
QImage partOf(const QImage &image, const QRect &area)
{
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect());
}

// The box around the ink of a painted image of plain cells of `view`, in
// the widget's pixels: the view's text colour on its base.
QRect inkOf(const QImage &image, const QRect &area, const QWidget *view)
{
    const qreal ratio = image.devicePixelRatio();
    const QPalette &palette = view->palette();
    const QRect ink = inkIn(image, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect(),
                            palette.color(QPalette::Base), palette.color(QPalette::Text));
    return ink.isEmpty() ? ink : QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio).toAlignedRect();
}

// A cell's whole square in the viewport, its grid lines on the right and bottom included.
QRect cellRect(const TForm1 &form, int row, int column)
{
    const QTableView *table = form.ADCDataSG;
    return QRect(table->columnViewportPosition(column), table->rowViewportPosition(row), table->columnWidth(column),
                 table->rowHeight(row));
}

// The second of two paintings, which copies the glyphs the first one left.
QImage viewportImage(TForm1 &form)
{
    form.ADCDataSG->viewport()->grab();
    return form.ADCDataSG->viewport()->grab().toImage();
}

// The cell of row 2, column 2 painted plain, selected, and selected as the
// current cell, which has the focus; false when the window would not become
// the active one.
bool inEachState(TForm1 &form, const QRect &cell, QList<QImage> *images)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTableView *table = form.ADCDataSG;
    const QModelIndex index = table->model()->index(2, 2);
    table->setCurrentIndex(table->model()->index(0, 0));
    table->clearSelection();
    *images << partOf(viewportImage(form), cell);
    table->selectionModel()->select(index, QItemSelectionModel::Select);
    *images << partOf(viewportImage(form), cell);
    table->setCurrentIndex(index);
    *images << partOf(viewportImage(form), cell);
    return true;
}

// The style's margin on each side of an item's text.
int textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The column as wide as its grid line, the style's text margins and
// `roomFor` drawn in the view's font, to the next whole pixel.
int columnWidthFor(const TForm1 &form, const QString &roomFor)
{
    const qreal text = QFontMetricsF(form.ADCDataSG->font()).horizontalAdvance(roomFor);
    return static_cast<int>(std::ceil(text)) + 2 * textMargin(form.ADCDataSG) + 1;
}

} // namespace

class ScanCellsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    // The rules, with every character as wide as the next and "#" as wide as
    // `mark` of them: a room of `room` characters.
    void fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qreal>("mark");
        QTest::newRow("fits") << "1.25" << 8 << "1.25" << 1.0;
        QTest::newRow("fits exactly") << "0.3333" << 6 << "0.3333" << 1.0;
        QTest::newRow("long fraction") << "0.333333333333333" << 8 << "0.333333" << 1.0;
        QTest::newRow("exponent, long mantissa") << "5.275445E-5" << 9 << "5.2754E-5" << 1.0;
        QTest::newRow("negative exponent, sign kept") << "-1.52587890625E-5" << 9 << "-1.526E-5" << 1.0;
        QTest::newRow("separator goes with the last digit") << "12345.678" << 6 << "12346" << 1.0;
        QTest::newRow("exponent's mantissa to one digit") << "2.5E15" << 5 << "3E15" << 1.0;
        QTest::newRow("large exponent") << "1.79769313486232E308" << 7 << "1.8E308" << 1.0;
        QTest::newRow("integer part too wide") << "123456789012345" << 8 << "########" << 1.0;
        QTest::newRow("negative integer too wide") << "-12345678" << 8 << "########" << 1.0;
        QTest::newRow("exponent too wide") << "1.5E-300" << 5 << "#####" << 1.0;
        QTest::newRow("narrowed to one mark") << "25" << 1 << "#" << 1.0;
        QTest::newRow("narrowed to nothing") << "25" << 0 << "" << 1.0;
        QTest::newRow("comma separator") << "0,123456" << 4 << "0,12" << 1.0;
        QTest::newRow("not a number") << "channel 15" << 4 << "channel 15" << 1.0;
        QTest::newRow("empty") << "" << 0 << "" << 1.0;
        QTest::newRow("mark of no width") << "123456789" << 4 << "#" << 0.0;
        QTest::newRow("mark of negative width") << "123456789" << 4 << "#" << -1.0;
        QTest::newRow("mark wider than the room") << "123456789" << 4 << "" << 5.0;
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QFETCH(qreal, mark);
        QCOMPARE(fitNumber(text, room, [&](QStringView s) { return s.size() - s.count(u'#') + s.count(u'#') * mark; }),
                 shown);
    }

    // In a cell as wide as `roomFor` and `extraRoom` pixels: what the cell
    // shows, plain, selected, and selected with the focus, against the style
    // painting `shown`, under each style sheet in turn, in `direction`.
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("roomFor");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("styleSheets");
        QTest::addColumn<int>("extraRoom");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QStringList none{QString()};
        QTest::newRow("fits") << "-0.0001" << "-0.00012" << "-0.0001" << none << 0 << Qt::LeftToRight;
        QTest::newRow("long fraction") << "-1.23456789012345" << "-1.2345" << "-1.2346" << none << 0 << Qt::LeftToRight;
        QTest::newRow("exponent") << "5.275445E-5" << "5.2754E-5" << "5.2754E-5" << none << 0 << Qt::LeftToRight;
        QTest::newRow("rounded, separator dropped") << "12345.678" << "12345" << "12346" << none << 0 << Qt::LeftToRight;
        QTest::newRow("integer part too wide") << "123456789012345" << "#####" << "#####" << none << 0
                                               << Qt::LeftToRight;
        // The room is the same under both: 4 px of padding each side, then
        // 2 px, whose 4 px more are less than a digit.
        QTest::newRow("two style sheets, one after the other")
            << "-1.23456789012345" << "-1.2345" << "-1.2346"
            << QStringList{QStringLiteral("QTableView::item { color: rgb(255, 0, 0); padding: 0px 4px; }"),
                           QStringLiteral("QTableView::item { color: rgb(0, 0, 255); padding: 0px 2px; }")}
            << 8 << Qt::LeftToRight;
        QTest::newRow("right to left") << "-1.23456789012345" << "-1.2345" << "-1.2346" << none << 0
                                       << Qt::RightToLeft;
        QTest::newRow("right to left, too wide") << "123456789012345" << "#####" << "#####" << none << 0
                                                 << Qt::RightToLeft;
    }

    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, roomFor);
        QFETCH(QString, shown);
        QFETCH(QStringList, styleSheets);
        QFETCH(int, extraRoom);
        QFETCH(Qt::LayoutDirection, direction);
        DesktopSettingsGuard settings;
        QApplication::setLayoutDirection(direction);
        // Ours, and the style painting the shortened text in the view's own grid.
        TForm1 form;
        TForm1 styled;
        styled.ADCDataSG->setItemDelegate(new QStyledItemDelegate(styled.ADCDataSG));
        styled.ADCDataSG->setShowGrid(true);
        form.ADCDataSG->setCell(2, 3, text);
        styled.ADCDataSG->setCell(2, 3, shown);
        form.show();
        styled.show();

        for (const QString &sheet : styleSheets) {
            qApp->setStyleSheet(sheet);
            // A sheet may give the view another font (on Windows, the
            // application's): the room is measured in the font it has now.
            for (TForm1 *f : {&form, &styled})
                f->ADCDataSG->setColumnWidth(2, columnWidthFor(*f, roomFor) + extraRoom);
            const QRect cell = cellRect(form, 2, 2);
            QCOMPARE(cellRect(styled, 2, 2), cell);
            QList<QImage> ours, theirs;
            QVERIFY(inEachState(form, cell, &ours));
            QVERIFY(inEachState(styled, cell, &theirs));
            QCOMPARE(form.ADCDataSG->cell(2, 3), text);

            // The text stays inside the cell, its margins and grid lines.
            const QRect ink = inkOf(ours.front(), QRect(QPoint(), cell.size()), form.ADCDataSG);
            QVERIFY(!ink.isEmpty());
            QVERIFY2(ink.left() >= textMargin(form.ADCDataSG) - 1 &&
                         ink.right() <= cell.width() - 1 - textMargin(form.ADCDataSG),
                     qPrintable(QStringLiteral("ink %1 to %2 in %3").arg(ink.left()).arg(ink.right()).arg(cell.width())));
            QCOMPARE(ours[0], theirs[0]);
            QCOMPARE(ours[1], theirs[1]);
            QCOMPARE(ours[2], theirs[2]);
        }
    }

    // The whole number is the tooltip of a cell that shows less of it.
    void tooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("shortened") << "-1.52587890625E-5" << "-1.52587890625E-5";
        QTest::newRow("whole") << "-0.0001" << "";
    }

    void tooltip()
    {
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ADCDataSG->setCell(2, 3, text);
        const QPoint centre = cellRect(form, 2, 2).center();
        QHelpEvent help(QEvent::ToolTip, centre, form.ADCDataSG->viewport()->mapToGlobal(centre));
        QCoreApplication::sendEvent(form.ADCDataSG->viewport(), &help);
        QCOMPARE(QToolTip::text(), tooltip);
        QToolTip::hideText();
    }

    // A value that fits at the defined width is shortened once the user
    // narrows its column, and whole again once it is widened.
    void followsTheColumnWidth()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ADCDataSG->setCell(3, 1, QStringLiteral("0.0625"));
        const QRect wide = cellRect(form, 0, 3);
        const QRect wideInk = inkOf(viewportImage(form), wide, form.ADCDataSG);
        form.ADCDataSG->setColumnWidth(3, columnWidthFor(form, QStringLiteral("0.06")));
        const QRect narrow = cellRect(form, 0, 3);
        const QRect narrowInk = inkOf(viewportImage(form), narrow, form.ADCDataSG);
        QVERIFY(narrowInk.width() < wideInk.width());
        QVERIFY(narrowInk.right() < narrow.right() - textMargin(form.ADCDataSG));
        form.ADCDataSG->setColumnWidth(3, wide.width());
        QCOMPARE(inkOf(viewportImage(form), wide, form.ADCDataSG), wideInk);
    }

    // A window that lives through a change of the application's font, or
    // is moved to a screen of another scale, paints its cells and status
    // label as a window made after the change.
    void followsTheDesktop_data()
    {
        QTest::addColumn<bool>("toOtherScreen");
        QTest::newRow("application font") << false;
        QTest::newRow("screen of another scale") << true;
    }

    void followsTheDesktop()
    {
        QFETCH(bool, toOtherScreen);
        DesktopSettingsGuard settings;
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (toOtherScreen && screens.size() < 2)
            QSKIP("one screen: the suite's run on two screens of two scales moves the window");
        const auto fill = [](TForm1 &form) {
            form.ADCDataSG->setCell(1, 1, QStringLiteral("-0.0001"));
            form.ADCDataSG->setCell(2, 2, QStringLiteral("-1.52587890625E-5"));
            form.ADCDataSG->setCell(3, 3, QStringLiteral("123456789012345"));
        };
        TForm1 lived;
        fill(lived);
        lived.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lived));
        const QImage before = viewportImage(lived);
        QScreen *other = screens.size() < 2 ? nullptr : screens.at(screens.at(0) == lived.screen() ? 1 : 0);
        if (toOtherScreen) {
            QCOMPARE_NE(other->devicePixelRatio(), lived.screen()->devicePixelRatio());
            lived.setScreen(other);
            lived.move(other->geometry().topLeft());
            QTRY_COMPARE(lived.devicePixelRatio(), other->devicePixelRatio());
        } else {
            QFont bold = QApplication::font();
            bold.setBold(true);
            QApplication::setFont(bold);
        }
        // The window takes what follows from the change at the event loop's next turn.
        QCoreApplication::processEvents();
        TForm1 fresh;
        if (toOtherScreen) {
            fresh.setScreen(other);
            fresh.move(other->geometry().topLeft());
        }
        fill(fresh);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(lived.devicePixelRatio(), fresh.devicePixelRatio());
        if (!toOtherScreen && viewportImage(fresh) == before)
            QSKIP("the panel's font has no bold face here: the change shows nothing");
        QCOMPARE_NE(viewportImage(fresh), before);

        QCOMPARE(lived.ADCLabel->size(), fresh.ADCLabel->size());
        QCOMPARE(lived.ADCLabel->grab().toImage(), fresh.ADCLabel->grab().toImage());
        // Each as the active window, whose current cell has the focus.
        QList<QImage> painted;
        for (TForm1 *form : {&lived, &fresh}) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            painted << viewportImage(*form);
        }
        QCOMPARE(painted[0], painted[1]);
    }

    // A shortcut left out stays out through every change the table follows,
    // and the others still follow the settings: off under a style sheet or
    // right to left, on again after.
    void leftOutShortcutsStayOut_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("style sheet") << "style sheet";
        QTest::newRow("right to left") << "right to left";
        QTest::newRow("font") << "font";
        QTest::newRow("style") << "style";
    }

    void leftOutShortcutsStayOut()
    {
        QFETCH(QString, change);
        DesktopSettingsGuard settings;
        TForm1 form;
        TStringGrid *table = form.ADCDataSG;
        table->setAllowedCellShortcuts({{false, true, true, true}, true});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto shortcuts = [table] {
            const TStringGrid::Shortcuts s = table->cellShortcuts();
            return QList<bool>{s.glyphRuns, s.gridLines, s.sharedTextRoom, s.glyphTiles, s.cellLoop, table->showGrid()};
        };
        QCOMPARE(shortcuts(), (QList<bool>{false, true, true, true, true, false}));
        const bool unusual = change == "style sheet" || change == "right to left";
        if (change == "style sheet") {
            qApp->setStyleSheet(QStringLiteral("QTableView { gridline-color: gray; }"));
        } else if (change == "right to left") {
            QApplication::setLayoutDirection(Qt::RightToLeft);
        } else if (change == "font") {
            QFont bigger = QApplication::font();
            bigger.setPointSizeF(bigger.pointSizeF() + 2);
            QApplication::setFont(bigger);
        } else {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        }
        QCoreApplication::processEvents();
        if (unusual)
            QCOMPARE(shortcuts(), (QList<bool>{false, false, false, false, false, true}));
        qApp->setStyleSheet(QString());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
        QCOMPARE(shortcuts(), (QList<bool>{false, true, true, true, true, false}));
    }

    void gridFollowsTheWindowsState_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("active");
        for (const QString &style : QStyleFactory::keys())
            for (bool active : {true, false})
                QTest::addRow("%s, %s", qPrintable(style), active ? "active" : "inactive") << style << active;
    }

    // The table's grid lines take the colours of the window's state, as a
    // plain table view's do, under a palette whose inactive colours differ.
    void gridFollowsTheWindowsState()
    {
        QFETCH(QString, style);
        QFETCH(bool, active);
        DesktopSettingsGuard settings;
        QApplication::setStyle(QStyleFactory::create(style));
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Inactive, QPalette::Mid, QColor(200, 0, 0));
        palette.setColor(QPalette::Inactive, QPalette::Window, QColor(0, 0, 160));
        QApplication::setPalette(palette);

        TForm1 form;
        form.move(20, 20);
        form.show();
        QStandardItemModel cells(3, 3);
        QTableView plain;
        plain.setModel(&cells);
        plain.move(20, 620);
        plain.show();
        QWidget elsewhere;
        elsewhere.move(950, 20);
        elsewhere.show();
        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(&plain), &elsewhere})
            QVERIFY(QTest::qWaitForWindowExposed(window));
        // The right grid line of the first cell of the second row, with
        // `view`'s window the active one or another window active.
        const auto gridColour = [&](QTableView *view) -> QColor {
            QWidget *focused = active ? view->window() : &elsewhere;
            focused->activateWindow();
            if (!QTest::qWaitForWindowActive(focused))
                return QColor();
            const QImage image = view->viewport()->grab().toImage();
            const QPoint line(view->columnViewportPosition(0) + view->columnWidth(0) - 1,
                              view->rowViewportPosition(1) + view->rowHeight(1) / 2);
            return image.pixelColor(line * image.devicePixelRatio());
        };
        const QColor expected = gridColour(&plain);
        QVERIFY(expected.isValid());
        QCOMPARE(gridColour(form.ADCDataSG), expected);
    }

    // Where the grid colour is translucent, the pixel where a row's line
    // crosses a column's is blended once, as each line's others are.
    void translucentGridBlendsOnce()
    {
        DesktopSettingsGuard settings;
        QPalette palette = QApplication::palette();
        for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Window, QPalette::Dark, QPalette::Midlight})
            palette.setColor(role, QColor(0, 0, 200, 100));
        QApplication::setPalette(palette);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QTableView *table = form.ADCDataSG;
        const QImage image = table->viewport()->grab().toImage();
        const int x = table->columnViewportPosition(1) + table->columnWidth(1) - 1;
        const int y = table->rowViewportPosition(1) + table->rowHeight(1) - 1;
        const auto at = [&](int px, int py) { return image.pixelColor(QPoint(px, py) * image.devicePixelRatio()); };
        const QColor column = at(x, y - table->rowHeight(1) / 2), row = at(x - table->columnWidth(1) / 2, y);
        QCOMPARE(row, column);
        QCOMPARE(at(x, y), column);
    }
};

PANEL_TEST_MAIN(ScanCellsTest)
#include "tst_scancells.moc"
