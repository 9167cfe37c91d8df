// SPDX-License-Identifier: MIT
// The library's C entry points, each handed to the one simulated device.
#include "SimulatedDevice.h"
#include "USBDAQ.h"

extern "C" {

USBDAQ_API uint32_t USBDAQ_CALL GetDevices(void)
{
    return sim::device().getDevices();
}

USBDAQ_API uint32_t USBDAQ_CALL ADC_BulkContinuousEnd(uint32_t selector, void *reserved)
{
    return sim::device().end(selector, reserved);
}

USBDAQ_API uint32_t USBDAQ_CALL DIO_Configure(uint32_t selector, uint32_t mode, uint8_t *direction,
                                              uint16_t *outputs)
{
    return sim::device().configureDio(selector, mode, direction, outputs);
}

USBDAQ_API uint32_t USBDAQ_CALL ADC_FullStartRing(uint32_t selector, uint8_t *config, uint32_t *configLength,
                                                  void *reserved, double *rate, uint32_t ringSamples,
                                                  uint32_t packetScans)
{
    return sim::device().start(selector, config, configLength, reserved, rate, ringSamples, packetScans);
}

USBDAQ_API uint32_t USBDAQ_CALL ADC_ReadData(uint32_t selector, uint8_t *config, uint32_t *scanCount,
                                             double *data, double timeout)
{
    return sim::device().read(selector, config, scanCount, data, timeout);
}

USBDAQ_API uint32_t USBDAQ_CALL DIO_Write1(uint32_t selector, uint32_t bit, uint32_t flag)
{
    return sim::device().writeBit(selector, bit, flag);
}

USBDAQ_API uint32_t USBDAQ_CALL DACDirect(uint32_t selector, uint32_t channel, uint32_t counts)
{
    return sim::device().writeDac(selector, channel, counts);
}

} // extern "C"

// Faults on request, for tests and demonstrations.
#include "SimulatorControl.h"

extern "C" {

USBDAQ_API int USBDAQ_CALL SIM_FailCalls(const char *function, uint32_t status, uint32_t count)
{
    return function && sim::device().failCalls(function, status, count) ? 0 : -1;
}

USBDAQ_API void USBDAQ_CALL SIM_StallReads(double seconds, uint32_t count)
{
    sim::device().stallReads(seconds, count);
}

USBDAQ_API void USBDAQ_CALL SIM_Unplug(void)
{
    sim::device().unplug();
}

USBDAQ_API void USBDAQ_CALL SIM_Replug(void)
{
    sim::device().replug();
}

USBDAQ_API void USBDAQ_CALL SIM_ClearFaults(void)
{
    sim::device().clearFaults();
}

USBDAQ_API int USBDAQ_CALL SIM_IsAcquiring(void)
{
    return sim::device().acquiring() ? 1 : 0;
}

} // extern "C"
