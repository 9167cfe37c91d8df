// SPDX-License-Identifier: MIT
#include "StringGridModel.h"

#include <algorithm>

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void StringGridModel::resize(int columns, int rows)
{
    beginResetModel();
    columns_ = std::max(0, columns);
    rows_ = std::max(0, rows);
    cells_ = QList<QString>(static_cast<qsizetype>(columns_) * rows_);
    endResetModel();
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(0, rows_ - 1);
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    const QString *shown = role == Qt::DisplayRole || role == Qt::EditRole ? text(index) : nullptr;
    return shown ? QVariant(*shown) : QVariant();
}

const QString *StringGridModel::text(const QModelIndex &index) const
{
    const qsizetype slot = index.model() == this ? slotOf(index.column(), index.row() + 1) : -1;
    return slot < 0 ? nullptr : &cells_[slot];
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return cell(section, 0);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

qsizetype StringGridModel::slotOf(int column, int row) const
{
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return -1;
    return static_cast<qsizetype>(row) * columns_ + column;
}

QString StringGridModel::cell(int column, int row) const
{
    const qsizetype slot = slotOf(column, row);
    return slot < 0 ? QString() : cells_[slot];
}

bool StringGridModel::setCell(int column, int row, QStringView text)
{
    const qsizetype slot = slotOf(column, row);
    if (slot < 0)
        return false;
    QString &cell = cells_[slot];
    if (cell == text)
        return false;
    cell.resize(text.size());
    std::copy(text.begin(), text.end(), cell.data());
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex written = index(row - 1, column);
        if (holding_)
            waiting_.append(written);
        else
            emit dataChanged(written, written, {Qt::DisplayRole});
    }
    return true;
}

void StringGridModel::holdNotices()
{
    holding_ = true;
}

QList<QModelIndex> StringGridModel::releaseNotices(bool asOne)
{
    holding_ = false;
    // Cleared while it shares its cells with `written`, the list is given
    // an empty one of the same room: the next batch writes into it without
    // growing it again.
    QList<QModelIndex> written = waiting_;
    waiting_.clear();
    if (written.isEmpty())
        return written;
    if (asOne) {
        int top = rows_, left = columns_, bottom = -1, right = -1;
        for (const QModelIndex &cell : written) {
            top = std::min(top, cell.row());
            bottom = std::max(bottom, cell.row());
            left = std::min(left, cell.column());
            right = std::max(right, cell.column());
        }
        emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole});
    } else {
        for (const QModelIndex &cell : written)
            emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
    return written;
}
