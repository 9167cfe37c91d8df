// Paints the scan table's cells and their grid lines. Cells change at every
// frame while acquisition runs, and laying out each number as rich item text
// (shaping, eliding, sizing) was most of the program's processor time: plain
// cells are drawn as glyph runs of the view's font instead, without
// antialiasing as on a classic desktop. Selected or focused cells are
// painted as the style paints them.
#pragma once

#include "AsciiGlyphs.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QStyledItemDelegate>

#include <optional>

class QStyle;
class QTableView;

class ScanCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Paints the cells of `view`, whose own grid it switches off.
    explicit ScanCellDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The band of a row of cells that their text is drawn in, for a font
    // whose lines are `lineHeight` high: centred from top to bottom above the
    // grid line, with two pixels to spare on each side for the style's own
    // painting of a cell.
    static QRect textLine(const QRect &cells, int lineHeight);

private:
    // The cell's text inside `inside`, the cell less its grid lines.
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QRect &inside,
                      const QModelIndex &index) const;
    void paintAsStyle(QPainter *painter, const QStyleOptionViewItem &option, const QRect &inside,
                      const QModelIndex &index) const;
    // The colour under a cell, where the view fills it with one opaque colour
    // and the painter would put an image's pixels as they are.
    static std::optional<QRgb> plainBackground(const QPainter *painter, const QStyleOptionViewItem &option);
    // The style's grid colour and text margin for cells painted with
    // `option`, asked of the style again only when its style or palette changes.
    void takeStyle(const QStyleOptionViewItem &option) const;

    mutable AsciiGlyphs glyphs_;
    // The last cell's run, kept so that each cell reuses their storage.
    mutable QList<quint32> runGlyphs_;
    mutable QList<QPointF> runPositions_;
    mutable QImage cellImage_;

    mutable const QStyle *style_ = nullptr;
    mutable qint64 paletteKey_ = 0;
    mutable QPalette::ColorGroup paletteGroup_ = QPalette::NColorGroups;
    mutable QColor grid_;
    mutable int margin_ = 0;
};
