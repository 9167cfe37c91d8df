// SPDX-License-Identifier: MIT
#include "GroupBoxFrame.h"

#include "ItemViewLook.h"

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QStyle>

#include <algorithm>

namespace {

// A style may tint the inside of its frame faintly (Fusion does): that is no line.
bool isLine(QRgb pixel)
{
    return qAlpha(pixel) > 24;
}

// The lines crossed going from `from` by `step` to the image's edge: for
// each, the first point on it and the first point past it. Ink that runs
// for more than half the way is a filled background, not a line.
QList<QPair<int, int>> linesCrossed(const QImage &lines, QPoint from, QPoint step)
{
    QList<QPair<int, int>> crossed;
    const int length = step.x() ? lines.width() : lines.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const QPoint at = from + step * i;
        const bool ink = i < length && isLine(lines.pixel(at));
        if (ink && start < 0)
            start = i;
        if (!ink && start >= 0) {
            if (i - start <= length / 2)
                crossed.append({start, i});
            start = -1;
        }
    }
    return crossed;
}

// The inner edges of the first and the last line met, as distances from
// the start: where one line alone is met, it is taken for the line of the
// half it lies in; where none, the edges are the ends.
QPair<int, int> innerEdges(const QImage &lines, QPoint from, QPoint step)
{
    const int length = step.x() ? lines.width() : lines.height();
    const QList<QPair<int, int>> crossed = linesCrossed(lines, from, step);
    int first = 0, last = length - 1;
    if (crossed.size() >= 2 || (crossed.size() == 1 && crossed.front().first < length / 2))
        first = crossed.front().second;
    if (crossed.size() >= 2 || (crossed.size() == 1 && crossed.front().first >= length / 2))
        last = crossed.back().first - 1;
    return {first, last};
}

} // namespace

QMargins groupBoxFrameInsets(const QGroupBox *box, QStyleOptionGroupBox option)
{
    option.subControls = QStyle::SC_GroupBoxFrame;
    static QHash<QString, QMargins> measured;
    const bool sheet = ItemViewLook::styleSheetApplies(box);
    QString key;
    if (!sheet) {
        key = QStringList{box->style()->name(), QString::number(quintptr(box->style()), 16), box->font().key(),
                          QString::number(option.text.isEmpty()), QString::number(box->isFlat()),
                          QString::number(box->isCheckable()), QString::number(box->layoutDirection())}
                  .join(u'|');
        if (const auto known = measured.constFind(key); known != measured.constEnd())
            return *known;
        option.rect = QRect(0, 0, 128, 128);
        if (!option.text.isEmpty())
            option.text = QStringLiteral("M");
    }
    QImage lines(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (lines.isNull())
        return QMargins();
    lines.fill(Qt::transparent);
    {
        QPainter painter(&lines);
        box->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, box);
        // A style sheet paints the caption with the frame: it is no line.
        if (sheet && !option.text.isEmpty()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box),
                             Qt::transparent);
        }
    }
    // Each line is met where no caption breaks it and no corner rounds it:
    // near the right end of the top and bottom lines, near the foot of the
    // side lines.
    const int w = lines.width(), h = lines.height();
    const auto [top, bottom] = innerEdges(lines, QPoint(std::max(0, w - 8), 0), QPoint(0, 1));
    const auto [left, right] = innerEdges(lines, QPoint(0, std::max(0, h - 8)), QPoint(1, 0));
    const QMargins insets(left, top, w - 1 - right, h - 1 - bottom);
    if (!sheet)
        measured.insert(key, insets);
    return insets;
}
