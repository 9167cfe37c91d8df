// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "AsciiDigit.h"
#include "TGroupBox.h"

#include <QEvent>

namespace {

// True when the two texts have the same length and differ only where both
// hold a digit '0' to '9', the digits whose widths digitsShareOneWidth checks.
bool differsOnlyInDigits(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(isAsciiDigit(a[i]) && isAsciiDigit(b[i])))
            return false;
    return true;
}

bool digitsShareOneWidth(const QFontMetrics &metrics)
{
    const int width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != width)
            return false;
    return true;
}

} // namespace

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setText(const QString &text)
{
    const bool sameWidth = keepsWidthForDigits_ && digitsShareOneWidth_ && differsOnlyInDigits(this->text(), text);
    QLabel::setText(text);
    if (!sameWidth)
        fitCaption();
}

void TLabel::setKeepsWidthForDigits(bool keeps)
{
    keepsWidthForDigits_ = keeps;
    if (keeps)
        digitsShareOneWidth_ = digitsShareOneWidth(fontMetrics());
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && keepsWidthForDigits_)
        digitsShareOneWidth_ = digitsShareOneWidth(fontMetrics());
    // After the label has taken the change: its size hint follows it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &TLabel::fitCaption, Qt::QueuedConnection);
}

QRect TLabel::definedGeometry() const
{
    return defined_.value_or(geometry());
}

QPoint TLabel::placeFor(const QRect &defined) const
{
    return buddy() ? QPoint(defined.right() + 1 - width(), defined.top()) : defined.topLeft();
}

void TLabel::fitCaption()
{
    if (!defined_)
        defined_ = geometry();
    // A label's size hint is never below its minimum size: without this, a
    // caption could grow the label but never shrink it.
    setMinimumSize(0, 0);
    setFixedSize(sizeHint());
    if (buddy() && !qobject_cast<const TGroupBox *>(parentWidget()))
        move(placeFor(*defined_));
}
