// SPDX-License-Identifier: MIT
// Keeps controls at their defined distance from their parent's right edge
// as the parent is resized; stretched controls keep their left edge too.
#pragma once

#include <QObject>
#include <QRect>
#include <QVector>

class QWidget;

class RightAnchors : public QObject {
    Q_OBJECT
public:
    // `definedWidth` is the parent's width that the window definition gives the controls' geometry for.
    RightAnchors(QWidget *parent, int definedWidth);

    void moveWithRightEdge(QWidget *control);
    void stretchWithRightEdge(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchor {
        QWidget *control;
        QRect defined;
        bool stretch;
    };
    void add(QWidget *control, bool stretch);
    void place(const Anchor &anchor, int parentWidth) const;

    QWidget *parent_;
    int definedWidth_;
    QVector<Anchor> anchors_;
};
