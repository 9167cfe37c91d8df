// SPDX-License-Identifier: MIT
#include "ReadTally.h"

#include "USBDAQ.h"

#include <dlfcn.h>

ReadTally &readTally()
{
    static ReadTally tally;
    return tally;
}

// The program's calls resolve to this definition; it forwards to the device
// library loaded behind it.
extern "C" uint32_t ADC_ReadData(uint32_t selector, uint8_t *config, uint32_t *scanCount, double *data,
                                 double timeout)
{
    using ReadData = uint32_t (*)(uint32_t, uint8_t *, uint32_t *, double *, double);
    static const auto libraryRead = reinterpret_cast<ReadData>(dlsym(RTLD_NEXT, "ADC_ReadData"));
    const uint32_t wanted = *scanCount;
    const uint32_t status = libraryRead(selector, config, scanCount, data, timeout);
    ReadTally &tally = readTally();
    ++tally.reads;
    if (status == USBDAQ_SUCCESS) {
        tally.scans += *scanCount;
        if (*scanCount == wanted)
            ++tally.full;
    }
    return status;
}
