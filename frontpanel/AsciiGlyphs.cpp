#include "AsciiGlyphs.h"

bool AsciiGlyphs::prepare(const QFont &font)
{
    if (prepared_ && font == font_)
        return raw_.isValid();
    prepared_ = true;
    font_ = font;
    ascii_ = {};
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    raw_ = QRawFont::fromFont(crisp);
    if (!raw_.isValid())
        return false;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(c)));
        const quint32 glyph = indexes.size() == 1 ? indexes.front() : 0;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(QList<quint32>{glyph});
        ascii_[c] = {glyph, advances.isEmpty() ? 0 : advances.front().x()};
    }
    return true;
}

bool AsciiGlyphs::append(QStringView text, qreal width, QList<quint32> &glyphs, QList<QPointF> &positions,
                         qreal *advance) const
{
    const qsizetype start = glyphs.size();
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph glyph = c.unicode() < ascii_.size() ? ascii_[c.unicode()] : Glyph{};
        if (glyph.index == 0) { // not printable ASCII, or not in this font
            glyphs.resize(start);
            positions.resize(start);
            return false;
        }
        if (x + glyph.advance > width)
            break;
        glyphs.append(glyph.index);
        positions.append(QPointF(x, 0));
        x += glyph.advance;
    }
    if (advance)
        *advance = x;
    return true;
}

QGlyphRun AsciiGlyphs::run(const QList<quint32> &glyphs, const QList<QPointF> &positions) const
{
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}
