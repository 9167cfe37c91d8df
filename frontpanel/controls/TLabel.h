// SPDX-License-Identifier: MIT
// A label that takes its caption's size whenever its text, font or style
// changes. Where it then stands is its container's to say (DefinedPlaces):
// it keeps the geometry the definition gave it for that.
//
// A label that keeps its width for digits is not sized again for a caption
// that differs from the last only in digits, where the font's digits share
// one width: most captions of a counting label do. Every label's size is
// fixed between captions, so a caption that keeps its width does not ask
// the parent to lay out again. Such a label's caption, which changes at
// every frame, is painted as a glyph run where that leaves the pixels the
// label's own text layout would (see glyphRunWidth()), its glyphs
// copied from the pixels they left before (see GlyphTiles.h).
#pragma once

#include "AsciiGlyphs.h"
#include "GlyphTiles.h"

#include <QLabel>
#include <QRect>

#include <optional>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool keepsWidthForDigits READ keepsWidthForDigits WRITE setKeepsWidthForDigits)
public:
    explicit TLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText, which the window definition's code calls on a TLabel.
    void setText(const QString &text);

    bool keepsWidthForDigits() const { return keepsWidthForDigits_; }
    void setKeepsWidthForDigits(bool keeps);

    // The geometry the label had when it first fitted a caption: the
    // window definition's.
    QRect definedGeometry() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitCaption();
    // A one-line plain caption of printable ASCII that fits, in a label with
    // no frame, margin, indent, buddy, selection or style sheet, enabled,
    // left to right, at the left and centred from top to bottom, on a
    // screen of one device pixel a pixel: where QLabel lays out one line
    // and the style puts it down in the palette's colour for the label.
    // The caption's width where it paints so; none where it does not.
    std::optional<qreal> glyphRunWidth();

    std::optional<QRect> defined_;
    bool keepsWidthForDigits_ = false;
    bool digitsShareOneWidth_ = false;
    AsciiGlyphs glyphs_;
    GlyphTiles tiles_; // the caption's glyphs, copied from where they were drawn before
};
