// SPDX-License-Identifier: MIT
#include "ItemViewLook.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <cmath>

namespace ItemViewLook {

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

bool styleSheetApplies(const QWidget *widget)
{
    if (!qApp->styleSheet().isEmpty())
        return true;
    for (; widget; widget = widget->parentWidget())
        if (!widget->styleSheet().isEmpty())
            return true;
    return false;
}

QRect textRoom(const QStyleOptionViewItem &option)
{
    const QStyle *style = styleOf(option);
    // The item text asks for the margin with no option, as here.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget).adjusted(margin, 0, -margin, 0);
}

QPalette::ColorGroup textColorGroup(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

int lineHeight(qreal ascent, qreal descent)
{
    return static_cast<int>(std::ceil(ascent + descent));
}

QRect insideGrid(const QRect &cell)
{
    return cell.adjusted(0, 0, -1, -1);
}

void fillGridLines(QPainter *painter, const QStyleOptionViewItem &cell)
{
    const QStyle *style = styleOf(cell);
    // The view hands its cells a palette of the active group whatever the
    // window's state; its own grid takes the group of the window's state.
    QStyleOption lines(cell);
    lines.palette.setCurrentColorGroup(textColorGroup(cell.state));
    const QColor grid =
        QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &lines, cell.widget)));
    const QRect &r = cell.rect;
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), grid);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width() - 1, 1), grid);
}

} // namespace ItemViewLook
