// SPDX-License-Identifier: MIT
#include "DacCounts.h"

#include "PanelErrors.h"

std::uint32_t dacCounts(long double value)
{
    const long double product = value * 0.02L * 13107.0L;
    // -2^63 - 1 and 2^63 are exact in extended precision; NaN fails both tests.
    if (!(product > -9223372036854775809.0L && product < 9223372036854775808.0L))
        throw InvalidOperationError();
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(product));
}
