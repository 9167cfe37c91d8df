// SPDX-License-Identifier: MIT
// A number's text made to fit a cell, as a spreadsheet's general format
// does: the text is rounded, half away from zero, to as many fraction digits
// as fit (and loses its separator with the last of them), a carry reaching
// the integer digits or the exponent ("9.99999E-5" to "1E-4"). The sign, the
// integer digits and the exponent are never dropped, and a nonzero number
// never reads as zero: where its rounding would, it shows in the exponent
// form ("-0.000739" to "-7E-4"). A number that cannot fit that way shows as
// "#" marks across the cell, so that a shortened text never reads as another
// number.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// How wide texts are, for fitNumber: `widthOf` measures a text, as wide as
// its parts side by side. The characters a fit weighs alone (the narrowest
// digit, "-", "E" and the separators "." and ",") are measured once, here:
// one of these serves every fit in one font.
class NumberWidths {
public:
    explicit NumberWidths(std::function<qreal(QStringView)> widthOf);

    qreal of(QStringView text) const { return widthOf_(text); }
    qreal of(QChar c) const;
    qreal narrowestDigit() const { return narrowestDigit_; }

private:
    qreal measured(QChar c) const { return widthOf_(QStringView(&c, 1)); }

    std::function<qreal(QStringView)> widthOf_;
    qreal narrowestDigit_ = 0;
    qreal minus_ = 0;
    qreal exponent_ = 0;
    qreal point_ = 0;
    qreal comma_ = 0;
};

// `text` as it fits in `room`, measured by `widths`. A text that fits, or one
// that is not a number ("-", digits, one separator and digits, "E", "-" and
// digits), comes back unchanged.
QString fitNumber(const QString &text, qreal room, const NumberWidths &widths);
// The same for a text already measured `width` wide, written into `fitted`
// (in the room it has, where it shares it with nothing); returns the fitted
// text's width as `widths` gives it.
qreal fitMeasured(const QString &text, qreal width, qreal room, const NumberWidths &widths, QString *fitted);
// The same, measured by `widthOf` for this fit alone.
QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf);
