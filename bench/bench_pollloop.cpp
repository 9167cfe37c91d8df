// The front panel polling the simulated device under the offscreen platform:
// polls per second and the share of polls that delivered all six scans.
#include "PanelApplication.h"
#include "USBDAQ.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <QTimer>

#include <dlfcn.h>

namespace {

struct ReadTally {
    std::uint64_t reads = 0;
    std::uint64_t full = 0;
};
ReadTally tally;

using ReadData = uint32_t (*)(uint32_t, uint8_t *, uint32_t *, double *, double);

} // namespace

// Stands in front of the simulator's read to count what each poll received.
extern "C" uint32_t ADC_ReadData(uint32_t selector, uint8_t *config, uint32_t *scanCount, double *data,
                                 double timeout)
{
    static const auto simulatorRead = reinterpret_cast<ReadData>(dlsym(RTLD_NEXT, "ADC_ReadData"));
    const uint32_t wanted = *scanCount;
    const uint32_t status = simulatorRead(selector, config, scanCount, data, timeout);
    ++tally.reads;
    if (status == USBDAQ_SUCCESS && *scanCount == wanted)
        ++tally.full;
    return status;
}

namespace {

void PollLoop(benchmark::State &state)
{
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TForm1 form;
        form.show();
        tally = {};
        form.BitBtn1Click(form.BitBtn1);
        QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        form.BitBtn2Click(form.BitBtn2);
        state.counters["polls_per_s"] = static_cast<double>(PollCount) / seconds;
        state.counters["share_full"] = tally.reads ? static_cast<double>(tally.full) / tally.reads : 0.0;
    }
}

BENCHMARK(PollLoop)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PanelApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
