// SPDX-License-Identifier: MIT
// Whether the style paints an item view's panel (an item's or a row's) for
// a cell, known for the last style, state, palette and size asked about:
// finding out paints the panel twice (see ItemViewLook::panelPaintsNothing),
// and cells of one table mostly ask the same.
#pragma once

#include <QStyle>
#include <QStyleOptionViewItem>

#include <optional>

class PanelPaints {
public:
    explicit PanelPaints(QStyle::PrimitiveElement panel);

    // Whether the panel for `cell` leaves any pixel other than it was.
    bool operator()(const QStyleOptionViewItem &cell);
    // What the last call found, where a cell made of `view`'s option with
    // `features`, of `size` and with no background brush would be asked
    // the same; nothing where it would not. A cell that is mostly so need
    // not be made to be asked.
    std::optional<bool> known(const QStyleOptionViewItem &view, QStyleOptionViewItem::ViewItemFeatures features,
                              QSize size) const;
    // A new style may stand where the old one stood, with the same palette.
    void forget();

private:
    // What decides whether the style paints the panel.
    struct Asked {
        const QStyle *style = nullptr;
        const QWidget *widget = nullptr;
        QStyle::State state;
        QStyleOptionViewItem::ViewItemFeatures features;
        QStyleOptionViewItem::ViewItemPosition position = QStyleOptionViewItem::Invalid;
        Qt::BrushStyle background = Qt::NoBrush;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        QSize size;
        friend bool operator==(const Asked &, const Asked &) = default;
    };
    // What is asked of `cell`, with these in place of its own.
    static Asked askedOf(const QStyleOptionViewItem &cell, QStyleOptionViewItem::ViewItemFeatures features,
                         Qt::BrushStyle background, QSize size);

    QStyle::PrimitiveElement panel_;
    Asked asked_;
    bool paints_ = true;
};
