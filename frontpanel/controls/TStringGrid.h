// SPDX-License-Identifier: MIT
// A grid of texts whose first row is its fixed heading row, shown as the
// view's header. It owns its texts, its cell delegate, and the choice of
// who draws the cells' grid lines: under the usual settings (no style
// sheet, left to right) the cells paint part of themselves and the grid
// fills their grid lines once a paint; otherwise the style paints each
// whole cell and the view strokes the grid.
#pragma once

#include "ScanCellDelegate.h"

#include <QTableView>

class StringGridModel;

class TStringGrid : public QTableView {
    Q_OBJECT
    // Both count the heading row and column; setting either empties the grid.
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int colCount() const;
    int rowCount() const;
    void setColCount(int columns);
    void setRowCount(int rows);

    // Cells written while one of these lives are repainted together when
    // the last one goes: one update of the changed cells' region in place
    // of one update a cell.
    class Batch {
    public:
        explicit Batch(TStringGrid *grid);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        TStringGrid *grid_;
    };

    // In the grid's own numbering: row 0 is the heading row. Outside the grid: "".
    QString cell(int column, int row) const;
    // Writes the cell when its text differs; true when it did.
    bool setCell(int column, int row, const QString &text);

    // What the cells paint themselves: those of the allowed shortcuts that
    // the present settings allow. The view strokes the grid exactly when
    // the cells do not fill their grid lines.
    ScanCellDelegate::Shortcuts cellShortcuts() const;
    // All unless set; what is not allowed stays off through every change
    // of style, font or direction (a benchmark leaves one out this way).
    ScanCellDelegate::Shortcuts allowedCellShortcuts() const;
    void setAllowedCellShortcuts(const ScanCellDelegate::Shortcuts &allowed);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The cells, then, where they do not stroke it, their grid lines: all
    // of them at once.
    void paintEvent(QPaintEvent *event) override;
    // A changed cell's area, within a Batch, is kept for the batch's update
    // (where no assistive technology listens for each cell's change).
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    StringGridModel *cells_;
    ScanCellDelegate *cellPainter_;
    ScanCellDelegate::Shortcuts allowed_{true, true, true, true};
    int colCount_ = 0;
    int rowCount_ = 0;
    bool sized_ = false;
    int batches_ = 0;
    QList<QRect> changed_; // the areas of the cells changed within the batches

    // Gives the texts the grid's size, once it is first written or polished.
    void takeSize();
    // The allowed shortcuts that the present style sheet and direction
    // allow; what the cells learned under the old settings is forgotten.
    void followSettings();
    // Updates the areas of the cells changed within the batches.
    void updateChanged();
};
