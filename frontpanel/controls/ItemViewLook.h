// SPDX-License-Identifier: MIT
// What Qt's table view and its style decide about a cell's text and grid
// lines, for a cell that paints them itself and must put them where the
// style and the view would. Each rule is Qt's own, as QCommonStyle and
// QTableView apply it; the scan cells' tests compare such a cell with the
// style's painting pixel for pixel, so a Qt that decides otherwise fails
// there, not silently on screen.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QStyle>

#include <span>

class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace ItemViewLook {

// The style that paints the item: its view's, or the application's.
const QStyle *styleOf(const QStyleOptionViewItem &option);

// A style sheet applies to `widget`: its own, an ancestor's or the
// application's. The style sheet style then paints by rules of its own
// (colours, padding, borders) that only the style itself can follow.
bool styleSheetApplies(const QWidget *widget);

// Where the style puts an item's line of text and its room across: the
// style's text rectangle less the margin that its item text keeps on each
// side (the focus frame's margin and one pixel).
QRect textRoom(const QStyleOptionViewItem &option);

// Whether the style's `panel` (PE_PanelItemViewItem or PE_PanelItemViewRow)
// for `option` leaves every pixel as it was: painted once on a clear and on
// an opaque image to see. Under the usual styles an item neither selected
// nor under the mouse, in a row of no alternate colour, has no panel.
bool panelPaintsNothing(QStyle::PrimitiveElement panel, const QStyleOptionViewItem &option);

// The palette group of an item's text: disabled, or active only in the
// active window.
QPalette::ColorGroup textColorGroup(QStyle::State state);

// The height that text layout gives a line of a font: ascent and descent
// together, rounded up to the pixel.
int lineHeight(qreal ascent, qreal descent);

// A cell of a left-to-right view that shows no grid of its own, less the
// right and bottom pixels where the view would draw its grid lines (the
// rectangle the view hands its delegate when it draws them).
QRect insideGrid(const QRect &cell);

// The style's grid colour for cells of `view` (the view's option for its
// cells), of the palette group that the view's own grid takes: disabled,
// or active only in the active window.
QColor gridColour(const QStyleOptionViewItem &view);

// Fills the grid lines of the cells of `view` (columns and rows of
// `columns` and `rows`: each one's start and width) within `area`, in
// `colour`: each cell's right and bottom pixels, as insideGrid() leaves
// them, every pixel once.
struct GridSpan {
    int start;
    int size;
};
void fillGridLines(QPainter *painter, const QRect &area, std::span<const GridSpan> columns,
                   std::span<const GridSpan> rows, const QColor &colour);

} // namespace ItemViewLook
