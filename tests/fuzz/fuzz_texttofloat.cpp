// SPDX-License-Identifier: MIT
// Text to number accepts exactly the strict grammar, with the value a "C"
// locale conversion of the same text gives. The first byte picks the decimal
// separator ("." or ","); the rest is the text, one Latin-1 character a byte.
#include "TextToFloat.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<long double> reference(const std::string &text, char separator)
{
    static const std::regex point(R"( *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
    static const std::regex comma(R"( *[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)? *)");
    if (!std::regex_match(text, separator == ',' ? comma : point))
        return std::nullopt;
    std::string c = text;
    for (char &ch : c)
        if (ch == separator)
            ch = '.';
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    const long double value = strtold_l(c.c_str(), nullptr, cLocale);
    if (errno == ERANGE)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const auto ours = parseFloat(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                                 QString(QLatin1Char(separator)));
    const auto expected = reference(text, separator);
    if (ours.has_value() != expected.has_value())
        std::abort();
    if (ours && !(*ours == *expected))
        std::abort();
    return 0;
}
