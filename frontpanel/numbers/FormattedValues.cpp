// SPDX-License-Identifier: MIT
#include "FormattedValues.h"

#include "GeneralFormat.h"

#include <bit>

std::optional<QString> FormattedValues::changed(std::size_t place, double value, const QString &decimalSeparator)
{
    if (decimalSeparator != separator_) {
        separator_ = decimalSeparator;
        seen_.assign(seen_.size(), std::nullopt);
    }
    if (place >= seen_.size())
        seen_.resize(place + 1);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits == seen_[place])
        return std::nullopt;
    seen_[place] = bits;
    return formatGeneral(value, decimalSeparator);
}
