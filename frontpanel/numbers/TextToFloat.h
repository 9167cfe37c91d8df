// SPDX-License-Identifier: MIT
// Text to number, strictly: optional blanks, an optional sign, digits with at
// most one decimal separator, an optional exponent, optional blanks.
#pragma once

#include <QString>

#include <optional>

// The number, or nothing when the text is not one (or is out of range).
std::optional<long double> parseFloat(const QString &text, const QString &decimalSeparator);

// The number; throws ConversionError "'<text>' is not a valid floating point value".
long double textToFloat(const QString &text, const QString &decimalSeparator);
