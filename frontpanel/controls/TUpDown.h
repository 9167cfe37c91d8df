// SPDX-License-Identifier: MIT
// A spinner of two arrow buttons attached to a line edit. Each step writes
// the new position into the edit as decimal text, so the edit's text-changed
// signal fires just as it does for typing.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap)
public:
    explicit TUpDown(QWidget *parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    int increment() const { return increment_; }
    bool wrap() const { return wrap_; }
    void setMinimum(int value) { minimum_ = value; }
    void setMaximum(int value) { maximum_ = value; }
    // Sets the position without writing the edit.
    void setPosition(int value) { position_ = value; }
    void setIncrement(int value) { increment_ = value; }
    void setWrap(bool value) { wrap_ = value; }

    // Attaches the spinner to `edit`, which then knows it (attachedTo):
    // what assistive technologies see of the edit is made anew.
    void setAssociate(QLineEdit *edit);
    QLineEdit *associate() const { return associate_; }
    // The spinner attached to `edit`, if any.
    static TUpDown *attachedTo(const QLineEdit *edit);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

public Q_SLOTS:
    // One step up (+1) or down (-1), as an arrow click does.
    void step(int direction);
    // Moves to `position` where it lies in the range, as steps would: the
    // edit gets the new position, and assistive technologies are told it.
    void moveTo(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void takePositionFromText();
    // Takes `position`, writes it into the edit and tells assistive technologies.
    void writePosition(int position);

    QToolButton *up_;
    QToolButton *down_;
    QLineEdit *associate_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
};
