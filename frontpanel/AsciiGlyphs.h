// The printable ASCII glyphs of one font, without antialiasing, on whole
// pixels, looked up once: a text made of them is drawn as one glyph run, or
// copied glyph by glyph into an image, with no shaping or layout. For the
// texts that change at every frame.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QPointF>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <vector>

class AsciiGlyphs {
public:
    // Takes `font`; false when it cannot be drawn this way. Cheap when the
    // font is the one already taken.
    bool prepare(const QFont &font);

    // The glyphs of `text` that fit whole in `width`, with their places on a
    // baseline from 0, added to `glyphs` and `positions`; their advance in
    // all goes to `advance`. False, with nothing added, when a character is
    // not printable ASCII or not in the font.
    bool append(QStringView text, qreal width, QList<quint32> &glyphs, QList<QPointF> &positions,
                qreal *advance = nullptr) const;

    // One run of the glyphs and positions made by append().
    QGlyphRun run(const QList<quint32> &glyphs, const QList<QPointF> &positions) const;

    // Draws the glyphs of `text` that fit whole in `image`'s width, from its
    // left edge, on the line whose top is `lineTop`, in `ink`: the pixels a
    // run drawn at baseline `lineTop` + ascent() would give. False, with
    // `image` unchanged, where append() would be false or where the font's
    // glyphs are not plain two-tone pixels.
    bool draw(QStringView text, QImage &image, int lineTop, QRgb ink) const;

    qreal ascent() const { return raw_.ascent(); }
    qreal height() const { return raw_.ascent() + raw_.descent(); }

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        // Its pixels, from the pen position on the top of the line, and the
        // box around them.
        std::vector<QPoint> ink;
        QRect box;
    };
    void drawMask(Glyph &glyph);

    QFont font_;
    QRawFont raw_;
    std::array<Glyph, 128> ascii_{};
    bool prepared_ = false;
    bool twoTone_ = true;
};
