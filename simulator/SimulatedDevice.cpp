#include "SimulatedDevice.h"

#include "SimulatorStatus.h"
#include "USBDAQ.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

// The device hands over scans once per bus frame, every whole packet that is due.
constexpr auto kFrame = std::chrono::milliseconds(2);

} // namespace

SimulatedDevice &device()
{
    static SimulatedDevice instance;
    return instance;
}

SimulatedDevice::~SimulatedDevice()
{
    std::lock_guard control(control_);
    stopAcquisition();
}

std::optional<std::uint32_t> SimulatedDevice::fault(Call call)
{
    std::lock_guard lock(mutex_);
    if (!plugged_)
        return call == GetDevicesCall ? 0u : SIM_ERROR_DEVICE_NOT_CONNECTED;
    Fault &f = faults_[call];
    if (f.remaining == 0)
        return std::nullopt;
    --f.remaining;
    return f.status;
}

std::optional<std::uint32_t> SimulatedDevice::refused(Call call, std::uint32_t selector)
{
    if (const auto status = fault(call))
        return status;
    if (selector != DeviceSelector)
        return SIM_ERROR_DEVICE_NOT_CONNECTED;
    return std::nullopt;
}

bool SimulatedDevice::failCalls(std::string_view function, std::uint32_t status, std::uint32_t count)
{
    static constexpr std::string_view names[CallKinds] = {"GetDevices",        "ADC_BulkContinuousEnd",
                                                          "DIO_Configure",     "ADC_FullStartRing",
                                                          "ADC_ReadData",      "DIO_Write1",
                                                          "DACDirect"};
    for (int call = 0; call < CallKinds; ++call)
        if (names[call] == function) {
            std::lock_guard lock(mutex_);
            faults_[call] = {status, count};
            return true;
        }
    return false;
}

void SimulatedDevice::stallReads(double seconds, std::uint32_t count)
{
    std::lock_guard lock(mutex_);
    stallSeconds_ = seconds >= 0.0 && seconds <= kMaxReadTimeout ? seconds : 0.0;
    stallsLeft_ = count;
}

void SimulatedDevice::stallIfAsked()
{
    double seconds = 0;
    {
        std::lock_guard lock(mutex_);
        if (stallsLeft_ == 0)
            return;
        --stallsLeft_;
        seconds = stallSeconds_;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SimulatedDevice::unplug()
{
    std::lock_guard control(control_);
    {
        std::lock_guard lock(mutex_);
        plugged_ = false;
    }
    stopAcquisition();
}

void SimulatedDevice::replug()
{
    std::lock_guard lock(mutex_);
    plugged_ = true;
}

void SimulatedDevice::clearFaults()
{
    std::lock_guard lock(mutex_);
    for (Fault &f : faults_)
        f = {};
    stallsLeft_ = 0;
    plugged_ = true;
}

std::uint32_t SimulatedDevice::getDevices()
{
    if (const auto status = fault(GetDevicesCall))
        return *status;
    return 1u; // bit 0: the one simulated device is attached
}

std::uint32_t SimulatedDevice::end(std::uint32_t selector, void *reserved)
{
    if (const auto status = refused(EndCall, selector))
        return *status;
    if (reserved != nullptr)
        return SIM_ERROR_INVALID_PARAMETER;
    std::lock_guard control(control_);
    stopAcquisition();
    return USBDAQ_SUCCESS;
}

std::uint32_t SimulatedDevice::configureDio(std::uint32_t selector, std::uint32_t mode,
                                            const std::uint8_t *direction, const std::uint16_t *outputs)
{
    if (const auto status = refused(ConfigureCall, selector))
        return *status;
    if (mode != 0 || direction == nullptr || outputs == nullptr)
        return SIM_ERROR_INVALID_PARAMETER;
    std::lock_guard lock(mutex_);
    port_ = {true, mode, *direction};
    outputs_.dioWord = *outputs;
    return USBDAQ_SUCCESS;
}

std::uint32_t SimulatedDevice::start(std::uint32_t selector, const std::uint8_t *config,
                                     const std::uint32_t *configLength, void *reserved, const double *rate,
                                     std::uint32_t ringSamples, std::uint32_t packetScans)
{
    if (const auto status = refused(StartCall, selector))
        return *status;
    if (config == nullptr || configLength == nullptr || rate == nullptr || reserved != nullptr)
        return SIM_ERROR_INVALID_PARAMETER;
    if (*configLength != kConfigLength)
        return SIM_ERROR_BAD_LENGTH;
    const double scanRate = *rate;
    if (!(scanRate > 0.0 && scanRate <= kMaxScanRate))
        return SIM_ERROR_INVALID_PARAMETER;
    if (packetScans == 0 || packetScans > kMaxPacketScans)
        return SIM_ERROR_INVALID_PARAMETER;
    if (ringSamples % kChannels != 0 || ringSamples > kMaxRingSamples ||
        ringSamples / kChannels < 2u * packetScans)
        return SIM_ERROR_INVALID_PARAMETER;

    std::lock_guard control(control_);
    stopAcquisition();
    {
        std::lock_guard lock(mutex_);
        ring_.reset(ringSamples / kChannels);
        readUpTo_ = 0;
        stopRequested_ = false;
        running_ = true;
    }
    producer_ = std::thread(&SimulatedDevice::produce, this, scanRate, packetScans);
    return USBDAQ_SUCCESS;
}

void SimulatedDevice::stopAcquisition()
{
    {
        std::lock_guard lock(mutex_);
        if (!running_)
            return;
        stopRequested_ = true;
        running_ = false;
    }
    wake_.notify_all();
    produced_.notify_all();
    producer_.join();
}

void SimulatedDevice::produce(double rate, std::uint32_t packetScans)
{
    const Clock::time_point begin = Clock::now();
    std::uint64_t made = 0;
    std::vector<double> chunk;
    std::unique_lock lock(mutex_);
    while (!stopRequested_) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
        const auto due = static_cast<std::uint64_t>(elapsed * rate) / packetScans * packetScans;
        if (due > made) {
            // When far behind, only the newest ring's worth can still be read.
            const std::uint64_t skipped = due - made > ring_.capacity() ? due - made - ring_.capacity() : 0;
            const std::uint64_t count = due - made - skipped;
            const Outputs now = outputs_;
            lock.unlock();
            chunk.resize(count * kChannels);
            fillScans(chunk.data(), made + skipped, count, rate, now);
            lock.lock();
            ring_.skip(skipped);
            ring_.push(chunk.data(), count);
            made = due;
            produced_.notify_all();
        }
        const double nextPacketAt = static_cast<double>(made + packetScans) / rate;
        const auto next = std::max(begin + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(nextPacketAt)),
                                   Clock::now() + kFrame);
        wake_.wait_until(lock, next, [this] { return stopRequested_; });
    }
}

std::uint32_t SimulatedDevice::read(std::uint32_t selector, const std::uint8_t *config, std::uint32_t *scanCount,
                                    double *data, double timeout)
{
    stallIfAsked();
    if (const auto status = fault(ReadCall)) {
        if (scanCount)
            *scanCount = 0;
        return *status;
    }
    if (selector != DeviceSelector)
        return SIM_ERROR_DEVICE_NOT_CONNECTED;
    if (config == nullptr || scanCount == nullptr || data == nullptr)
        return SIM_ERROR_INVALID_PARAMETER;
    const std::uint32_t wanted = *scanCount;
    *scanCount = 0;
    if (wanted == 0 || !(timeout >= 0.0 && timeout <= kMaxReadTimeout))
        return SIM_ERROR_INVALID_PARAMETER;

    std::unique_lock lock(mutex_);
    if (!running_)
        return SIM_ERROR_NOT_READY;
    const auto fresh = [this] { return std::min(ring_.total() - readUpTo_, ring_.capacity()); };
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeout));
    produced_.wait_until(lock, deadline, [&] { return !running_ || fresh() >= wanted; });
    if (!plugged_)
        return SIM_ERROR_DEVICE_NOT_CONNECTED;
    const std::uint64_t count = std::min<std::uint64_t>(fresh(), wanted);
    if (count == 0)
        return running_ ? ERROR_TIMEOUT : SIM_ERROR_NOT_READY;
    ring_.copyNewest(count, data);
    readUpTo_ = ring_.total();
    *scanCount = static_cast<std::uint32_t>(count);
    return USBDAQ_SUCCESS;
}

std::uint32_t SimulatedDevice::writeBit(std::uint32_t selector, std::uint32_t bit, std::uint32_t flag)
{
    if (const auto status = refused(WriteBitCall, selector))
        return *status;
    if (bit > 7)
        return SIM_ERROR_INVALID_PARAMETER;
    std::lock_guard lock(mutex_);
    const auto mask = static_cast<std::uint16_t>(1u << bit);
    outputs_.dioWord = flag != 0 ? (outputs_.dioWord | mask) : (outputs_.dioWord & ~mask);
    return USBDAQ_SUCCESS;
}

std::uint32_t SimulatedDevice::writeDac(std::uint32_t selector, std::uint32_t channel, std::uint32_t counts)
{
    if (const auto status = refused(WriteDacCall, selector))
        return *status;
    if (channel > 1 || counts > 65535u)
        return SIM_ERROR_INVALID_PARAMETER;
    std::lock_guard lock(mutex_);
    outputs_.dacCounts[channel] = static_cast<std::uint16_t>(counts);
    return USBDAQ_SUCCESS;
}

SimulatedDevice::PortConfiguration SimulatedDevice::portConfiguration()
{
    std::lock_guard lock(mutex_);
    return port_;
}

Outputs SimulatedDevice::outputs()
{
    std::lock_guard lock(mutex_);
    return outputs_;
}

bool SimulatedDevice::acquiring()
{
    std::lock_guard lock(mutex_);
    return running_;
}

} // namespace sim
