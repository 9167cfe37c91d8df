// SPDX-License-Identifier: MIT
#include "TextToFloat.h"

#include "AsciiDigit.h"
#include "DecimalToExtended.h"
#include "PanelErrors.h"

#include <algorithm>
#include <string>

namespace {

} // namespace

std::optional<long double> parseFloat(const QString &text, const QString &decimalSeparator)
{
    // The number is read as its digits, without the separator, and the power
    // of ten they are scaled by.
    std::string digits;
    long long exponent = 0;
    bool negative = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool separatorSeen = false;
    while (i < n) {
        if (isAsciiDigit(text[i])) {
            digits += static_cast<char>(text[i].unicode());
            exponent -= separatorSeen;
            ++i;
        } else if (!separatorSeen && !decimalSeparator.isEmpty() && QStringView(text).mid(i).startsWith(decimalSeparator)) {
            separatorSeen = true;
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (digits.empty())
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            exponentNegative = text[i++] == QLatin1Char('-');
        // Past a billion the exponent's value no longer matters: it is held there.
        long long written = 0;
        int exponentDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            written = std::min(written * 10 + (text[i++].unicode() - '0'), 1000000000LL);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        exponent += exponentNegative ? -written : written;
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;
    return decimalToExtended(negative, digits, exponent);
}

long double textToFloat(const QString &text, const QString &decimalSeparator)
{
    if (const auto value = parseFloat(text, decimalSeparator))
        return *value;
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}
