// SPDX-License-Identifier: MIT
// What the simulated device's input channels carry, written out again
// independently of the simulator's code so tests can check its scans.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace expected {

inline double inputVolts(int channel, std::uint64_t scan, double rate, std::uint16_t dio = 0,
                         std::uint16_t dac0 = 0, std::uint16_t dac1 = 0)
{
    const double t = static_cast<double>(scan) / rate;
    const double pi = std::numbers::pi;
    switch (channel) {
    case 0: return dac0 * 5.0 / 65535.0;
    case 1: return dac1 * 5.0 / 65535.0;
    case 10: return 2 * std::sin(2 * pi * 50 * t) + 0.4 * std::sin(6 * pi * 50 * t) + 0.2 * std::sin(10 * pi * 50 * t);
    case 11: return (1 + 0.2 * std::sin(2 * pi * 8.8 * t)) * std::sin(2 * pi * 50 * t);
    case 12: {
        const double phase = t * 10 - std::floor(t * 10);
        return phase < 0.5 ? 3 - 12 * phase : -3 + 12 * (phase - 0.5);
    }
    case 13: return t - std::floor(t) < 0.5 ? 1.0 : -1.0;
    case 14: return 2.5;
    case 15: return 0.0; // noise within 1 mV
    default: return (dio >> (channel - 2)) & 1 ? 5.0 : 0.0;
    }
}

// True when `values` (16 per scan) hold scans first, first+1, ... as expected.
inline bool scansMatch(const double *values, std::uint64_t count, std::uint64_t first, double rate,
                       std::uint16_t dio = 0, std::uint16_t dac0 = 0, std::uint16_t dac1 = 0)
{
    for (std::uint64_t s = 0; s < count; ++s)
        for (int ch = 0; ch < 16; ++ch) {
            const double want = inputVolts(ch, first + s, rate, dio, dac0, dac1);
            const double tolerance = ch == 15 ? 0.001 : 1e-9;
            if (!(std::fabs(values[s * 16 + ch] - want) <= tolerance))
                return false;
        }
    return true;
}

} // namespace expected
