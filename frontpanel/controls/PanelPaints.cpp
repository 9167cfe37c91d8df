// SPDX-License-Identifier: MIT
#include "PanelPaints.h"

#include "ItemViewLook.h"

// Remembers one answer, that for the last question put to operator(), and paints the panel anew
// only when some part of the question differs. known() compares without painting or storing, so it
// can answer only after operator() has.
PanelPaints::PanelPaints(QStyle::PrimitiveElement panel) : panel_(panel) {}

PanelPaints::Asked PanelPaints::askedOf(const QStyleOptionViewItem &cell,
                                        QStyleOptionViewItem::ViewItemFeatures features, Qt::BrushStyle background,
                                        QSize size)
{
    // The cache key stands for the palette's contents, sparing a comparison of brushes; the
    // current group is compared beside it.
    return {ItemViewLook::styleOf(cell), cell.widget, cell.state, features, cell.viewItemPosition, background,
            cell.palette.cacheKey(), cell.palette.currentColorGroup(), size};
}

bool PanelPaints::operator()(const QStyleOptionViewItem &cell)
{
    const Asked asked = askedOf(cell, cell.features, cell.backgroundBrush.style(), cell.rect.size());
    if (!(asked == asked_)) {
        asked_ = asked;
        paints_ = !ItemViewLook::panelPaintsNothing(panel_, cell);
    }
    return paints_;
}

std::optional<bool> PanelPaints::known(const QStyleOptionViewItem &view,
                                       QStyleOptionViewItem::ViewItemFeatures features, QSize size) const
{
    if (!(askedOf(view, features, Qt::NoBrush, size) == asked_))
        return std::nullopt;
    return paints_;
}

void PanelPaints::forget()
{
    *this = PanelPaints(panel_);
}
