// SPDX-License-Identifier: MIT
// The general number format, for any double: the text is at most 24
// characters, and read back it is the value rounded to 15 significant digits.
// Fitted to any room, it fits, and is marks or a rounding of it: within half
// a unit of its own last digit, and zero only where the value is.
#include "GeneralFormat.h"
#include "NumberFit.h"
#include "TextToFloat.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// Half a unit of the last digit of a number's text: 0.05 for "2.7", 5E-5
// for "1E-4".
long double halfUnitOf(const QString &text)
{
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const qsizetype separator = text.indexOf(QLatin1Char('.'));
    const qsizetype mantissaEnd = e < 0 ? text.size() : e;
    const int fraction = separator < 0 ? 0 : static_cast<int>(mantissaEnd - separator - 1);
    const int exponent = e < 0 ? 0 : text.sliced(e + 1).toInt();
    return 0.5L * std::pow(10.0L, exponent - fraction);
}

void checkFitted(const QString &shown, long double value)
{
    for (int room = 0; room <= shown.size(); ++room) {
        const QString fitted = fitNumber(shown, room, [](QStringView s) { return qreal(s.size()); });
        if (fitted.size() > room && fitted != shown)
            std::abort();
        if (fitted.count(QLatin1Char('#')) == fitted.size())
            continue;
        const auto back = parseFloat(fitted, QStringLiteral("."));
        if (!back || (value != 0 && *back == 0))
            std::abort();
        // Slack for the two texts' own conversions.
        if (std::fabs(*back - value) > halfUnitOf(fitted) * (1 + 1e-12L) + std::fabs(value) * 1e-15L)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size != sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);

    char text[kGeneralFormatMaxLength + 8];
    const int length = formatGeneral(value, text);
    if (length <= 0 || length > 24)
        std::abort();
    const QString shown = QString::fromLatin1(text, length);
    if (std::isnan(value) || std::isinf(value)) {
        if (shown != (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"))
            std::abort();
        return 0;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const long double expected = value == 0 ? 0.0L : strtold_l(rounded, nullptr, cLocale);
    for (const char *separator : {".", ","}) {
        const auto back = parseFloat(formatGeneral(value, QString::fromLatin1(separator)), QString::fromLatin1(separator));
        if (!back || *back != expected)
            std::abort();
    }
    checkFitted(shown, expected);
    return 0;
}
