// SPDX-License-Identifier: MIT
// The simulated device's input signals, one function of the scan index so
// that every start produces the same values and tests can predict them.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr int kChannels = 16;

// What the device's outputs hold; channels 0 to 9 read them back.
struct Outputs {
    std::uint16_t dioWord = 0;        // bits 0 to 7 drive the eight digital outputs
    std::uint16_t dacCounts[2] = {0, 0};
};

// Full scale of the simulated analog outputs: counts 0 to 65535 give 0 V to 5 V.
inline constexpr double kDacFullScaleVolts = 5.0;
inline constexpr double kDigitalHighVolts = 5.0;

double dacVolts(std::uint16_t counts);

// Volts on input channel `channel` for scan number `scan` (0 at the start of
// acquisition) at `rate` scans per second.
double inputVolts(int channel, std::uint64_t scan, double rate, const Outputs &outputs);

// Fills `scans` consecutive scans starting at `firstScan`, 16 values each.
void fillScans(double *out, std::uint64_t firstScan, std::uint64_t scans, double rate,
               const Outputs &outputs);

} // namespace sim
