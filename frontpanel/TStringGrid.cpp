// SPDX-License-Identifier: MIT
#include "TStringGrid.h"

#include "ItemViewLook.h"
#include "StringGridModel.h"

#include <QEvent>
#include <QHeaderView>

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent), cells_(new StringGridModel(this)), cellPainter_(new ScanCellDelegate(this))
{
    setModel(cells_);
    setItemDelegate(cellPainter_);
    followSettings();
}

int TStringGrid::colCount() const
{
    return cells_->gridColumns();
}

int TStringGrid::rowCount() const
{
    return cells_->gridRows();
}

void TStringGrid::setColCount(int columns)
{
    cells_->resize(columns, rowCount());
}

void TStringGrid::setRowCount(int rows)
{
    cells_->resize(colCount(), rows);
}

QString TStringGrid::cell(int column, int row) const
{
    return cells_->cell(column, row);
}

bool TStringGrid::setCell(int column, int row, const QString &text)
{
    return cells_->setCell(column, row, text);
}

ScanCellDelegate::Shortcuts TStringGrid::cellShortcuts() const
{
    return cellPainter_->shortcuts();
}

void TStringGrid::setCellShortcuts(const ScanCellDelegate::Shortcuts &shortcuts)
{
    cellPainter_->setShortcuts(shortcuts);
    setShowGrid(!shortcuts.gridLines);
}

void TStringGrid::followSettings()
{
    const bool usual = layoutDirection() == Qt::LeftToRight && !ItemViewLook::styleSheetApplies(this);
    setCellShortcuts({usual, usual, usual});
}

void TStringGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange: // a screen of another resolution included
        // A header given its model before the view is in its window does
        // not take the font the view inherits later: it takes it here.
        horizontalHeader()->setFont(QFont());
        followSettings();
        break;
    case QEvent::StyleChange: // a style sheet's coming or going included
    case QEvent::LayoutDirectionChange:
        followSettings();
        break;
    default:
        break;
    }
}
