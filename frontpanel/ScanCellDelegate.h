// SPDX-License-Identifier: MIT
// Paints the scan table's cells. A number too wide for its cell is shown
// shortened as a spreadsheet does (see NumberFit.h), in every state of the
// cell and at any column width, with its whole text as the cell's tooltip;
// the cell's own text stays as it is.
//
// Cells change at every frame while acquisition runs, so under the usual
// settings (no style sheet, left to right) a cell paints part of itself
// where the style and the view would, by the rules in ItemViewLook.h: the
// style paints the cell's background, selection, hover and focus, and a text
// of printable ASCII is drawn as one glyph run of the view's font, with none
// of the layout the style does for each text; the cell fills its own grid
// lines, which the view would stroke across every repainted area. Under a
// style sheet, right to left, and in the focused cell, the style paints the
// whole cell and the view its grid. What each part saves, in instructions
// per poll and in processor time beside the program without it (measured
// once: 1.29 million instructions a poll, 3.14 million with every text laid
// out by the style, 1.72 million with the grid stroked by the view):
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/instructions_per_poll build/bench/bench/cpu_probe [glyphruns|cellgrid]
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench/bench_cpu   (its "Without..." rows)
#pragma once

#include "AsciiGlyphs.h"

#include <QStyledItemDelegate>

class QTableView;

class ScanCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Paints the cells of `view`, and chooses who draws its grid lines.
    explicit ScanCellDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    // `option` for the cell of `index`, less the grid lines it fills itself,
    // with its text shortened to fit the room the style gives it.
    QStyleOptionViewItem fittedCell(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Under the view's present settings, paints part of each cell itself.
    void followSettings();
    // ItemViewLook::textRoom() for `cell`, from the last cell of its size.
    QRect textRoom(const QStyleOptionViewItem &cell) const;
    // `overflows`: the text is wider than `room`, so it is cut at the cell's edge.
    void drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &room, bool overflows) const;

    QTableView *view_;
    bool paintsItself_ = false;
    mutable AsciiGlyphs glyphs_;
    // The text room of a cell at (0, 0), for cells of one size and features,
    // until the view's style, font or direction changes.
    mutable QSize roomCellSize_;
    mutable QStyleOptionViewItem::ViewItemFeatures roomFeatures_;
    mutable QRect room_;
};
