// SPDX-License-Identifier: MIT
// The one simulated device: its outputs and its acquisition. Every public
// call is safe to make from any thread.
#pragma once

#include "Signals.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

inline constexpr std::uint32_t kConfigLength = 21;
inline constexpr double kMaxScanRate = 250000.0;
inline constexpr std::uint32_t kMaxRingSamples = 16u * 1024u * 1024u;
inline constexpr std::uint32_t kMaxPacketScans = 4096;
inline constexpr double kMaxReadTimeout = 3600.0;

class SimulatedDevice {
public:
    SimulatedDevice() = default;
    ~SimulatedDevice() = default;
    SimulatedDevice(const SimulatedDevice &) = delete;
    SimulatedDevice &operator=(const SimulatedDevice &) = delete;

    std::uint32_t getDevices();
    std::uint32_t end(std::uint32_t selector, void *reserved);
    std::uint32_t configureDio(std::uint32_t selector, std::uint32_t mode, const std::uint8_t *direction,
                               const std::uint16_t *outputs);
    std::uint32_t start(std::uint32_t selector, const std::uint8_t *config, const std::uint32_t *configLength,
                        void *reserved, const double *rate, std::uint32_t ringSamples,
                        std::uint32_t packetScans);
    std::uint32_t read(std::uint32_t selector, const std::uint8_t *config, std::uint32_t *scanCount,
                       double *data, double timeout);
    std::uint32_t writeBit(std::uint32_t selector, std::uint32_t bit, std::uint32_t flag);
    std::uint32_t writeDac(std::uint32_t selector, std::uint32_t channel, std::uint32_t counts);

    // What DIO_Configure last received, for tests and the simulator's own use.
    struct PortConfiguration {
        bool configured = false;
        std::uint32_t mode = 0;
        std::uint8_t direction = 0;
    };
    PortConfiguration portConfiguration();
    Outputs outputs();
    bool acquiring();

    // Faults on request (SimulatorControl.h).
    bool failCalls(std::string_view function, std::uint32_t status, std::uint32_t count);
    void stallReads(double seconds, std::uint32_t count);
    void unplug();
    void replug();
    void clearFaults();

private:
    enum Call { GetDevicesCall, EndCall, ConfigureCall, StartCall, ReadCall, WriteBitCall, WriteDacCall, CallKinds };
    struct Fault {
        std::uint32_t status = 0;
        std::uint32_t remaining = 0;
    };

    using Clock = std::chrono::steady_clock;

    // The status an injected fault or an unplugged device gives this call.
    std::optional<std::uint32_t> fault(Call call);
    // That, or the status for a selector that names no attached device.
    std::optional<std::uint32_t> refused(Call call, std::uint32_t selector);
    void stallIfAsked();
    void stopAcquisition();

    // The acquisition is a function of the clock: scans are made at the rate
    // and handed over in whole packets once per bus frame, and their values
    // are computed only when a read takes them. The callers hold mutex_.
    std::uint64_t madeBy(Clock::time_point when) const;
    std::uint64_t handedOverBy(Clock::time_point when) const;
    // No earlier than the next frame, the time by which `scans` are handed over.
    Clock::time_point whenHandedOver(std::uint64_t scans, Clock::time_point now) const;
    // From the next scan made on, the scans read back the outputs as they are now.
    void outputsChanged();
    void fill(double *out, std::uint64_t firstScan, std::uint64_t count) const;

    std::mutex mutex_; // guards everything below
    std::condition_variable stopped_;
    bool running_ = false;
    Clock::time_point begin_;
    double rate_ = 0;
    std::uint32_t packetScans_ = 1;
    std::uint64_t ringScans_ = 0;
    std::uint64_t readUpTo_ = 0; // scans handed over at the previous read
    // From which scan on each state of the outputs shows, oldest first.
    std::vector<std::pair<std::uint64_t, Outputs>> outputsFrom_;
    Outputs outputs_;
    PortConfiguration port_;
    bool plugged_ = true;
    Fault faults_[CallKinds];
    double stallSeconds_ = 0;
    std::uint32_t stallsLeft_ = 0;
};

SimulatedDevice &device();

} // namespace sim
