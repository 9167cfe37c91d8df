// SPDX-License-Identifier: MIT
// Time from exec to the first painted window: the front panel against a Qt
// window program of one label in the panel's font, built in the same tree,
// as a ratio in one run.
// Runs on $QT_QPA_PLATFORM (offscreen when unset; xcb under an X server).
#include "RatioReporter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern char **environ;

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
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const long long started = nowNs();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
        std::abort();
    close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double panel = reporter.nanoseconds("StartUp/Panel");
    const double label = reporter.nanoseconds("StartUp/OneLabel");
    if (panel > 0 && label > 0)
        std::printf("start-up ratio front panel / window of one label = %.3f (target: under 1.3)\n", panel / label);
    benchmark::Shutdown();
}
