// SPDX-License-Identifier: MIT
// A Windows console program over the simulated device's DLL and the
// Qt-free parts of the front panel: built by the cross build, run on Windows.
#include "DacCounts.h"

#include <cstdio>

extern "C" uint32_t device_header_cycle(void);

int main()
{
    const bool countsRight = dacCounts(181.0L) == 47447u && dacCounts(250.0L) == 65535u;
    const uint32_t failures = device_header_cycle();
    std::printf("counts %s, device calls failed: %u\n", countsRight ? "right" : "WRONG", failures);
    return countsRight && failures == 0 ? 0 : 1;
}
