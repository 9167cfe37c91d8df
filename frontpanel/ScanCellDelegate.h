// Paints the scan table's cells. A number too wide for its cell is shown
// shortened as a spreadsheet does (see NumberFit.h), in every state of the
// cell and at any column width, with its whole text as the cell's tooltip;
// the cell's own text stays as it is. The style paints each cell's
// background, selection, hover and focus; a text of printable ASCII in the
// usual place is drawn as one glyph run of the view's font, which is what
// the style's item text would draw without the layout it does for each
// text: cells change at every frame while acquisition runs.
#pragma once

#include "AsciiGlyphs.h"

#include <QStyledItemDelegate>

class QTableView;

class ScanCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Paints the cells of `view`, whose grid lines it draws itself.
    explicit ScanCellDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Off, every text is drawn by the style (for comparing the two).
    void setTextAsGlyphRuns(bool on) { glyphRuns_ = on; }

private:
    // `option` for the cell less its grid lines, with its text shortened to
    // fit the room the style gives it, which goes to `room`.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem &option, const QModelIndex &index, QRect *room) const;
    // The text painted in the cell of `index` laid out by `option`.
    QString shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // `overflows`: the text is wider than `room`, so it is cut at the cell's edge.
    void drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &option, const QRect &room, bool overflows) const;
    // Where the style puts a cell's line of text, and its room across.
    QRect textRect(const QStyleOptionViewItem &option) const;

    QTableView *view_;
    bool glyphRuns_ = true;
    mutable AsciiGlyphs glyphs_;
    mutable const QStyle *placeStyle_ = nullptr;
    mutable QSize placeSize_;
    mutable QStyleOptionViewItem::ViewItemFeatures placeFeatures_;
    mutable Qt::LayoutDirection placeDirection_ = Qt::LeftToRight;
    mutable QRect place_;
};
