// SPDX-License-Identifier: MIT
// The general number format: 15 significant digits, trailing zeros dropped,
// plain notation for 0.0001 <= |value| < 1E15 and scientific ("1.234E-5")
// otherwise.
#pragma once

#include <QString>

// Longest text formatGeneral writes, sign and exponent included.
inline constexpr int kGeneralFormatMaxLength = 24;

// Writes `value` with "." as the decimal separator into `out`, which holds at
// least kGeneralFormatMaxLength characters; returns the length written.
int formatGeneral(double value, char *out);

// `value` with the given decimal separator.
QString formatGeneral(double value, const QString &decimalSeparator);
