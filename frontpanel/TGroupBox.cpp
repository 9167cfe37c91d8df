// SPDX-License-Identifier: MIT
#include "TGroupBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QList>
#include <QPair>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <climits>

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

void TGroupBox::setTitle(const QString &title)
{
    QGroupBox::setTitle(title);
    fitContents();
}

bool TGroupBox::event(QEvent *event)
{
    // Polished once the box has the style it is shown with.
    const bool handled = QGroupBox::event(event);
    if (event->type() == QEvent::Polish)
        fitContents();
    // A child placed by coordinates may move itself (a label keeping its
    // right edge as it grows): the box sees it back into the room.
    if (event->type() == QEvent::ChildAdded)
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    return handled;
}

bool TGroupBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && !placing_ && !layout() && watched->parent() == this)
        fitContents();
    return QGroupBox::eventFilter(watched, event);
}

void TGroupBox::changeEvent(QEvent *event)
{
    // The contents rectangle and the frame follow the style, the font and the caption.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::ContentsRectChange || event->type() == QEvent::StyleChange)
        fitContents();
}

void TGroupBox::paintEvent(QPaintEvent *event)
{
    if (!coveredByABoxInside())
        QGroupBox::paintEvent(event);
}

bool TGroupBox::coveredByABoxInside() const
{
    const auto boxes = findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    return std::any_of(boxes.begin(), boxes.end(), [this](const QGroupBox *box) {
        return !box->isHidden() && box->geometry().contains(rect());
    });
}

QRect TGroupBox::insideFrameLines() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_GroupBoxFrame;
    QImage lines(size(), QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    {
        QPainter painter(&lines);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
    // Each line is met where no caption breaks it and no corner rounds it:
    // near the right end of the top and bottom lines, near the foot of the
    // side lines.
    if (lines.isNull())
        return rect();
    const auto [top, bottom] = innerEdges(lines, QPoint(std::max(0, width() - 8), 0), QPoint(0, 1));
    const auto [left, right] = innerEdges(lines, QPoint(0, std::max(0, height() - 8)), QPoint(1, 0));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect TGroupBox::roomForChildren() const
{
    QRect room = contentsRect();
    const QRect inside = insideFrameLines();
    // A pixel of the box's own colour between a child and a line, and the
    // style's spacing between rows below the top line.
    int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    if (spacing < 0)
        spacing = style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical, nullptr, this);
    if (inside.top() > 0)
        room.setTop(std::max(room.top(), inside.top() + std::max(spacing, 1)));
    if (inside.left() > 0)
        room.setLeft(std::max(room.left(), inside.left() + 1));
    if (inside.right() < width() - 1)
        room.setRight(std::min(room.right(), inside.right() - 1));
    if (inside.bottom() < height() - 1)
        room.setBottom(std::min(room.bottom(), inside.bottom() - 1));
    if (!title().isEmpty()) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        room.setTop(std::max(room.top(), caption.bottom() + 1));
    }
    return room;
}

void TGroupBox::fitContents()
{
    const QRect room = roomForChildren();
    if (layout())
        fitLayout(room);
    else
        placeChildren(room);
}

void TGroupBox::placeChildren(const QRect &room)
{
    QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // A box standing in this one's place is no child to fit.
    children.removeIf([this](const QWidget *child) { return child->geometry().contains(rect()); });
    if (children.isEmpty())
        return;
    // The children's defined first row and column: where they are now, less
    // how far they were moved before.
    int left = INT_MAX, top = INT_MAX;
    for (const QWidget *child : children) {
        left = std::min(left, child->x());
        top = std::min(top, child->y());
    }
    left -= offset_.x();
    top -= offset_.y();
    const QPoint offset(std::max(0, room.left() - left), std::max(0, room.top() - top));
    const QPoint move = offset - offset_;
    offset_ = offset;
    if (move.isNull())
        return;
    placing_ = true;
    for (QWidget *child : children)
        child->move(child->pos() + move);
    placing_ = false;
}

void TGroupBox::fitLayout(const QRect &room)
{
    QLayout *items = layout();
    if (!marginsRead_) {
        marginsRead_ = true;
        definedMargins_ = items->contentsMargins();
    }
    // The layout fills the contents rectangle; its margins keep the items
    // within the room, and no closer to the contents' edges than defined.
    const QRect contents = contentsRect();
    const QMargins clear(room.left() - contents.left(), room.top() - contents.top(), contents.right() - room.right(),
                         contents.bottom() - room.bottom());
    const QMargins margins(std::max(definedMargins_.left(), clear.left()), std::max(definedMargins_.top(), clear.top()),
                           std::max(definedMargins_.right(), clear.right()),
                           std::max(definedMargins_.bottom(), clear.bottom()));
    if (margins != items->contentsMargins())
        items->setContentsMargins(margins);

    const QMargins frame = contentsMargins();
    const int definedHeight = height() - grown_;
    const int needed = items->minimumSize().height() + frame.top() + frame.bottom();
    const int grown = std::max(0, needed - definedHeight);
    if (grown == grown_)
        return;
    const int bottom = geometry().bottom();
    grown_ = grown;
    setGeometry(x(), bottom + 1 - (definedHeight + grown), width(), definedHeight + grown);
}
