// SPDX-License-Identifier: MIT
/* Failure codes of the simulated device, beside the success and time-out
 * codes that every device library shares (device/USBDAQ.h). */
#ifndef SIMULATOR_STATUS_H
#define SIMULATOR_STATUS_H

/* The selector names no device that is attached. */
#define SIM_ERROR_DEVICE_NOT_CONNECTED 1167u
/* A null pointer, an argument out of range, or a reserved argument in use. */
#define SIM_ERROR_INVALID_PARAMETER 87u
/* The configuration block's length is not the one the device takes. */
#define SIM_ERROR_BAD_LENGTH 24u
/* A read while no acquisition is running. */
#define SIM_ERROR_NOT_READY 21u

#endif /* SIMULATOR_STATUS_H */
