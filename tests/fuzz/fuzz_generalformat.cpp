// SPDX-License-Identifier: MIT
// The general number format, for any double: the text is at most 24
// characters, and read back it is the value rounded to 15 significant digits.
#include "GeneralFormat.h"
#include "TextToFloat.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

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
    return 0;
}
