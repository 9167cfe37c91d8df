// SPDX-License-Identifier: MIT
// Keeps a widget's children at the places the window definition gives them
// while their sizes follow their captions. Each child stands at its defined
// place; a label that names a control (its buddy) keeps its right edge
// there instead, so a wider caption grows it away from the control beside
// it, not over it. Where the container leaves less room above or left of
// the children than the definition does, they all move together, just far
// enough, and none starts left of the room.
//
// The children are placed when the container is shown and whenever one of
// them changes its size after that; a subclass says how much room there is,
// which children take part and when to place.
#pragma once

#include <QHash>
#include <QObject>
#include <QRect>

class QWidget;

class DefinedPlaces : public QObject {
    Q_OBJECT
public:
    // Owned by `container`, whose direct children it places.
    explicit DefinedPlaces(QWidget *container);

    // Places the children now; after that, the container does as above.
    void place();

protected:
    QWidget *container() const { return container_; }
    // Where the children may go: the whole container unless told otherwise.
    virtual QRect room() const;
    virtual bool takesPart(const QWidget *child) const;
    // Whether a show or a child's new size places the children: always,
    // unless told otherwise.
    virtual bool placesNow() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The geometry the definition gives `child`, taken when first asked.
    QRect definedGeometry(const QWidget *child);
    QPoint placeFor(const QWidget *child, const QRect &defined) const;

    QWidget *container_;
    QHash<const QObject *, QRect> defined_;
    // True while the children are moved from here.
    bool placing_ = false;
};
