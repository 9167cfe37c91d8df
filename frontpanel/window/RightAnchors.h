// SPDX-License-Identifier: MIT
// Keeps controls at their designed distance from their parent's right edge
// as the parent is resized; stretched controls keep their left edge too.
#pragma once

#include <QObject>
#include <QRect>
#include <QVector>

class QWidget;

class RightAnchors : public QObject {
    Q_OBJECT
public:
    // `designWidth` is the parent's width that the controls' geometry was drawn for.
    RightAnchors(QWidget *parent, int designWidth);

    void moveWithRightEdge(QWidget *control);
    void stretchWithRightEdge(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchor {
        QWidget *control;
        QRect designed;
        bool stretch;
    };
    void add(QWidget *control, bool stretch);
    void place(const Anchor &anchor, int parentWidth) const;

    QWidget *parent_;
    int designWidth_;
    QVector<Anchor> anchors_;
};
