// SPDX-License-Identifier: MIT
// The scan cells as the program paints them but with every text laid out and
// drawn by the style: the program without its glyph runs.
#pragma once

#include "ItemViewLook.h"
#include "ScanCellDelegate.h"

#include <QPainter>
#include <QTableView>

class StylePaintedCells : public ScanCellDelegate {
public:
    explicit StylePaintedCells(QTableView *view) : ScanCellDelegate(view), view_(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStyleOptionViewItem cell = fittedCell(option, index);
        ItemViewLook::styleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        if (!view_->showGrid())
            ItemViewLook::fillGridLines(painter, option);
    }

private:
    QTableView *view_;
};
