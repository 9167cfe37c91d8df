// The printable ASCII glyphs of one font, looked up once: a text made of
// them is measured and drawn as one glyph run, with no shaping or layout.
// For the texts that change at every frame.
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
    // Takes `font`; false when it cannot be drawn this way. Cheap when the
    // font is the one already taken.
    bool prepare(const QFont &font);

    // The advance of `text`; negative when a character is not printable
    // ASCII or not in the font.
    qreal widthOf(QStringView text) const;

    // The glyph run of `text` on a baseline from 0; empty where widthOf()
    // is negative.
    const QGlyphRun &run(QStringView text);

    qreal ascent() const { return raw_.ascent(); }
    // The height of a line of text, as text layout rounds it.
    int lineHeight() const;

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    QFont font_;
    QRawFont raw_;
    std::array<Glyph, 128> ascii_{};
    bool prepared_ = false;
    QGlyphRun run_;
};
