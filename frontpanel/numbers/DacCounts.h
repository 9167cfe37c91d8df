// SPDX-License-Identifier: MIT
// Phase value to analog output counts.
#pragma once

#include "ExtendedPrecision.h"

#include <cstdint>

// value x 0.02 x 13107 in extended precision, truncated toward zero; the low
// 32 bits of the whole number. Throws InvalidOperationError when the product
// has no 64-bit integer value.
std::uint32_t dacCounts(long double value);
