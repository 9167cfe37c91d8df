// SPDX-License-Identifier: MIT
// A number's text made to fit a cell, as a spreadsheet's general format
// does: the fraction loses digits from its end (and its separator once no
// digit is left after it); the sign, the integer digits and the exponent are
// never dropped. A number that cannot fit that way shows as "#" marks across
// the cell, so that a shortened text never reads as another number.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// `text` as it fits in `room`, measured by `widthOf` (a text as wide as its
// parts side by side). A text that fits, or one
// that is not a number ("-", digits, one separator and digits, "E", "-" and
// digits), comes back unchanged.
QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf);
