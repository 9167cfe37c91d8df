#include "AsciiGlyphs.h"

#include <QPainter>

#include <cmath>

bool AsciiGlyphs::prepare(const QFont &font)
{
    if (prepared_ && font == font_)
        return raw_.isValid();
    prepared_ = true;
    font_ = font;
    ascii_ = {};
    twoTone_ = true;
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    raw_ = QRawFont::fromFont(crisp);
    if (!raw_.isValid())
        return false;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(c)));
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

// The glyph drawn as a run on its own, its pixels kept as an alpha mask.
void AsciiGlyphs::drawMask(Glyph &glyph)
{
    const int advance = static_cast<int>(std::ceil(glyph.advance));
    const int pad = static_cast<int>(std::ceil(height())) + advance;
    QImage canvas(2 * pad + advance, 2 * pad + static_cast<int>(std::ceil(height())),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(pad, pad + ascent()), run({glyph.index}, {QPointF(0, 0)}));
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (const int alpha = qAlpha(line[x]); alpha != 0) {
                ink |= QRect(x, y, 1, 1);
                twoTone_ = twoTone_ && alpha == 255;
            }
    }
    if (ink.isEmpty())
        return;
    glyph.mask = canvas.copy(ink).convertToFormat(QImage::Format_Alpha8);
    glyph.offset = ink.topLeft() - QPoint(pad, pad);
}

bool AsciiGlyphs::append(QStringView text, qreal width, QList<quint32> &glyphs, QList<QPointF> &positions,
                         qreal *advance) const
{
    const qsizetype start = glyphs.size();
    qreal x = 0;
    for (const QChar c : text) {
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
    for (const QChar c : text)
        if (c.unicode() >= ascii_.size() || ascii_[c.unicode()].index == 0)
            return false;
    const QRect bounds = image.rect();
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph &glyph = ascii_[c.unicode()];
        if (x + glyph.advance > image.width())
            break;
        // The pixel where the painter puts a glyph of a run: its pen
        // position rounded down.
        const QPoint at = QPoint(qFloor(x), lineTop) + glyph.offset;
        const QRect area = QRect(at, glyph.mask.size()).intersected(bounds);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar *alpha = glyph.mask.constScanLine(y - at.y());
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int px = area.left(); px <= area.right(); ++px)
                if (alpha[px - at.x()] != 0)
                    line[px] = ink;
        }
        x += glyph.advance;
    }
    return true;
}
