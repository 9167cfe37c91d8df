// Processor time of the whole program while it acquires on the simulated
// device in a real window: the program's own and the X server's, per second of
// wall time, and polls per second. In one run: the program as it was before
// frame pacing and with none of the optimisations; frame-paced with all of
// them, with none, and without each one in turn; and hidden.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_cpu [seconds]
#include <benchmark/benchmark.h>


#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

extern char **environ;

namespace {

double measuredSeconds = 10.0;
pid_t xServer = 0;

// User plus system time of a process, in seconds, from /proc/PID/stat.
double cpuSeconds(pid_t pid)
{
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

// The X server of $DISPLAY: the process whose command line names that display.
pid_t findXServer()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || display[0] != ':')
        return 0;
    const std::string name(display, std::strcspn(display, "."));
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
        if (program.find("Xvfb") == std::string::npos && program.find("Xorg") == std::string::npos)
            continue;
        while (std::getline(args, arg, '\0'))
            if (arg == name)
                found = pid;
    }
    closedir(proc);
    return found;
}

struct Figures {
    double appPercent = 0, xPercent = 0, pollsPerSecond = 0;
};

std::string readLine(FILE *from)
{
    char line[128] = {};
    if (!std::fgets(line, sizeof line, from))
        return {};
    return line;
}

// Runs the probe in one mode and measures it for `measuredSeconds`.
Figures measure(const char *pacing, const char *visibility, const char *painting)
{
    int toProbe[2], fromProbe[2];
    if (pipe(toProbe) != 0 || pipe(fromProbe) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProbe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromProbe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toProbe[1]);
    posix_spawn_file_actions_addclose(&actions, fromProbe[0]);
    char *argv[] = {const_cast<char *>(CPU_PROBE), const_cast<char *>(pacing), const_cast<char *>(visibility),
                    const_cast<char *>(painting), nullptr};
    pid_t probe = 0;
    if (posix_spawn(&probe, CPU_PROBE, &actions, nullptr, argv, environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(toProbe[0]);
    close(fromProbe[1]);
    FILE *output = fdopen(fromProbe[0], "r");

    Figures figures;
    if (readLine(output) == "ready\n") {
        const double app0 = cpuSeconds(probe), x0 = cpuSeconds(xServer);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(measuredSeconds));
        const double app1 = cpuSeconds(probe), x1 = cpuSeconds(xServer);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (write(toProbe[1], "\n", 1) != 1)
            std::abort();
        const double polls = std::atof(readLine(output).c_str());
        figures = {100.0 * (app1 - app0) / wall, 100.0 * (x1 - x0) / wall, polls / wall};
    } else {
        kill(probe, SIGKILL);
    }
    close(toProbe[1]);
    std::fclose(output);
    int status = 0;
    waitpid(probe, &status, 0);
    return figures;
}

void Acquiring(benchmark::State &state, const char *pacing, const char *visibility, const char *painting)
{
    // The X server settles from the run before.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (auto _ : state) {
        const Figures f = measure(pacing, visibility, painting);
        state.SetIterationTime(measuredSeconds);
        state.counters["app_cpu_%"] = f.appPercent;
        state.counters["x_cpu_%"] = f.xPercent;
        state.counters["total_cpu_%"] = f.appPercent + f.xPercent;
        state.counters["polls_per_s"] = f.pollsPerSecond;
    }
}

BENCHMARK_CAPTURE(Acquiring, AllOfThem, "paced", "shown", "")->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Acquiring, NoneOfThem, "paced", "shown", "glyphruns,cellgrid,labelsize")->UseManualTime()
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Acquiring, WithoutGlyphRuns, "paced", "shown", "glyphruns")->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Acquiring, WithoutCellGrid, "paced", "shown", "cellgrid")->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Acquiring, WithoutLabelSize, "paced", "shown", "labelsize")->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Acquiring, Hidden, "paced", "hidden", "")->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);

// Last: its load would still be on the X server at the start of the next.
BENCHMARK_CAPTURE(Acquiring, Before, "unpaced", "shown", "glyphruns,cellgrid,labelsize")->UseManualTime()
    ->Iterations(1)->Unit(benchmark::kSecond);

// Keeps each run's total CPU share, so the two pacings can be compared.
class CpuReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const auto total = run.counters.find("total_cpu_%");
            if (total != run.counters.end())
                totals[run.run_name.function_name] = total->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> totals;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        measuredSeconds = std::atof(argv[1]);
    xServer = findXServer();
    if (xServer == 0) {
        std::fprintf(stderr, "no X server found for DISPLAY: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    CpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &totals = reporter.totals;
    const double all = totals["Acquiring/AllOfThem"];
    if (all > 0) {
        std::printf("program + X server, %% of one core: before %.2f; frame-paced: all optimisations %.2f, "
                    "none %.2f, hidden %.2f (targets: at most 3 %%, stretch 2.5 %%; hidden at most 1 %%)\n",
                    totals["Acquiring/Before"], all, totals["Acquiring/NoneOfThem"], totals["Acquiring/Hidden"]);
        for (const char *name : {"GlyphRuns", "CellGrid", "LabelSize"})
            std::printf("  %-10s saves %5.2f %% of one core (without it: %.2f)\n", name,
                        totals[std::string("Acquiring/Without") + name] - all,
                        totals[std::string("Acquiring/Without") + name]);
        std::printf("frame-paced uses %.1f times less than before\n", totals["Acquiring/Before"] / all);
    }
    benchmark::Shutdown();
}
