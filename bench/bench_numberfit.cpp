// SPDX-License-Identifier: MIT
// A scan cell's number fitted to its room: with the characters' widths
// measured once for the font, as the cells fit them, against measuring them
// at every fit.
#include "GeneralFormat.h"
#include "NumberFit.h"
#include "RatioReporter.h"

#include <random>
#include <vector>

namespace {

// Texts like a scan table shows: volts with noise, in full.
const std::vector<QString> &texts()
{
    static const std::vector<QString> t = [] {
        std::mt19937_64 random(20480);
        std::uniform_real_distribution<double> volts(-10.0, 10.0);
        std::vector<QString> out;
        for (int i = 0; i < 4096; ++i)
            out.push_back(formatGeneral(volts(random), QStringLiteral(".")));
        return out;
    }();
    return t;
}

// Every character 7 wide but the digits' 6 and the point's 3, in a room of 64.
qreal widthOf(QStringView text)
{
    qreal width = 0;
    for (const QChar c : text)
        width += c == QLatin1Char('.') ? 3 : c.isDigit() ? 6 : 7;
    return width;
}
constexpr qreal kRoom = 64;

void WidthsOnce(benchmark::State &state)
{
    const NumberWidths widths(widthOf);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(fitNumber(texts()[i++ & 4095], kRoom, widths));
}

void WidthsEachFit(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(fitNumber(texts()[i++ & 4095], kRoom, widthOf));
}

BENCHMARK(WidthsOnce);
BENCHMARK(WidthsEachFit);

} // namespace

int main(int argc, char **argv)
{
    return runAndPrintRatio(argc, argv, "WidthsOnce", "WidthsEachFit", "ratio once / each fit", "below 1");
}
