// SPDX-License-Identifier: MIT
// A console reporter that also keeps each benchmark's time per iteration, so
// a program can print the ratio of two benchmarks measured in the same run;
// and the main() of such a program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime() *
                                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                          benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    double nanoseconds(const std::string &name) const
    {
        const auto it = nanoseconds_.find(name);
        return it == nanoseconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> nanoseconds_;
};

// Runs the benchmarks, then prints "<label> = <ratio> (target: <target>)",
// the ratio of `numerator`'s time to `denominator`'s, where both ran.
inline int runAndPrintRatio(int argc, char **argv, const char *numerator, const char *denominator,
                            const char *label, const char *target)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double above = reporter.nanoseconds(numerator);
    const double below = reporter.nanoseconds(denominator);
    if (above > 0 && below > 0)
        std::printf("%s = %.3f (target: %s)\n", label, above / below, target);
    benchmark::Shutdown();
    return 0;
}
