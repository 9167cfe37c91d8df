// SPDX-License-Identifier: MIT
// The front panel polling the simulated device under the offscreen platform:
// polls per second and the share of polls that delivered all six scans.
#include "PanelBenchmarkMain.h"
#include "ReadTally.h"
#include "USBDAQ.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <QTimer>

namespace {

void PollLoop(benchmark::State &state)
{
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TForm1 form;
        form.show();
        readTally() = {};
        form.BitBtn1Click(form.BitBtn1);
        QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        form.BitBtn2Click(form.BitBtn2);
        state.counters["polls_per_s"] = static_cast<double>(PollCount) / seconds;
        const ReadTally &tally = readTally();
        state.counters["share_full"] = tally.reads ? static_cast<double>(tally.full) / tally.reads : 0.0;
    }
}

BENCHMARK(PollLoop)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

PANEL_BENCHMARK_MAIN()
