// SPDX-License-Identifier: MIT
// The simulated device: CPU it takes per second of acquisition, and the
// highest scan rate at which it keeps up with the clock.
#include "StartConfig.h"
#include "USBDAQ.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

auto configBlock = kStartConfig;
uint8_t *const config = configBlock.data();

bool start(double rate, uint32_t ringSamples)
{
    uint32_t length = 21;
    return ADC_FullStartRing(DeviceSelector, config, &length, nullptr, &rate, ringSamples, 6) == USBDAQ_SUCCESS;
}

// Scans made since the previous read (up to what the ring holds).
uint32_t drain(std::vector<double> &buffer)
{
    uint32_t count = static_cast<uint32_t>(buffer.size() / 16);
    ADC_ReadData(DeviceSelector, config, &count, buffer.data(), 0.0);
    return count;
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Share of one core that acquisition takes while nobody reads.
void CpuPerSecondOfAcquisition(benchmark::State &state)
{
    const double rate = static_cast<double>(state.range(0));
    for (auto _ : state) {
        start(rate, 655360);
        const double cpu0 = processCpuSeconds();
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double cpu = processCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        ADC_BulkContinuousEnd(DeviceSelector, nullptr);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    }
}

// Scans per second actually made at a requested rate, with a reader draining
// the ring every 10 ms.
void SustainedRate(benchmark::State &state)
{
    const double rate = static_cast<double>(state.range(0));
    std::vector<double> buffer(16u * 1024u * 1024u);
    for (auto _ : state) {
        start(rate, 16u * 1024u * 1024u);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        drain(buffer);
        const auto t0 = Clock::now();
        uint64_t made = 0;
        while (Clock::now() - t0 < std::chrono::seconds(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            made += drain(buffer);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        ADC_BulkContinuousEnd(DeviceSelector, nullptr);
        state.counters["scans_per_s"] = made / wall;
        state.counters["share_of_requested"] = made / wall / rate;
    }
}

BENCHMARK(CpuPerSecondOfAcquisition)->Arg(20480)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(SustainedRate)
    ->Arg(20480)
    ->Arg(100000)
    ->Arg(250000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
