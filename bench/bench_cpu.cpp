// SPDX-License-Identifier: MIT
// Processor time of the whole program while it acquires on the simulated
// device in a real window: the program's own and the X server's, per second of
// wall time, and polls per second. Frame-paced with all of the optimisations,
// with none, without each one in turn, hidden, and with all of them but the
// window's contents sent over the X connection rather than through shared
// memory (Qt's choice, which the program leaves to it), and a bare window
// repainting one label a frame, both ways (the yardstick: what any Qt window
// paced the same way costs on this machine), the same window also repainting
// the program's changed cells by copies of a ready image (the least any table
// showing them can add to it) or only their last digits, and a plain
// QTableWidget doing
// the program's visible work, each measured in every one
// of several rounds (one variant after another, so that a slow spell of the
// machine falls on all of them), with the median of each variant as its
// figure; then once the program as it was before frame pacing and with none
// of the optimisations.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_cpu [seconds [rounds]]
//   tests/displays/weston-run --size 1920x1080 bench_cpu [seconds [rounds]]   (on Wayland; the X server's
//   figures are then the compositor's, and the over-the-socket rows mean nothing there)
#include "ChildProcess.h"
#include "Optimisations.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>


namespace {

double measuredSeconds = 10.0;
int rounds = 3;
pid_t xServer = 0;

// Processor time of a process, in seconds: the scheduler's count of its
// threads' time on a processor, to the nanosecond (/proc/PID/task/*/
// schedstat); where the kernel keeps none, user plus system time in ticks
// of 10 ms (/proc/PID/stat), too coarse for a program that takes 1 % of a
// core.
double cpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *threads = opendir(tasks.c_str())) {
        unsigned long long nanoseconds = 0;
        bool counted = false;
        while (const dirent *thread = readdir(threads)) {
            if (thread->d_name[0] == '.')
                continue;
            std::ifstream file(tasks + "/" + thread->d_name + "/schedstat");
            unsigned long long onProcessor = 0;
            if (file >> onProcessor) {
                nanoseconds += onProcessor;
                counted = true;
            }
        }
        closedir(threads);
        if (counted)
            return static_cast<double>(nanoseconds) / 1e9;
    }
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The display server the probes' windows go to, and Qt's platform for it:
// the X server of $DISPLAY (the process whose command line names that
// display), or without one the Wayland compositor of $WAYLAND_DISPLAY (a
// weston whose command line names that socket, as tests/displays/weston-run
// starts it).
struct DisplayServer {
    pid_t pid = 0;
    const char *platform = "xcb";
};

pid_t findServer(const char *programName, const std::string &argument)
{
    DIR *proc = opendir("/proc");
    pid_t found = 0;
    while (dirent *entry = readdir(proc)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        std::ifstream file(std::string("/proc/") + entry->d_name + "/cmdline");
        std::string cmdline((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::istringstream args(cmdline);
        std::string program, arg;
        std::getline(args, program, '\0');
        if (program.find(programName) == std::string::npos)
            continue;
        while (std::getline(args, arg, '\0'))
            if (arg == argument)
                found = pid;
    }
    closedir(proc);
    return found;
}

DisplayServer findDisplayServer()
{
    if (const char *display = std::getenv("DISPLAY"); display && display[0] == ':') {
        const std::string name(display, std::strcspn(display, "."));
        if (const pid_t pid = findServer("Xvfb", name))
            return {pid, "xcb"};
        return {findServer("Xorg", name), "xcb"};
    }
    if (const char *socket = std::getenv("WAYLAND_DISPLAY"))
        return {findServer("weston", std::string("--socket=") + socket), "wayland"};
    return {};
}

struct Figures {
    double appPercent = 0, xPercent = 0, pollsPerSecond = 0;
    bool started = false; // the probe said "ready"
};

std::string readLine(FILE *from)
{
    char line[128] = {};
    if (!std::fgets(line, sizeof line, from))
        return {};
    return line;
}

// Runs the probe in one mode and measures it for `measuredSeconds`. With
// `overSocket`, Qt is told to send the window's contents over the X
// connection instead of through shared memory: the program itself never
// chooses, this measures what the choice costs on the machine at hand.
Figures measure(const char *probePath, const char *pacing, const char *visibility, const char *leftOut,
                bool overSocket)
{
    std::vector<const char *> extraEnvironment;
    if (overSocket)
        extraEnvironment.push_back("QT_XCB_NO_MITSHM=1");
    const ChildProcess probe({probePath, pacing, visibility, leftOut}, true, extraEnvironment);

    Figures figures;
    if (readLine(probe.output()) == "ready\n") {
        const double app0 = cpuSeconds(probe.pid()), x0 = cpuSeconds(xServer);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(measuredSeconds));
        const double app1 = cpuSeconds(probe.pid()), x1 = cpuSeconds(xServer);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (write(probe.input(), "\n", 1) != 1)
            std::abort();
        const double polls = std::atof(readLine(probe.output()).c_str());
        figures = {100.0 * (app1 - app0) / wall, 100.0 * (x1 - x0) / wall, polls / wall, true};
    } else {
        kill(probe.pid(), SIGKILL);
    }
    return figures;
}

// Every round's figures of each variant, by its name.
std::map<std::string, std::vector<Figures>> measured;

struct Variant {
    std::string name;
    const char *pacing, *visibility;
    std::string leftOut; // cpu_probe's list of the optimisations left out
    bool overSocket = false;
    const char *probe = CPU_PROBE;
};

void Acquiring(benchmark::State &state, const Variant &v)
{
    // The X server settles from the run before.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (auto _ : state) {
        const Figures f = measure(v.probe, v.pacing, v.visibility, v.leftOut.c_str(), v.overSocket);
        if (!f.started) {
            state.SkipWithError("the probe ended before it was ready");
            return;
        }
        state.SetIterationTime(measuredSeconds);
        state.counters["app_cpu_%"] = f.appPercent;
        state.counters["x_cpu_%"] = f.xPercent;
        state.counters["total_cpu_%"] = f.appPercent + f.xPercent;
        state.counters["polls_per_s"] = f.pollsPerSecond;
        measured[v.name].push_back(f);
    }
}

// The rows measured in every round: the program with all its optimisations,
// with none, without each one in turn, and the references after it.
std::vector<Variant> pacedVariants()
{
    std::vector<Variant> variants = {{"AllOfThem", "paced", "shown", ""},
                                     {"NoneOfThem", "paced", "shown", allOptimisations()}};
    for (const OptimisationName &o : optimisations)
        variants.push_back({std::string("Without") + o.name, "paced", "shown", o.argument});
    variants.push_back({"Hidden", "paced", "hidden", ""});
    // Not an optimisation of the program's: what the X transport costs here.
    variants.push_back({"AllOverTheSocket", "paced", "shown", "", true});
    // Not the program: the yardstick, with Qt's transport and over the socket.
    variants.push_back({"BareWindow", "", "", "", false, FLOOR_PROBE});
    variants.push_back({"BareOverTheSocket", "", "", "", true, FLOOR_PROBE});
    // The bare window also repainting the program's changed cells, each by
    // one copy of a ready image: the least a table can cost beyond it.
    variants.push_back({"BareWithCells", "cells", "", "", false, FLOOR_PROBE});
    // And repainting only the cells' last digits, each its own rectangle.
    variants.push_back({"BareWithTails", "tails", "", "", false, FLOOR_PROBE});
    // Nor this: a plain QTableWidget doing the program's visible work.
    variants.push_back({"TableWidget", "", "", "", false, TABLE_PROBE});
    return variants;
}
const std::vector<Variant> paced = pacedVariants();
// Last: its load would still be on the X server at the start of the next.
const Variant before = {"Before", "unpaced", "shown", allOptimisations()};

void registerVariant(const Variant &v, int round)
{
    benchmark::RegisterBenchmark(("Acquiring/" + v.name + "/round:" + std::to_string(round)).c_str(),
                                 [v](benchmark::State &state) { Acquiring(state, v); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

Figures median(std::vector<Figures> runs)
{
    if (runs.empty())
        return {};
    const auto middle = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures &f : runs)
            values.push_back(f.*field);
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    return {middle(&Figures::appPercent), middle(&Figures::xPercent), middle(&Figures::pollsPerSecond)};
}

double totalOf(const Figures &f)
{
    return f.appPercent + f.xPercent;
}

// The lowest and highest total of a variant's rounds.
std::pair<double, double> spreadOf(const std::vector<Figures> &runs)
{
    std::pair<double, double> spread{1e9, -1e9};
    for (const Figures &f : runs)
        spread = {std::min(spread.first, totalOf(f)), std::max(spread.second, totalOf(f))};
    return spread;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        measuredSeconds = std::atof(argv[1]);
    if (argc > 2)
        rounds = std::max(1, std::atoi(argv[2]));
    const DisplayServer server = findDisplayServer();
    xServer = server.pid;
    if (xServer == 0) {
        std::fprintf(stderr, "no display server found: run under xvfb-run -a -s \"-screen 0 1920x1080x24\", or "
                             "tests/displays/weston-run --size 1920x1080\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", server.platform, 1);
    std::printf("display server: %s (pid %d)\n", server.platform, static_cast<int>(server.pid));
    // Every other round goes the other way, so that no variant always comes
    // first after the display server starts, or always after the same one.
    for (int round = 1; round <= rounds; ++round)
        if (round % 2)
            for (const Variant &v : paced)
                registerVariant(v, round);
        else
            for (auto v = paced.rbegin(); v != paced.rend(); ++v)
                registerVariant(*v, round);
    registerVariant(before, 1);
    benchmark::RunSpecifiedBenchmarks();

    std::map<std::string, Figures> medians;
    for (const auto &[variant, runs] : measured)
        medians[variant] = median(runs);
    const double all = totalOf(medians["AllOfThem"]);
    if (all > 0) {
        std::printf("\nprogram + X server, %% of one core, median of %d rounds (lowest to highest):\n", rounds);
        for (const Variant &v : paced) {
            if (measured[v.name].empty()) // left out by --benchmark_filter
                continue;
            const Figures &f = medians[v.name];
            const auto [low, high] = spreadOf(measured[v.name]);
            std::printf("  %-17s %5.2f (%5.2f to %5.2f): program %5.2f, X server %5.2f; %5.1f polls/s\n", v.name.c_str(),
                        totalOf(f), low, high, f.appPercent, f.xPercent, f.pollsPerSecond);
        }
        const Figures &b = medians[before.name];
        if (!measured[before.name].empty())
            std::printf("  %-17s %5.2f: program %5.2f, X server %5.2f; %5.1f polls/s\n", before.name.c_str(), totalOf(b),
                        b.appPercent, b.xPercent, b.pollsPerSecond);
        std::printf("targets: all optimisations at most 3 %% (stretch 2.5 %%); hidden at most 1 %%\n");
        for (const OptimisationName &o : optimisations)
            if (const std::string without = std::string("Without") + o.name; !measured[without].empty())
                std::printf("  %-10s saves %5.2f %% of one core\n", o.name, totalOf(medians[without]) - all);
        if (!measured["AllOverTheSocket"].empty())
            std::printf("  contents through shared memory, not over the socket: %+5.2f %% of one core\n",
                        all - totalOf(medians["AllOverTheSocket"]));
        const auto aboveBare = [&](const char *program, const char *bare, const char *how) {
            if (!measured[program].empty() && !measured[bare].empty())
                std::printf("  the program's window beyond a bare one, %s: %5.2f %% of one core\n", how,
                            totalOf(medians[program]) - totalOf(medians[bare]));
        };
        aboveBare("AllOfThem", "BareWindow", "Qt's transport");
        for (const char *cells : {"BareWithCells", "BareWithTails"})
            if (!measured[cells].empty() && !measured["BareWindow"].empty())
                std::printf("  %s / the bare window: %.2f\n", cells,
                            totalOf(medians[cells]) / totalOf(medians["BareWindow"]));
        if (!measured["TableWidget"].empty() && !measured["BareWindow"].empty())
            std::printf("  the program / a plain QTableWidget: %.2f; a bare window / the QTableWidget: %.2f\n",
                        all / totalOf(medians["TableWidget"]),
                        totalOf(medians["BareWindow"]) / totalOf(medians["TableWidget"]));
        aboveBare("AllOverTheSocket", "BareOverTheSocket", "over the socket");
        if (!measured[before.name].empty())
            std::printf("frame-paced uses %.1f times less than before\n", totalOf(b) / all);
    }
    benchmark::Shutdown();
}
