// SPDX-License-Identifier: MIT
#include "ItemViewLook.h"

#include "DevicePixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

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

bool panelPaintsNothing(QStyle::PrimitiveElement panel, const QStyleOptionViewItem &option)
{
    QStyleOptionViewItem atOrigin(option);
    atOrigin.rect.moveTo(0, 0);
    for (const QColor under : {QColor(Qt::transparent), QColor(255, 0, 255)}) {
        QImage before(atOrigin.rect.size(), QImage::Format_ARGB32_Premultiplied);
        before.fill(under);
        QImage after = before;
        QPainter painter(&after);
        styleOf(option)->drawPrimitive(panel, &atOrigin, &painter, option.widget);
        painter.end();
        if (after != before)
            return false;
    }
    return true;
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

QColor gridColour(const QStyleOptionViewItem &view)
{
    const QStyle *style = styleOf(view);
    // The view hands its cells a palette of the active group whatever the
    // window's state; its own grid takes the group of the window's state.
    QStyleOption lines(view);
    lines.palette.setCurrentColorGroup(textColorGroup(view.state));
    return QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &lines, view.widget)));
}

void fillGridLines(QPainter *painter, const QRect &area, std::span<const GridSpan> columns,
                   std::span<const GridSpan> rows, const QColor &colour)
{
    if (columns.empty() || rows.empty())
        return;
    const int top = rows.front().start, bottom = rows.back().start + rows.back().size - 1;
    const int left = columns.front().start, right = columns.back().start + columns.back().size - 1;
    // An opaque line whose pixels may be set where it is painted whole is
    // set there: the pixels the engine's fill would leave.
    const std::optional<DevicePixels> pixels = DevicePixels::of(painter);
    const std::optional<quint32> opaque = pixels ? pixels->opaquePixel(colour) : std::nullopt;
    const quint32 pixel = opaque.value_or(0);
    const auto fill = [&](const QRect &line) {
        const QRect inArea = line & area;
        if (inArea.isEmpty())
            return;
        if (opaque) {
            if (const QRect onDevice = inArea.translated(pixels->offset()); pixels->painted(onDevice)) {
                // A column's line is a pixel wide: set one by one, not
                // through a fill of one each.
                if (onDevice.width() == 1) {
                    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y)
                        pixels->row(y)[onDevice.left()] = pixel;
                    return;
                }
                for (int y = onDevice.top(); y <= onDevice.bottom(); ++y)
                    std::fill_n(pixels->row(y) + onDevice.left(), onDevice.width(), pixel);
                return;
            }
        }
        painter->fillRect(inArea, colour);
    };
    for (const GridSpan &column : columns)
        fill(QRect(column.start + column.size - 1, top, 1, bottom - top + 1));
    // A row's line stops short of each column's line where a translucent
    // colour would be blended twice.
    for (const GridSpan &row : rows) {
        const int y = row.start + row.size - 1;
        if (colour.alpha() == 255) {
            fill(QRect(left, y, right - left + 1, 1));
            continue;
        }
        for (const GridSpan &column : columns)
            fill(QRect(column.start, y, column.size - 1, 1));
    }
}

} // namespace ItemViewLook
