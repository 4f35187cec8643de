// A benchmark's goal, said in its output: a console reporter that keeps each run's real time,
// so that main can print, after the table, where a figure stands against its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                                   secondsPerUnit(run.time_unit);
    }
    // Real seconds per iteration of the named run; 0 when it did not run.
    double seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0.0 : found->second;
    }

private:
    static double secondsPerUnit(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            default: return 1.0;
        }
    }
    std::map<std::string, double> seconds_;
};

// "goal: <text>: now <value> (met|not met)", one line after the table.
inline void printGoal(const char* text, const char* now, bool met) {
    std::printf("goal: %s: now %s (%s)\n", text, now, met ? "met" : "not met");
}
