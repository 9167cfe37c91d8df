// SPDX-License-Identifier: MIT
// Time from exec to the first painted window: the front panel against a Qt
// window program of one label in the panel's font, built in the same tree,
// as a ratio in one run.
// Runs on $QT_QPA_PLATFORM (offscreen when unset; xcb under an X server).
#include "ChildProcess.h"
#include "RatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, returns seconds from the spawn to the paint it reports.
double startUp(const char *program)
{
    const long long started = nowNs();
    const ChildProcess probe({program}, false);
    std::string text;
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, probe.output()))
        text += buffer;
    return (std::atoll(text.c_str()) - started) / 1e9;
}

void StartUp(benchmark::State &state, const char *program)
{
    for (auto _ : state)
        state.SetIterationTime(startUp(program));
}

BENCHMARK_CAPTURE(StartUp, Panel, PANEL_PROBE)->UseManualTime()->Iterations(15)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, OneLabel, LABEL_PROBE)->UseManualTime()->Iterations(15)->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    return runAndPrintRatio(argc, argv, "StartUp/Panel", "StartUp/OneLabel",
                            "start-up ratio front panel / window of one label", "under 1.3");
}
