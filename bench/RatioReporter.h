// SPDX-License-Identifier: MIT
// A console reporter that also keeps each benchmark's time per iteration, so
// a program can print the ratio of two benchmarks measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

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
