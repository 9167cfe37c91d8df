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

// `text` as it fits in `room`, measured by `widthOf` (a text as wide as its
// parts side by side). A text that fits, or one
// that is not a number ("-", digits, one separator and digits, "E", "-" and
// digits), comes back unchanged.
QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf);
