// SPDX-License-Identifier: MIT
/* Faults on request: a control interface of the simulated device for tests
 * and demonstrations. The front panel never calls it. */
#ifndef SIMULATOR_CONTROL_H
#define SIMULATOR_CONTROL_H

#include "USBDAQ.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The next `count` calls of `function` (one of the seven device function
 * names) do nothing and return `status`. Returns 0, or -1 for an unknown
 * name. A count of 0 cancels the fault. */
USBDAQ_API int USBDAQ_CALL SIM_FailCalls(const char *function, uint32_t status, uint32_t count);

/* The next `count` reads first wait `seconds` (0 to 3600) before they look
 * at the device, as a stalled bus would. */
USBDAQ_API void USBDAQ_CALL SIM_StallReads(double seconds, uint32_t count);

/* Unplugging stops a running acquisition and makes every call fail with
 * SIM_ERROR_DEVICE_NOT_CONNECTED (GetDevices reports no device); a read
 * waiting at that moment returns at once. Replugging brings the device back
 * with its outputs as they were and no acquisition running. */
USBDAQ_API void USBDAQ_CALL SIM_Unplug(void);
USBDAQ_API void USBDAQ_CALL SIM_Replug(void);

/* Cancels every fault above and replugs the device. */
USBDAQ_API void USBDAQ_CALL SIM_ClearFaults(void);

/* 1 while an acquisition runs, else 0. */
USBDAQ_API int USBDAQ_CALL SIM_IsAcquiring(void);

#ifdef __cplusplus
}
#endif

#endif /* SIMULATOR_CONTROL_H */
