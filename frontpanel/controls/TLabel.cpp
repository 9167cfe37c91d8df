// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "AsciiDigit.h"
#include "ItemViewLook.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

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

void TLabel::fitCaption()
{
    if (!defined_)
        defined_ = geometry();
    // A label's size hint is never below its minimum size: without this, a
    // caption could grow the label but never shrink it.
    setMinimumSize(0, 0);
    setFixedSize(sizeHint());
}

std::optional<qreal> TLabel::glyphRunWidth()
{
    const QString caption = text();
    if (!keepsWidthForDigits_ || caption.isEmpty() || textFormat() != Qt::PlainText || wordWrap() || buddy() ||
        frameWidth() != 0 || margin() != 0 || indent() > 0 || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) ||
        layoutDirection() != Qt::LeftToRight || !isEnabled() || devicePixelRatioF() != 1.0 ||
        (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) != Qt::NoTextInteraction ||
        ItemViewLook::styleSheetApplies(this) || caption.contains(QLatin1Char('&')) || !glyphs_.prepare(font(), 1.0))
        return std::nullopt;
    const qreal width = glyphs_.widthOf(caption);
    if (width < 0 || width > contentsRect().width())
        return std::nullopt;
    return width;
}

void TLabel::paintEvent(QPaintEvent *event)
{
    const std::optional<qreal> width = glyphRunWidth();
    if (!width) {
        QLabel::paintEvent(event);
        return;
    }
    // Where QLabel's one line goes: at the left of the contents, its
    // ascent and descent centred from top to bottom.
    const QString caption = text();
    const QRect contents = contentsRect();
    const qreal top = contents.y() + (contents.height() - (glyphs_.ascent() + glyphs_.descent())) / 2;
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), 0));
    const int lineTop = static_cast<int>(std::floor(top));
    const int lineBottom = static_cast<int>(std::ceil(top + glyphs_.ascent() + glyphs_.descent()));
    tiles_.draw(&painter, QPointF(contents.x(), top + glyphs_.ascent()), glyphs_.run(caption), *width, lineTop,
                lineBottom - lineTop);
}
