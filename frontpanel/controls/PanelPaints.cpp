// SPDX-License-Identifier: MIT
#include "PanelPaints.h"

#include "ItemViewLook.h"

PanelPaints::PanelPaints(QStyle::PrimitiveElement panel) : panel_(panel) {}

bool PanelPaints::operator()(const QStyleOptionViewItem &cell)
{
    const Asked asked{ItemViewLook::styleOf(cell), cell.widget, cell.state, cell.features,
                      cell.viewItemPosition, cell.backgroundBrush.style(), cell.palette.cacheKey(),
                      cell.palette.currentColorGroup(), cell.rect.size()};
    if (!(asked == asked_)) {
        asked_ = asked;
        paints_ = !ItemViewLook::panelPaintsNothing(panel_, cell);
    }
    return paints_;
}

std::optional<bool> PanelPaints::known(const QStyleOptionViewItem &view,
                                       QStyleOptionViewItem::ViewItemFeatures features, QSize size) const
{
    const Asked asked{ItemViewLook::styleOf(view), view.widget, view.state, features, view.viewItemPosition,
                      Qt::NoBrush, view.palette.cacheKey(), view.palette.currentColorGroup(), size};
    if (!(asked == asked_))
        return std::nullopt;
    return paints_;
}

void PanelPaints::forget()
{
    *this = PanelPaints(panel_);
}
