// SPDX-License-Identifier: MIT
/* The device header is plain C: this file only has to compile and link. */
#include "USBDAQ.h"
#include "SimulatorControl.h"

// Drives one acquisition from configuration to stop through the C API, carrying on after a failed
// call so the sum counts failed steps; main passes only on zero.
uint32_t device_header_cycle(void)
{
    uint8_t config[21] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 5, 0xF0, 0, 0};
    uint32_t length = 21, count = 6;
    uint8_t direction = 0x01;
    uint16_t outputs = 0xFFFF;
    double rate = 20480.0, data[96];
    uint32_t failures = 0;
    GetDevices();
    // Ending comes before this cycle's start and must still report success.
    failures += ADC_BulkContinuousEnd(DeviceSelector, 0) != USBDAQ_SUCCESS;
    failures += DIO_Configure(DeviceSelector, 0, &direction, &outputs) != USBDAQ_SUCCESS;
    failures += ADC_FullStartRing(DeviceSelector, config, &length, 0, &rate, 655360, 6) != USBDAQ_SUCCESS;
    failures += ADC_ReadData(DeviceSelector, config, &count, data, 3.0) != USBDAQ_SUCCESS;
    failures += DIO_Write1(DeviceSelector, 3, 0) != USBDAQ_SUCCESS;
    // 181 of a 250 full scale: 181 / 250 * 65535 = 47447.34, the count main expects from
    // dacCounts.
    failures += DACDirect(DeviceSelector, 1, 47447) != USBDAQ_SUCCESS;
    failures += ADC_BulkContinuousEnd(DeviceSelector, 0) != USBDAQ_SUCCESS;
    // A nonzero acquiring state after the final end call also counts as failure.
    return failures + (uint32_t)SIM_IsAcquiring();
}
