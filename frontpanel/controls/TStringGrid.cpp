// SPDX-License-Identifier: MIT
#include "TStringGrid.h"

#include "ItemViewLook.h"
#include "StringGridModel.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent), cells_(new StringGridModel(this)), cellPainter_(new ScanCellDelegate(cells_, this))
{
    setModel(cells_);
    setItemDelegate(cellPainter_);
    followSettings();
}

int TStringGrid::colCount() const
{
    return colCount_;
}

int TStringGrid::rowCount() const
{
    return rowCount_;
}

void TStringGrid::setColCount(int columns)
{
    colCount_ = columns;
    sized_ = false;
}

void TStringGrid::setRowCount(int rows)
{
    rowCount_ = rows;
    sized_ = false;
}

// The window definition sets the size while the window is still being put
// together. A header that gets its sections then, before the pages around
// the grid are in the window, keeps the default font it had at that moment
// and measures itself in it; so the sections come once the grid is used.
void TStringGrid::takeSize()
{
    if (!sized_) {
        sized_ = true;
        cells_->resize(colCount_, rowCount_);
    }
}

TStringGrid::Batch::Batch(TStringGrid *grid) : grid_(grid)
{
    if (grid_->batches_++ == 0)
        grid_->cells_->holdNotices();
}

TStringGrid::Batch::~Batch()
{
    if (--grid_->batches_ == 0)
        grid_->updateChanged();
}

void TStringGrid::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (!releasing_)
        QTableView::dataChanged(topLeft, bottomRight, roles);
}

void TStringGrid::updateChanged()
{
    // What the view does for one changed cell with no editor, when no
    // assistive technology listens, is to update its area. Such cells are
    // announced in one notice, for the headers, and their areas updated
    // together; where anything else may be asked of the view, each is
    // announced for the view to follow.
    const bool asOne = !QAccessible::isActive() && state() != EditingState;
    releasing_ = asOne;
    const QList<QModelIndex> written = cells_->releaseNotices(asOne);
    releasing_ = false;
    if (!asOne || !isVisible() || written.isEmpty())
        return;
    // A cell's area is visualRect()'s, made of its row's and its column's
    // places, each asked of the view once: the cells written in a batch
    // share a few rows and columns. What layout is pending is done first,
    // as visualRect() does it.
    executeDelayedItemsLayout();
    struct Section {
        int position = 0;
        int size = -1; // not yet asked for; 0 when hidden
    };
    QVarLengthArray<Section, 64> columns(cells_->columnCount());
    QVarLengthArray<Section, 64> rows(cells_->rowCount());
    const auto columnAt = [&](int column) {
        Section &known = columns[column];
        if (known.size < 0)
            known = {columnViewportPosition(column), isColumnHidden(column) ? 0 : columnWidth(column)};
        return known;
    };
    const auto rowAt = [&](int row) {
        Section &known = rows[row];
        if (known.size < 0)
            known = {rowViewportPosition(row), isRowHidden(row) ? 0 : rowHeight(row)};
        return known;
    };
    const int gridLine = showGrid() ? 1 : 0;
    const QRect shown = viewport()->rect();
    QVarLengthArray<QRect, 64> changed;
    for (const QModelIndex &cell : written) {
        if (isPersistentEditorOpen(cell)) {
            QTableView::dataChanged(cell, cell, {Qt::DisplayRole});
            continue;
        }
        const Section column = columnAt(cell.column());
        const Section row = rowAt(cell.row());
        if (column.size == 0 || row.size == 0)
            continue;
        const QRect area(column.position, row.position, column.size - gridLine, row.size - gridLine);
        if (shown.intersects(area))
            changed.append(area);
    }
    if (changed.isEmpty())
        return;
    // By rows, then from left to right, side by side ones joined: fewer
    // and wider rectangles to unite.
    std::sort(changed.begin(), changed.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QVarLengthArray<QRect, 64> joined;
    for (const QRect &area : changed) {
        if (!joined.isEmpty() && joined.back().top() == area.top() && joined.back().height() == area.height() &&
            joined.back().right() + 1 >= area.left()) {
            joined.back().setRight(std::max(joined.back().right(), area.right()));
            continue;
        }
        joined.append(area);
    }
    QRegion region;
    for (const QRect &row : joined)
        region += row;
    viewport()->update(region);
}

QString TStringGrid::cell(int column, int row) const
{
    return cells_->cell(column, row);
}

bool TStringGrid::setCell(int column, int row, QStringView text)
{
    takeSize();
    return cells_->setCell(column, row, text);
}

TStringGrid::Shortcuts TStringGrid::cellShortcuts() const
{
    return {cellPainter_->shortcuts(), paintsCells_};
}

TStringGrid::Shortcuts TStringGrid::allowedCellShortcuts() const
{
    return allowed_;
}

void TStringGrid::setAllowedCellShortcuts(const Shortcuts &allowed)
{
    allowed_ = allowed;
    followSettings();
}

void TStringGrid::followSettings()
{
    const bool usual = layoutDirection() == Qt::LeftToRight && !ItemViewLook::styleSheetApplies(this);
    const ScanCellDelegate::Shortcuts shortcuts{usual && allowed_.glyphRuns, usual && allowed_.gridLines,
                                                usual && allowed_.sharedTextRoom, usual && allowed_.glyphTiles};
    cellPainter_->setShortcuts(shortcuts);
    cellPainter_->forgetLearned();
    paintsCells_ = shortcuts.gridLines && allowed_.cellLoop;
    cellLoop_.forget();
    setShowGrid(!shortcuts.gridLines);
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    const bool ownLoop = paintsCells_ && !mayHover_ && state() == NoState && TableCellLoop::covers(*this);
    if (!ownLoop)
        QTableView::paintEvent(event);
    if (!cellPainter_->shortcuts().gridLines)
        return;
    QStyleOptionViewItem view;
    initViewItemOption(&view);
    QPainter painter(viewport());
    if (ownLoop)
        cellLoop_.paint(&painter, *this, view, event->region());
    const QColor colour = ItemViewLook::gridColour(view);
    // The visible sections of `header` across `from` to `to`, in the viewport.
    using Spans = QVarLengthArray<ItemViewLook::GridSpan, 64>;
    const auto sections = [](const QHeaderView *header, int from, int to, Spans *spans) {
        spans->clear();
        const int first = header->visualIndexAt(from);
        if (first < 0)
            return;
        const int atEnd = header->visualIndexAt(to);
        const int last = atEnd < 0 ? header->count() - 1 : atEnd;
        for (int visual = first; visual <= last; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                spans->append({header->sectionViewportPosition(logical), header->sectionSize(logical)});
        }
    };
    // The region's rectangles are rows of changed cells: the columns across
    // all of them are found once, and each fills only those within it.
    const QRect across = event->region().boundingRect();
    Spans columns, rows;
    sections(horizontalHeader(), across.left(), across.right(), &columns);
    for (const QRect &area : event->region()) {
        sections(verticalHeader(), area.top(), area.bottom(), &rows);
        ItemViewLook::fillGridLines(&painter, area, columns, rows, colour);
    }
}

// The events after which the view marks the cell under the pointer, or
// none, as it handles them.
bool TStringGrid::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
        mayHover_ = true;
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
    case QEvent::DragLeave:
        mayHover_ = false;
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

// After a scroll the view marks the cell that comes under the pointer.
void TStringGrid::noteScroll()
{
    mayHover_ = mayHover_ || viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
}

void TStringGrid::verticalScrollbarValueChanged(int value)
{
    noteScroll();
    QTableView::verticalScrollbarValueChanged(value);
}

void TStringGrid::horizontalScrollbarValueChanged(int value)
{
    noteScroll();
    QTableView::horizontalScrollbarValueChanged(value);
}

bool TStringGrid::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        takeSize();
    return QTableView::event(event);
}

void TStringGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange: // a style sheet's coming or going included
    case QEvent::LayoutDirectionChange:
    case QEvent::FontChange: // a screen of another resolution included
        followSettings();
        break;
    default:
        break;
    }
}
