// SPDX-License-Identifier: MIT
#include "SimulatedDevice.h"

#include "SimulatorStatus.h"
#include "USBDAQ.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace sim {
namespace {

// The device hands over scans once per bus frame, every whole packet that is due.
constexpr auto kFrame = std::chrono::milliseconds(2);

} // namespace

SimulatedDevice &device()
{
    static SimulatedDevice instance;
    return instance;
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
    std::lock_guard lock(mutex_);
    plugged_ = false;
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
    std::lock_guard lock(mutex_);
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
    outputsChanged();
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

    std::lock_guard lock(mutex_);
    stopAcquisition();
    begin_ = Clock::now();
    rate_ = scanRate;
    packetScans_ = packetScans;
    ringScans_ = ringSamples / kChannels;
    readUpTo_ = 0;
    outputsFrom_.assign(1, {0, outputs_});
    running_ = true;
    return USBDAQ_SUCCESS;
}

void SimulatedDevice::stopAcquisition()
{
    if (!running_)
        return;
    running_ = false;
    stopped_.notify_all();
}

std::uint64_t SimulatedDevice::madeBy(Clock::time_point when) const
{
    return static_cast<std::uint64_t>(std::chrono::duration<double>(when - begin_).count() * rate_);
}

std::uint64_t SimulatedDevice::handedOverBy(Clock::time_point when) const
{
    const auto frames = (when - begin_) / kFrame;
    return madeBy(begin_ + frames * kFrame) / packetScans_ * packetScans_;
}

SimulatedDevice::Clock::time_point SimulatedDevice::whenHandedOver(std::uint64_t scans, Clock::time_point now) const
{
    const std::uint64_t packets = (scans + packetScans_ - 1) / packetScans_;
    const auto made = begin_ + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(static_cast<double>(packets * packetScans_) / rate_));
    const auto frameOf = [this](Clock::time_point t) { return begin_ + ((t - begin_) / kFrame + 1) * kFrame; };
    return std::max(frameOf(made), frameOf(now));
}

void SimulatedDevice::outputsChanged()
{
    if (!running_)
        return;
    const Clock::time_point now = Clock::now();
    const std::uint64_t from = madeBy(now);
    // States that no read can reach any more are forgotten.
    const std::uint64_t handed = handedOverBy(now);
    const std::uint64_t oldestReadable = std::max(readUpTo_, handed > ringScans_ ? handed - ringScans_ : 0);
    while (outputsFrom_.size() > 1 && outputsFrom_[1].first <= oldestReadable)
        outputsFrom_.erase(outputsFrom_.begin());
    if (outputsFrom_.back().first == from)
        outputsFrom_.back().second = outputs_;
    else
        outputsFrom_.emplace_back(from, outputs_);
}

void SimulatedDevice::fill(double *out, std::uint64_t firstScan, std::uint64_t count) const
{
    const std::uint64_t end = firstScan + count;
    for (std::size_t i = 0; i < outputsFrom_.size() && firstScan < end; ++i) {
        const std::uint64_t until = i + 1 < outputsFrom_.size() ? outputsFrom_[i + 1].first : end;
        if (until <= firstScan)
            continue;
        const std::uint64_t scans = std::min(until, end) - firstScan;
        fillScans(out, firstScan, scans, rate_, outputsFrom_[i].second);
        out += scans * kChannels;
        firstScan += scans;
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
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeout));
    std::uint64_t handed = handedOverBy(Clock::now());
    // Scans made since the previous read, of which the ring still holds the newest.
    const auto fresh = [&] { return std::min(handed - readUpTo_, ringScans_); };
    while (fresh() < wanted) {
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        stopped_.wait_until(lock, std::min(deadline, whenHandedOver(readUpTo_ + wanted, now)));
        if (!running_)
            break;
        handed = handedOverBy(Clock::now());
    }
    if (!plugged_)
        return SIM_ERROR_DEVICE_NOT_CONNECTED;
    const std::uint64_t count = std::min<std::uint64_t>(fresh(), wanted);
    if (count == 0)
        return running_ ? ERROR_TIMEOUT : SIM_ERROR_NOT_READY;
    fill(data, handed - count, count);
    readUpTo_ = handed;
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
    outputsChanged();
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
    outputsChanged();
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
