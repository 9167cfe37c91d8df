// SPDX-License-Identifier: MIT
// One value in the general number format: ours against snprintf("%.15g").
#include "GeneralFormat.h"
#include "RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Values like a scan table shows: volts with noise, small and large magnitudes.
const std::vector<double> &values()
{
    static const std::vector<double> v = [] {
        std::mt19937_64 random(20480);
        std::uniform_real_distribution<double> volts(-10.0, 10.0);
        std::uniform_int_distribution<int> exponent(-8, 17);
        std::vector<double> out;
        for (int i = 0; i < 4096; ++i)
            out.push_back(i % 4 == 3 ? volts(random) * std::pow(10.0, exponent(random)) : volts(random));
        return out;
    }();
    return v;
}

void Ours(benchmark::State &state)
{
    char text[kGeneralFormatMaxLength];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGeneral(values()[i++ & 4095], text));
        benchmark::ClobberMemory();
    }
}

void Snprintf(benchmark::State &state)
{
    char text[32];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15g", values()[i++ & 4095]));
        benchmark::ClobberMemory();
    }
}

void OursAsQString(benchmark::State &state)
{
    const QString separator = QStringLiteral(".");
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(formatGeneral(values()[i++ & 4095], separator));
}

BENCHMARK(Ours);
BENCHMARK(Snprintf);
BENCHMARK(OursAsQString);

} // namespace

int main(int argc, char **argv)
{
    return runAndPrintRatio(argc, argv, "Ours", "Snprintf", "ratio ours / snprintf(\"%.15g\")", "at most 0.5");
}
