// SPDX-License-Identifier: MIT
// main() for benchmarks that run the front panel: the program's application
// object on the offscreen platform (unless QT_QPA_PLATFORM says otherwise).
#pragma once

#include "PanelApplication.h"

#include <benchmark/benchmark.h>

#define PANEL_BENCHMARK_MAIN()                                                                       \
    int main(int argc, char **argv)                                                                  \
    {                                                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                 \
        PanelApplication application(argc, argv);                                                    \
        benchmark::Initialize(&argc, argv);                                                          \
        benchmark::RunSpecifiedBenchmarks();                                                         \
        benchmark::Shutdown();                                                                       \
    }
