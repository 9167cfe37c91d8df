// SPDX-License-Identifier: MIT
#include "GeneralFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kDigits = 15;

int copyText(char *out, const char *text)
{
    const auto n = std::strlen(text);
    std::memcpy(out, text, n);
    return static_cast<int>(n);
}

// Writes |exponent| in decimal; returns the length.
int writeExponent(char *out, int exponent)
{
    char digits[4];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

} // namespace

int formatGeneral(double value, char *out)
{
    if (std::isnan(value))
        return copyText(out, "NAN");
    if (std::isinf(value))
        return copyText(out, value < 0 ? "-INF" : "INF");
    if (value == 0.0)
        return copyText(out, "0");

    // "d.dddddddddddddde-XXX": the value rounded to 15 significant digits.
    char sci[32];
    const auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific,
                                      kDigits - 1);
    char digits[kDigits];
    digits[0] = sci[0];
    std::memcpy(digits + 1, sci + 2, kDigits - 1);
    int n = kDigits;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    int exponent = 0; // of the form d.ddd x 10^exponent
    std::from_chars(sci + kDigits + 3, result.ptr, exponent);
    if (sci[kDigits + 2] == '-')
        exponent = -exponent;

    char *p = out;
    if (value < 0)
        *p++ = '-';
    const int e = exponent + 1; // of the form 0.ddd x 10^e
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            *p++ = '0';
            *p++ = '.';
            std::memset(p, '0', -e);
            p += -e;
            std::memcpy(p, digits, n);
            p += n;
        } else {
            const int whole = n < e ? n : e;
            std::memcpy(p, digits, whole);
            p += whole;
            if (n < e) {
                std::memset(p, '0', e - n);
                p += e - n;
            } else if (n > e) {
                *p++ = '.';
                std::memcpy(p, digits + e, n - e);
                p += n - e;
            }
        }
    } else {
        *p++ = digits[0];
        if (n > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, n - 1);
            p += n - 1;
        }
        *p++ = 'E';
        if (exponent < 0)
            *p++ = '-';
        p += writeExponent(p, exponent < 0 ? -exponent : exponent);
    }
    return static_cast<int>(p - out);
}

QString formatGeneral(double value, const QString &decimalSeparator)
{
    char text[kGeneralFormatMaxLength];
    const int length = formatGeneral(value, text);
    QString shown = QString::fromLatin1(text, length);
    if (decimalSeparator != QLatin1String("."))
        shown.replace(QLatin1Char('.'), decimalSeparator);
    return shown;
}
