// SPDX-License-Identifier: MIT
#include "FormattedValues.h"

#include "GeneralFormat.h"

#include <algorithm>
#include <bit>

// Compares a value's bits with those last seen in its place, and formats into one buffer that all
// places share.
std::optional<QStringView> FormattedValues::changed(std::size_t place, double value, const QString &decimalSeparator)
{
    if (decimalSeparator != separator_) {
        separator_ = decimalSeparator;
        // Every text made with the old separator is out of date.
        seen_.assign(seen_.size(), std::nullopt);
    }
    if (place >= seen_.size())
        seen_.resize(place + 1);
    // As bits, 0.0 and -0.0 differ, while an unchanged NaN equals itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits == seen_[place])
        return std::nullopt;
    seen_[place] = bits;
    char latin1[kGeneralFormatMaxLength];
    const int length = formatGeneral(value, latin1);
    text_.resize(length);
    std::copy_n(latin1, length, text_.data());
    if (separator_ != QLatin1String("."))
        text_.replace(QLatin1Char('.'), separator_);
    return QStringView(text_);
}
