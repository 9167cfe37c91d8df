// SPDX-License-Identifier: MIT
// A decimal number as the nearest extended-precision value (64-bit
// mantissa, ties to even), computed exactly with integers so that it is the
// same on every platform, whatever the C++ library does with long double.
#pragma once

#include <optional>
#include <string_view>

// digits × 10^exponent (digits: '0' to '9' only, at least one), negated when
// `negative`. Nothing when the value's magnitude is beyond the largest
// extended value or, unless it is zero, below the smallest normal one.
std::optional<long double> decimalToExtended(bool negative, std::string_view digits, long long exponent);
