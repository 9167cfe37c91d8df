// SPDX-License-Identifier: MIT
/* The seven functions of the device driver library, as the front panel calls them.
 *
 * Any library that exports these names with these argument lists can stand
 * behind the program: the simulated device in simulator/, a recording fake in
 * tests/, or the vendor's driver library chosen at link time.
 */
#ifndef USBDAQ_H
#define USBDAQ_H

#include <stdint.h>

#if defined(_WIN32)
#  define USBDAQ_CALL __cdecl
/* Callers declare the functions plainly, not as imports: linked against a
 * DLL's import library they are called through its stubs, and the same
 * front panel also links with a fake that defines them in the program. */
#  if defined(USBDAQ_BUILDING_LIBRARY)
#    define USBDAQ_API __declspec(dllexport)
#  else
#    define USBDAQ_API
#  endif
#else
#  define USBDAQ_CALL
#  define USBDAQ_API __attribute__((visibility("default")))
#endif

/* Device status: 0 is success, 1460 is a time-out, anything else is a failure
 * code that the caller does not interpret. */
#define USBDAQ_SUCCESS 0u
#ifndef ERROR_TIMEOUT
#  define ERROR_TIMEOUT 1460u
#endif

/* Passed first to every call that takes arguments: the device to talk to. */
#ifdef __cplusplus
inline constexpr uint32_t DeviceSelector = 0xFFFFFFFDu;
#else
#  define DeviceSelector ((uint32_t)0xFFFFFFFDu)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Looks for attached devices; the result is not a status. */
USBDAQ_API uint32_t USBDAQ_CALL GetDevices(void);

/* Ends a running continuous acquisition; reserved must be null. */
USBDAQ_API uint32_t USBDAQ_CALL ADC_BulkContinuousEnd(uint32_t selector, void *reserved);

/* Configures the digital port: a mode word, a pointer to the direction byte
 * and a pointer to the 16-bit word of initial output states. */
USBDAQ_API uint32_t USBDAQ_CALL DIO_Configure(uint32_t selector, uint32_t mode,
                                              uint8_t *direction, uint16_t *outputs);

/* Starts continuous acquisition into the library's ring buffer.
 * config points at a block of *configLength bytes; reserved must be null;
 * rate points at the scan rate in scans per second. */
USBDAQ_API uint32_t USBDAQ_CALL ADC_FullStartRing(uint32_t selector, uint8_t *config,
                                                  uint32_t *configLength, void *reserved,
                                                  double *rate, uint32_t ringSamples,
                                                  uint32_t packetScans);

/* Reads the newest scans: *scanCount is the number wanted on entry and the
 * number delivered on return; data receives 16 doubles per scan, scan-major.
 * timeout is in seconds. */
USBDAQ_API uint32_t USBDAQ_CALL ADC_ReadData(uint32_t selector, uint8_t *config,
                                             uint32_t *scanCount, double *data,
                                             double timeout);

/* Sets (flag non-zero) or clears (flag 0) one digital output bit. */
USBDAQ_API uint32_t USBDAQ_CALL DIO_Write1(uint32_t selector, uint32_t bit, uint32_t flag);

/* Writes raw counts to one analog output channel. */
USBDAQ_API uint32_t USBDAQ_CALL DACDirect(uint32_t selector, uint32_t channel, uint32_t counts);

#ifdef __cplusplus
}
#endif

#endif /* USBDAQ_H */
