// SPDX-License-Identifier: MIT
#include "Signals.h"

#include <cmath>
#include <numbers>

namespace sim {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed hash of (scan, channel) to [-1, 1): noise that repeats exactly.
double noise(std::uint64_t scan, int channel)
{
    std::uint64_t z = scan * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(channel) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
}

// Position within a period of `hz` at time t, in [0, 1).
double cycle(double t, double hz)
{
    const double x = t * hz;
    return x - std::floor(x);
}

} // namespace

double dacVolts(std::uint16_t counts)
{
    return counts * (kDacFullScaleVolts / 65535.0);
}

double inputVolts(int channel, std::uint64_t scan, double rate, const Outputs &outputs)
{
    const double t = static_cast<double>(scan) / rate;
    switch (channel) {
    case 0:
    case 1:
        return dacVolts(outputs.dacCounts[channel]);
    case 10: { // 50 Hz mains-like wave with 3rd and 5th harmonics
        const double w = kTwoPi * 50.0 * t;
        return 2.0 * std::sin(w) + 0.4 * std::sin(3.0 * w) + 0.2 * std::sin(5.0 * w);
    }
    case 11: // 50 Hz wave whose amplitude flickers at 8.8 Hz
        return (1.0 + 0.2 * std::sin(kTwoPi * 8.8 * t)) * std::sin(kTwoPi * 50.0 * t);
    case 12: // 10 Hz triangle, -3 V to +3 V
        return 12.0 * std::fabs(cycle(t, 10.0) - 0.5) - 3.0;
    case 13: // 1 Hz square, +1 V then -1 V
        return cycle(t, 1.0) < 0.5 ? 1.0 : -1.0;
    case 14: // reference
        return 2.5;
    case 15: // grounded input: 1 mV of noise
        return 0.001 * noise(scan, channel);
    default: // 2 to 9: digital outputs 0 to 7
        return (outputs.dioWord >> (channel - 2)) & 1u ? kDigitalHighVolts : 0.0;
    }
}

void fillScans(double *out, std::uint64_t firstScan, std::uint64_t scans, double rate,
               const Outputs &outputs)
{
    for (std::uint64_t s = 0; s < scans; ++s)
        for (int ch = 0; ch < kChannels; ++ch)
            *out++ = inputVolts(ch, firstScan + s, rate, outputs);
}

} // namespace sim
