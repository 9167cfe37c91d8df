// SPDX-License-Identifier: MIT
// Phase texts, with "." as the decimal separator, and the analog output
// counts that each gives.
#pragma once

#include <QtGlobal>

struct WorkedCount {
    const char *text;
    quint32 counts;
};

inline constexpr WorkedCount kWorkedCounts[] = {
    {"0", 0u},      {"1", 262u},     {"90", 23592u},  {"100", 26214u},      {"180", 47185u}, {"181", 47447u},
    {"250", 65535u}, {"360", 94370u}, {"0.5", 131u},   {"-1", 4294967034u}, {"12", 3145u}};
