// SPDX-License-Identifier: MIT
#include "RightAnchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

RightAnchors::RightAnchors(QWidget *parent, int definedWidth)
    : QObject(parent), parent_(parent), definedWidth_(definedWidth)
{
    parent_->installEventFilter(this);
}

void RightAnchors::moveWithRightEdge(QWidget *control)
{
    add(control, false);
}

void RightAnchors::stretchWithRightEdge(QWidget *control)
{
    add(control, true);
}

void RightAnchors::add(QWidget *control, bool stretch)
{
    anchors_.append({control, control->geometry(), stretch});
    place(anchors_.back(), parent_->width());
}

void RightAnchors::place(const Anchor &anchor, int parentWidth) const
{
    const int grow = parentWidth - definedWidth_;
    QRect r = anchor.defined;
    if (anchor.stretch)
        r.setWidth(std::max(0, r.width() + grow));
    else
        r.moveLeft(r.left() + grow);
    anchor.control->setGeometry(r);
}

bool RightAnchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent_ && event->type() == QEvent::Resize)
        for (const Anchor &anchor : std::as_const(anchors_))
            place(anchor, parent_->width());
    return QObject::eventFilter(watched, event);
}
