// SPDX-License-Identifier: MIT
// The printable ASCII glyphs of one font, looked up once: a text made of
// them is measured and drawn as one glyph run, with no shaping or layout.
// For the texts that change at every frame. A glyph whose advance differs
// from the one text layout gives it is left out, so that a text drawn
// here lands where the layout would put it.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStringView>

#include <array>

class AsciiGlyphs {
public:
    // Takes `font` for a device of `devicePixelRatio`; false when it cannot
    // be drawn this way. Cheap when both are the ones already taken.
    bool prepare(const QFont &font, qreal devicePixelRatio);
    // Changes each time prepare() takes another font or ratio, so that what
    // is worked out from the glyphs can tell when to be worked out again.
    int generation() const { return generation_; }

    // The advance of `text`; negative when a character is not printable
    // ASCII or not in the font.
    qreal widthOf(QStringView text) const;

    // The glyph run of `text` on a baseline from 0; empty where widthOf()
    // is negative.
    const QGlyphRun &run(QStringView text);

    qreal ascent() const { return raw_.ascent(); }
    qreal descent() const { return raw_.descent(); }

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    QFont font_;
    qreal devicePixelRatio_ = 0;
    QRawFont raw_;
    std::array<Glyph, 128> ascii_{};
    bool prepared_ = false;
    int generation_ = 0;
    QGlyphRun run_;
    QList<quint32> indexes_; // run_'s, kept for their room
    QList<QPointF> positions_;
};
