/*
 * Paints a simple one-line caption as a glyph run from a prepared font table and hands everything
 * else to QLabel. The paint event tries the label's settings, then the font, then the characters,
 * and falls back at the first that does not suit, before anything has been drawn.
 */
#include "PlainTextLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <cmath>
#include <limits>

bool PlainTextLabel::drawnAsQLabelDraws() const
{
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const Qt::TextInteractionFlags selectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    // An indent left at QLabel's default of -1 passes; only a positive one counts.
    return !plain || !isEnabled() || wordWrap() || margin() != 0 || indent() > 0 || frameWidth() != 0 || buddy() ||
           (textInteractionFlags() & selectable) || text().isEmpty();
}

void PlainTextLabel::paintEvent(QPaintEvent *event)
{
    if (drawnAsQLabelDraws() || !glyphs_.prepare(font())) {
        QLabel::paintEvent(event);
        return;
    }
    // append() adds to what the lists hold, so the last caption's glyphs must go first.
    runGlyphs_.clear();
    runPositions_.clear();
    qreal advance = 0;
    if (!glyphs_.append(text(), std::numeric_limits<qreal>::max(), runGlyphs_, runPositions_, &advance)) {
        QLabel::paintEvent(event);
        return;
    }
    // Where the style puts a line of item text: aligned in the contents as
    // the label says, centred from top to bottom for a centred label.
    const QRect box = QStyle::alignedRect(layoutDirection(), alignment(),
                                          QSize(static_cast<int>(std::ceil(advance)), static_cast<int>(glyphs_.height())),
                                          contentsRect());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // The run's positions start at 0 on the baseline, hence the ascent added to the box's top.
    painter.drawGlyphRun(QPointF(box.left(), box.top() + glyphs_.ascent()), glyphs_.run(runGlyphs_, runPositions_));
}
