// SPDX-License-Identifier: MIT
// One whole poll (read, 96 cells, label) against the recording fake device.
#include "FakeDevice.h"
#include "PanelBenchmarkMain.h"
#include "TForm1Access.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

namespace {

fake::Read sixScans(double offset)
{
    fake::Read read{0, 6, {}};
    for (int i = 0; i < 96; ++i)
        read.values.push_back(offset + i * 0.0123456789);
    return read;
}

void poll(TForm1 &form)
{
    TForm1Access::ADCIdle(form);
}

// Every poll brings new values: all 96 cells change.
void PollChangingValues(benchmark::State &state)
{
    TForm1 form;
    form.show();
    fake::reset();
    fake::setRecording(false);
    const fake::Read reads[2] = {sixScans(1.0), sixScans(-2.0)};
    int i = 0;
    for (auto _ : state) {
        fake::setDefaultRead(reads[i++ & 1]);
        poll(form);
    }
}

// Every poll brings the same values: no cell changes.
void PollSameValues(benchmark::State &state)
{
    TForm1 form;
    form.show();
    fake::reset();
    fake::setRecording(false);
    fake::setDefaultRead(sixScans(1.0));
    for (auto _ : state)
        poll(form);
}

BENCHMARK(PollChangingValues)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PollSameValues)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

PANEL_BENCHMARK_MAIN()
