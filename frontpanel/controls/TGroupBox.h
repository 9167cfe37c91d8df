// SPDX-License-Identifier: MIT
// A group box that fits what the window definition puts in it to the frame
// and caption its style paints, so that no frame line touches a child and
// no child covers the caption. The first row keeps the style's layout
// spacing below the top line.
// - Children placed by coordinates keep their defined places within the
//   room the frame leaves (DefinedPlaces): they move together, just far
//   enough, where the style leaves less room above or left of them than the
//   definition does.
// - Laid-out children (a radio group's items) get the layout margins that
//   keep them clear of the lines; the box grows upwards, keeping its bottom
//   edge, where they do not fit.
// - A box wholly covered by a group box inside it (one that stands in its
//   place) paints nothing of its own, so the page shows the inner box as if
//   it stood there alone.
#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QRect>

#include <optional>

class DefinedPlaces;

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr);

    // Hides QGroupBox::setTitle, which the window definition's code calls on
    // a TGroupBox: the caption's room is the children's to keep clear of.
    void setTitle(const QString &title);

    // The part of the box that children may take: inside the contents
    // rectangle, clear of the caption, at least a pixel inside each frame
    // line and the layout spacing below the top one.
    QRect roomForChildren() const;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitContents();
    void fitLayout(const QRect &room);
    bool coveredByABoxInside() const;
    // The rectangle inside the frame lines the style paints for this box;
    // an edge where it paints no line is left at the box's edge.
    QRect insideFrameLines() const;
    // How far in from each edge the inside of its line lies; 0 where none.
    QMargins frameInsets() const;
    QRect measureRoom() const;

    // Places the children that have defined coordinates.
    DefinedPlaces *places_;
    // How much taller than defined the box now is.
    int grown_ = 0;
    // The layout margins the definition gives, once read.
    QMargins definedMargins_;
    bool marginsRead_ = false;
    // How deep fitLayout() has called itself for a grown box.
    int regrowths_ = 0;
    // The room last measured, until what it depends on changes.
    mutable std::optional<QRect> room_;
};
