// SPDX-License-Identifier: MIT
#include "AsciiGlyphs.h"

#include <QFontMetricsF>

bool AsciiGlyphs::prepare(const QFont &font, qreal devicePixelRatio)
{
    if (prepared_ && devicePixelRatio == devicePixelRatio_ && font == font_)
        return raw_.isValid();
    prepared_ = true;
    ++generation_;
    font_ = font;
    devicePixelRatio_ = devicePixelRatio;
    ascii_ = {};
    raw_ = QRawFont::fromFont(font);
    if (!raw_.isValid())
        return false;
    const QFontMetricsF laidOut(font);
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(c)));
        const quint32 index = indexes.size() == 1 ? indexes.front() : 0;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(QList<quint32>{index});
        const qreal advance = advances.isEmpty() ? 0 : advances.front().x();
        if (advance == laidOut.horizontalAdvance(QChar(c)))
            ascii_[c] = {index, advance};
    }
    run_.setRawFont(raw_);
    return true;
}

qreal AsciiGlyphs::widthOf(QStringView text) const
{
    qreal width = 0;
    for (const QChar c : text) {
        const Glyph &glyph = ascii_[c.unicode() < ascii_.size() ? c.unicode() : 0];
        if (glyph.index == 0) // not printable ASCII, not in this font, or laid out otherwise
            return -1;
        width += glyph.advance;
    }
    return width;
}

const QGlyphRun &AsciiGlyphs::run(QStringView text)
{
    // The run lets go of the lists first, so that they are filled again in
    // the room they have, with no allocation, and written in place.
    run_.setGlyphIndexes({});
    run_.setPositions({});
    indexes_.resize(text.size());
    positions_.resize(text.size());
    quint32 *index = indexes_.data();
    QPointF *position = positions_.data();
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph &glyph = ascii_[c.unicode() < ascii_.size() ? c.unicode() : 0];
        if (glyph.index == 0) {
            indexes_.clear();
            positions_.clear();
            break;
        }
        *index++ = glyph.index;
        *position++ = QPointF(x, 0);
        x += glyph.advance;
    }
    run_.setGlyphIndexes(indexes_);
    run_.setPositions(positions_);
    return run_;
}
