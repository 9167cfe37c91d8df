// SPDX-License-Identifier: MIT
#include "TableCellLoop.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableView>
#include <QVarLengthArray>

#include <algorithm>

// Turns each rectangle of the region into ranges of visual rows and columns, and paints every
// visible cell there once through the view's own delegate. covers() is to be asked first: paint()
// assumes its answer and does not check it again. Headers give the geometry and order, the model
// and selection give each cell's state, and one option object is refilled from cell to cell.
bool TableCellLoop::covers(const QTableView &view)
{
    return !view.showGrid() && view.isLeftToRight() &&
           !(view.alternatingRowColors() && view.verticalHeader()->sectionsHidden());
}

void TableCellLoop::paint(QPainter *painter, const QTableView &view, const QStyleOptionViewItem &option,
                          const QRegion &region)
{
    const QHeaderView *columns = view.horizontalHeader();
    const QHeaderView *rows = view.verticalHeader();
    const QAbstractItemModel *model = view.model();
    if (columns->count() == 0 || rows->count() == 0 || !model)
        return;
    const QModelIndex root = view.rootIndex();
    // The last pixel the columns reach in the viewport: a length of 300 scrolled by 40 ends at
    // 259. A rectangle wholly beyond it turns invalid when clipped and is skipped.
    const int lastX = columns->length() - columns->offset() - 1;
    const int lastY = rows->length() - rows->offset() - 1;
    const int firstRow = std::max(rows->visualIndexAt(0), 0);
    int lastRow = rows->visualIndexAt(rows->height());
    // -1 means that the rows end above the viewport's bottom, so the last row closes the range.
    if (lastRow == -1)
        lastRow = model->rowCount(root) - 1;
    int firstColumn = columns->visualIndexAt(0);
    int lastColumn = columns->visualIndexAt(columns->width());
    if (firstColumn == -1)
        firstColumn = 0;
    if (lastColumn == -1)
        lastColumn = columns->count() - 1;
    // Flags lie row by row: with columns 2 to 5 across is 4, and column 3 of the second row has
    // flag 1 * 4 + 3 - 2 = 5.
    const int across = lastColumn - firstColumn + 1;
    // A cell that two of the region's rectangles cross is painted once.
    QVarLengthArray<bool, 512> drawn(std::max(0, (lastRow - firstRow + 1) * across), false);

    const bool alternate = view.alternatingRowColors();
    const QItemSelectionModel *selection = view.selectionModel();
    const QModelIndex current = view.currentIndex();
    const bool focused = (view.hasFocus() || view.viewport()->hasFocus()) && current.isValid();
    const QStyle *style = view.style();
    QStyleOptionViewItem cell(option);
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), lastY));
        area.setRight(std::min(area.right(), lastX));
        if (!area.isValid())
            continue;
        int left = columns->visualIndexAt(area.left());
        if (left == -1)
            left = 0;
        int right = columns->visualIndexAt(area.right());
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = rows->visualIndexAt(area.top());
        if (top == -1 || top > bottom)
            continue;
        // Starts from the parity of the visual row, so that a partial repaint gives a row its
        // usual colour. A hidden row skips the flip below, which is harmless as covers() refuses
        // alternate colours with hidden rows.
        bool alternateBase = (top & 1) && alternate;
        for (int visualRow = top; visualRow <= bottom; ++visualRow) {
            const int row = rows->logicalIndex(visualRow);
            if (rows->isSectionHidden(row))
                continue;
            const int rowY = rows->sectionViewportPosition(row);
            const int rowHeight = rows->sectionSize(row);
            for (int visualColumn = left; visualColumn <= right; ++visualColumn) {
                const int bit = (visualRow - firstRow) * across + visualColumn - firstColumn;
                if (bit < 0 || bit >= drawn.size() || drawn[bit])
                    continue;
                // Set before the tests below, so that a hidden or invalid cell is not looked up
                // again either.
                drawn[bit] = true;
                const int column = columns->logicalIndex(visualColumn);
                if (columns->isSectionHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column, root);
                if (!index.isValid())
                    continue;
                cell.rect = QRect(columns->sectionViewportPosition(column), rowY, columns->sectionSize(column),
                                  rowHeight);
                if (alternate)
                    cell.features.setFlag(QStyleOptionViewItem::Alternate, alternateBase);
                // The option still holds the last cell's state and colour group; without this
                // reset its selection or focus would carry over.
                cell.state = option.state;
                cell.palette.setCurrentColorGroup(option.palette.currentColorGroup());
                if (selection && selection->isSelected(index))
                    cell.state |= QStyle::State_Selected;
                // In a disabled view every cell stays disabled, whatever its flags.
                if (option.state & QStyle::State_Enabled) {
                    const bool enabled = model->flags(index) & Qt::ItemIsEnabled;
                    cell.state.setFlag(QStyle::State_Enabled, enabled);
                    cell.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
                }
                if (focused && index == current)
                    cell.state |= QStyle::State_HasFocus;
                // Asked once state and features are final, and painted first so that the
                // delegate's content lies on top.
                if (rowPanel_(cell))
                    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, painter, &view);
                view.itemDelegateForIndex(index)->paint(painter, cell, index);
            }
            alternateBase = !alternateBase && alternate;
        }
    }
}
