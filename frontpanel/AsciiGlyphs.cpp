/*
 * Turns printable ASCII text into glyph indexes and pen positions by table lookup, and can also
 * stamp such text straight into an image. prepare() fills the table for one font and has to
 * succeed before the rest is used. From there append() collects glyphs that run() wraps for a
 * painter, while draw() copies the pixels that drawMask() recorded for each glyph. Both refuse a
 * text with a character the table lacks, so that the caller can draw it another way.
 */
#include "AsciiGlyphs.h"

#include <QPainter>

#include <cmath>

bool AsciiGlyphs::prepare(const QFont &font)
{
    if (prepared_ && font == font_)
        return raw_.isValid();
    // Set before the font is tried, so one that fails is remembered too and not loaded again at
    // each call.
    prepared_ = true;
    font_ = font;
    ascii_ = {};
    twoTone_ = true;
    QFont crisp = font;
    // Without antialiasing a glyph's pixels are normally fully covered or empty, which is what
    // draw() needs.
    crisp.setStyleStrategy(QFont::NoAntialias);
    raw_ = QRawFont::fromFont(crisp);
    if (!raw_.isValid())
        return false;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(c)));
        // Index 0 is the font's missing glyph and serves throughout as the mark for "cannot be
        // drawn here".
        const quint32 index = indexes.size() == 1 ? indexes.front() : 0;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(QList<quint32>{index});
        Glyph &glyph = ascii_[c];
        glyph.index = index;
        glyph.advance = advances.isEmpty() ? 0 : advances.front().x();
        if (index != 0)
            drawMask(glyph);
    }
    return true;
}

// The glyph drawn as a run on its own; the pixels it covers are kept.
void AsciiGlyphs::drawMask(Glyph &glyph)
{
    const int advance = static_cast<int>(std::ceil(glyph.advance));
    // The margin leaves space for ink outside the glyph's advance or line. With a height of 13 and
    // an advance of 7 it is 20, and the canvas is 47 by 53.
    const int pad = static_cast<int>(std::ceil(height())) + advance;
    QImage canvas(2 * pad + advance, 2 * pad + static_cast<int>(std::ceil(height())),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The painter's scope closes before the pixels are read.
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(pad, pad + ascent()), run({glyph.index}, {QPointF(0, 0)}));
    }
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (const int alpha = qAlpha(line[x]); alpha != 0) {
                // Kept relative to the pen's x and the top of the line, so negative coordinates
                // are possible.
                glyph.ink.push_back(QPoint(x - pad, y - pad));
                glyph.box |= QRect(x - pad, y - pad, 1, 1);
                // A single partly covered pixel in one glyph turns draw() off for the whole font.
                twoTone_ = twoTone_ && alpha == 255;
            }
    }
}

// Adds to the end of both lists and stops before the first glyph that would pass the width: at 7
// each in a width of 20, glyphs go at 0 and 7, as a third would reach 21. On failure both lists
// return to their former length and advance is not written.
bool AsciiGlyphs::append(QStringView text, qreal width, QList<quint32> &glyphs, QList<QPointF> &positions,
                         qreal *advance) const
{
    const qsizetype start = glyphs.size();
    qreal x = 0;
    for (const QChar c : text) {
        // Characters past the table fall on entry 0, a control character whose index stays 0.
        const Glyph &glyph = ascii_[c.unicode() < ascii_.size() ? c.unicode() : 0];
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

bool AsciiGlyphs::draw(QStringView text, QImage &image, int lineTop, QRgb ink) const
{
    if (!twoTone_)
        return false;
    // The whole text is checked before any pixel is written, so a false return leaves the image
    // untouched.
    for (const QChar c : text)
        if (c.unicode() >= ascii_.size() || ascii_[c.unicode()].index == 0)
            return false;
    const QRect bounds = image.rect();
    // The image must hold 32-bit pixels, since the ink is stored as it is, without blending or
    // conversion.
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph &glyph = ascii_[c.unicode()];
        if (x + glyph.advance > image.width())
            break;
        // The pixel where the painter puts a glyph of a run: its pen
        // position rounded down.
        const QPoint pen(qFloor(x), lineTop);
        // A glyph lying wholly within the image needs no test for each dot.
        const bool inside = bounds.contains(glyph.box.translated(pen));
        for (const QPoint &dot : glyph.ink) {
            const QPoint at = pen + dot;
            if (inside || bounds.contains(at))
                pixels[at.y() * stride + at.x()] = ink;
        }
        x += glyph.advance;
    }
    return true;
}
