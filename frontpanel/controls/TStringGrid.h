// SPDX-License-Identifier: MIT
// A grid of texts whose first row is its fixed heading row, shown as the
// view's header. It owns its texts, its cell delegate, and the choice of
// who draws the cells and their grid lines: under the usual settings (no
// style sheet, left to right) the cells paint part of themselves, the grid
// paints them in its own loop while no cell may be under the mouse, and
// fills their grid lines once a paint; otherwise the style paints each
// whole cell and the view paints them all and strokes the grid. It shows
// no spans.
#pragma once

#include "ScanCellDelegate.h"
#include "TableCellLoop.h"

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
    bool setCell(int column, int row, QStringView text);

    // What the cells paint themselves, and one shortcut of the grid's own.
    struct Shortcuts : ScanCellDelegate::Shortcuts {
        // Where the cells fill their grid lines, the grid paints them in a
        // loop of its own, as the view's, that has the style paint a row
        // panel only where it paints one (see TableCellLoop.h).
        bool cellLoop = false;
    };
    // Those of the allowed shortcuts that the present settings allow. The
    // view strokes the grid exactly when the cells do not fill their grid
    // lines.
    Shortcuts cellShortcuts() const;
    // All unless set; what is not allowed stays off through every change
    // of style, font or direction (a benchmark leaves one out this way).
    Shortcuts allowedCellShortcuts() const;
    void setAllowedCellShortcuts(const Shortcuts &allowed);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The cells, then, where they do not stroke it, their grid lines: all
    // of them at once.
    void paintEvent(QPaintEvent *event) override;
    // What may put a cell under the mouse, in the view's eyes, and what
    // takes it away (see mayHover_).
    bool viewportEvent(QEvent *event) override;
    void verticalScrollbarValueChanged(int value) override;
    void horizontalScrollbarValueChanged(int value) override;
    // The batch's one notice is the batch's to follow (see updateChanged()).
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    StringGridModel *cells_;
    ScanCellDelegate *cellPainter_;
    Shortcuts allowed_{{true, true, true, true}, true};
    TableCellLoop cellLoop_;
    bool paintsCells_ = false; // the cellLoop shortcut, under the present settings
    // The view may hold a cell under the mouse: since an event or a scroll
    // after which the view may have marked one, until one after which it
    // marks none. Only the view paints the cells meanwhile.
    bool mayHover_ = false;
    int colCount_ = 0;
    int rowCount_ = 0;
    bool sized_ = false;
    int batches_ = 0;
    bool releasing_ = false; // the batch's one notice is on its way

    // Gives the texts the grid's size, once it is first written or polished.
    void takeSize();
    // The allowed shortcuts that the present style sheet and direction
    // allow; what the cells learned under the old settings is forgotten.
    void followSettings();
    // Announces the cells changed within the batches and updates their areas.
    void updateChanged();
    // A scroll with the pointer over the viewport may put a cell under it.
    void noteScroll();
};
