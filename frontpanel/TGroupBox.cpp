// SPDX-License-Identifier: MIT
#include "TGroupBox.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>
#include <climits>

bool TGroupBox::event(QEvent *event)
{
    // Polished once the box has the style it is shown with.
    const bool handled = QGroupBox::event(event);
    if (event->type() == QEvent::Polish)
        fitContents();
    return handled;
}

void TGroupBox::changeEvent(QEvent *event)
{
    // The contents rectangle follows the style, the font and the caption.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::ContentsRectChange)
        fitContents();
}

void TGroupBox::fitContents()
{
    if (layout())
        makeRoomForLayout();
    else
        placeChildren();
}

void TGroupBox::placeChildren()
{
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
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
    const QRect room = contentsRect();
    const QPoint offset(std::max(0, room.left() - left), std::max(0, room.top() - top));
    const QPoint move = offset - offset_;
    offset_ = offset;
    if (move.isNull())
        return;
    for (QWidget *child : children)
        child->move(child->pos() + move);
}

void TGroupBox::makeRoomForLayout()
{
    const QMargins frame = contentsMargins();
    const int definedHeight = height() - grown_;
    const int needed = layout()->minimumSize().height() + frame.top() + frame.bottom();
    const int grown = std::max(0, needed - definedHeight);
    if (grown == grown_)
        return;
    const int bottom = geometry().bottom();
    grown_ = grown;
    setGeometry(x(), bottom + 1 - (definedHeight + grown), width(), definedHeight + grown);
}
