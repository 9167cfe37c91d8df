// SPDX-License-Identifier: MIT
#include "TUpDown.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

TUpDown::TUpDown(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // An arrow shows no text: a screen reader says these names.
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    for (QToolButton *button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

namespace {

constexpr char kSpinnerProperty[] = "spinner";

// An interface made for `edit` before its spinner changed has the wrong
// role and interfaces: the next query makes one from the factory again.
// Qt makes an edit's interface as soon as the edit reports a change, with
// or without an assistive technology, so there is usually one to forget.
void forgetAccessibleInterface(QLineEdit *edit)
{
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(edit))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace

void TUpDown::setAssociate(QLineEdit *edit)
{
    if (associate_) {
        associate_->removeEventFilter(this);
        associate_->setProperty(kSpinnerProperty, QVariant());
        forgetAccessibleInterface(associate_);
    }
    associate_ = edit;
    if (associate_) {
        associate_->installEventFilter(this);
        associate_->setProperty(kSpinnerProperty, QVariant::fromValue(QPointer<TUpDown>(this)));
        forgetAccessibleInterface(associate_);
    }
}

void TUpDown::takePositionFromText()
{
    if (!associate_)
        return;
    bool ok = false;
    const int typed = associate_->text().trimmed().toInt(&ok);
    if (ok && typed >= minimum_ && typed <= maximum_)
        position_ = typed;
}

TUpDown *TUpDown::attachedTo(const QLineEdit *edit)
{
    return edit ? edit->property(kSpinnerProperty).value<QPointer<TUpDown>>().data() : nullptr;
}

void TUpDown::step(int direction)
{
    takePositionFromText();
    int next = position_ + direction * increment_;
    if (next > maximum_)
        next = wrap_ ? minimum_ : maximum_;
    else if (next < minimum_)
        next = wrap_ ? maximum_ : minimum_;
    if (next != position_)
        writePosition(next);
}

void TUpDown::moveTo(int position)
{
    takePositionFromText();
    if (position != position_ && position >= minimum_ && position <= maximum_)
        writePosition(position);
}

void TUpDown::writePosition(int position)
{
    position_ = position;
    if (!associate_)
        return;
    associate_->setText(QString::number(position_));
    // The edit's own text event reads as an edit, which screen readers do
    // not speak: a step is a spin button's new value, and is told so.
    QAccessibleValueChangeEvent event(associate_, position_);
    QAccessible::updateAccessibility(&event);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
