#include "TextToFloat.h"

#include "PanelErrors.h"

#include <charconv>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<long double> parseFloat(const QString &text, const QString &decimalSeparator)
{
    // Rewrites the accepted text in the "C" locale's form for from_chars.
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    while (i < n) {
        if (isDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            ++digits;
            ++i;
        } else if (!separatorSeen && !decimalSeparator.isEmpty() && QStringView(text).mid(i).startsWith(decimalSeparator)) {
            number += '.';
            separatorSeen = true;
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        number += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            number += static_cast<char>(text[i++].unicode());
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            number += static_cast<char>(text[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;

    long double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return std::nullopt;
    return value;
}

long double textToFloat(const QString &text, const QString &decimalSeparator)
{
    if (const auto value = parseFloat(text, decimalSeparator))
        return *value;
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}
