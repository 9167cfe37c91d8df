// SPDX-License-Identifier: MIT
// The scan table's texts: a grid of cells whose first row is the fixed
// heading row, which the view shows as its header. A written text that
// differs from the cell's is announced for that cell alone (a table view
// repaints a notice for several cells one pixel beyond them, which is part
// of the next row); an unchanged text is not, so its cell is not repainted.
// While notices are held, the cells written are noted in place of being
// announced one by one, for the view to repaint them together.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(QObject *parent = nullptr);

    // A grid of `columns` by `rows` empty cells; `rows` counts the heading row.
    void resize(int columns, int rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // In the grid's own numbering: row 0 is the heading row. Outside the grid: "".
    QString cell(int column, int row) const;
    // The text data() gives for `index`, where it gives one: for the view's
    // painting, which would take it through a QVariant at every frame.
    const QString *text(const QModelIndex &index) const;
    // Writes the cell when its text differs; true when it did. The text is
    // written into the cell's own room where it has enough and shares it
    // with nothing, so that a cell written at every frame allocates nothing.
    bool setCell(int column, int row, QStringView text);

    // From now on, a written cell's notice waits.
    void holdNotices();
    // Sends the notices waiting and gives their cells, in the order written:
    // one notice a cell, or, `asOne`, one for the range that holds them all.
    QList<QModelIndex> releaseNotices(bool asOne);

private:
    // Where a cell's text is kept; -1 outside the grid.
    qsizetype slotOf(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    QList<QString> cells_; // row after row, the heading row first
    bool holding_ = false;
    QList<QModelIndex> waiting_; // the cells whose notice waits
};
