// SPDX-License-Identifier: MIT
#include "DefinedPlaces.h"

#include "TLabel.h"

#include <QChildEvent>
#include <QEvent>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <climits>

DefinedPlaces::DefinedPlaces(QWidget *container) : QObject(container), container_(container)
{
    container->installEventFilter(this);
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

QRect DefinedPlaces::room() const
{
    return container_->rect();
}

bool DefinedPlaces::takesPart(const QWidget *) const
{
    return true;
}

bool DefinedPlaces::placesNow() const
{
    return true;
}

bool DefinedPlaces::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container_) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
            break;
        case QEvent::ChildRemoved:
            defined_.remove(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Show: // the definition is all in place
            if (placesNow())
                place();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Resize && !placing_ && watched->parent() == container_ && placesNow()) {
        place();
    }
    return QObject::eventFilter(watched, event);
}

QRect DefinedPlaces::definedGeometry(const QWidget *child)
{
    auto known = defined_.find(child);
    if (known == defined_.end()) {
        // A label has taken its caption's size before it is placed.
        const auto *label = qobject_cast<const TLabel *>(child);
        known = defined_.insert(child, label ? label->definedGeometry() : child->geometry());
    }
    return *known;
}

QPoint DefinedPlaces::placeFor(const QWidget *child, const QRect &defined) const
{
    const auto *label = qobject_cast<const QLabel *>(child);
    return label && label->buddy() ? QPoint(defined.right() + 1 - child->width(), defined.top()) : defined.topLeft();
}

void DefinedPlaces::place()
{
    QList<QWidget *> children = container_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([this](const QWidget *child) { return !takesPart(child); });
    if (children.isEmpty())
        return;
    const QRect room = this->room();
    // The children move as one, by what the defined first row and column
    // lack of the room: whatever size the labels' captions give them.
    QList<QPoint> places;
    int left = INT_MAX, top = INT_MAX;
    for (const QWidget *child : children) {
        const QRect defined = definedGeometry(child);
        places.append(placeFor(child, defined));
        left = std::min(left, defined.left());
        top = std::min(top, defined.top());
    }
    const QPoint offset(std::max(0, room.left() - left), std::max(0, room.top() - top));
    placing_ = true;
    for (qsizetype i = 0; i < children.size(); ++i) {
        QPoint place = places[i] + offset;
        place.setX(std::max(place.x(), room.left()));
        if (children[i]->pos() != place)
            children[i]->move(place);
    }
    placing_ = false;
}
