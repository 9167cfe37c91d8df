// SPDX-License-Identifier: MIT
// Phase values become counts in the 80-bit extended format (64-bit
// mantissa). Code that computes in long double includes this, so that a
// platform whose long double is another format does not build.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit mantissa)");
