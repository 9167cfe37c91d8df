// SPDX-License-Identifier: MIT
// A group box that fits what the window definition puts in it to the style's
// caption and frame, so that no frame line crosses a child:
// - children placed by coordinates keep their places in the box, and move
//   together, just far enough, where the style leaves less room above or left
//   of them than the definition does;
// - a box whose children are laid out (a radio group's items) grows upwards,
//   keeping its bottom edge, where its items' least size does not fit.
#pragma once

#include <QGroupBox>
#include <QPoint>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitContents();
    void placeChildren();
    void makeRoomForLayout();

    // How far the children are now moved from their defined places.
    QPoint offset_;
    // How much taller than defined the box now is.
    int grown_ = 0;
};
