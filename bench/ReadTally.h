// SPDX-License-Identifier: MIT
// Counts what each ADC_ReadData call of the program received. Linking
// ReadTally.cpp puts a counting ADC_ReadData in front of the device library's.
#pragma once

#include <cstdint>

struct ReadTally {
    std::uint64_t reads = 0;
    std::uint64_t full = 0;  // reads that delivered every scan asked for
    std::uint64_t scans = 0; // scans delivered in all
};

ReadTally &readTally();
