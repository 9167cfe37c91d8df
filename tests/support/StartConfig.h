// SPDX-License-Identifier: MIT
// The 21 bytes that START writes into the configuration block, written out
// here for tests and benchmarks that call the device functions themselves.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<std::uint8_t, 21> kStartConfig = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 5, 0xF0, 0, 0};
