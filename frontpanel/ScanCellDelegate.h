// Paints the scan table's cells and their grid lines. Cells change at every
// frame while acquisition runs, and laying out each number as rich item text
// (shaping, eliding, sizing) was most of the program's processor time: plain
// cells are drawn as glyph runs of the view's font instead, looked up once
// per character, without antialiasing as on a classic desktop. Selected or
// focused cells are painted as the style paints them.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>

#include <array>

class QTableView;

class ScanCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Paints the cells of `view`, whose own grid it switches off.
    explicit ScanCellDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    // The view's font as a raw font, with its printable ASCII glyphs; false
    // when the font cannot be used that way.
    bool prepare(const QFont &font) const;

    mutable QFont font_;
    mutable QRawFont raw_;
    mutable std::array<Glyph, 128> ascii_{};
    mutable bool prepared_ = false;
};
