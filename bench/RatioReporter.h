/*
 * Extends Google Benchmark's console reporter. It keeps each iteration run's adjusted real time in
 * seconds, by benchmark name. After the runs, printRatio divides two stored times and prints them
 * against a goal. The reporter must have been passed to RunSpecifiedBenchmarks before printRatio
 * is called.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Prints the usual table and remembers each benchmark's mean real time per iteration, so the
// ratios an issue asks for can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows and runs without iterations are skipped, and a later run of the same
            // name overwrites an earlier one. For example, 3.2 with kMillisecond is stored as
            // 0.0032.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Gives 0 for a name that was never reported.
    double seconds(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

    void printRatio(const char* label, const std::string& numerator, const std::string& denominator, double goal) const
    {
        const double a = seconds(numerator);
        const double b = seconds(denominator);
        // A benchmark that was filtered out has no time, so its ratio line is simply not printed.
        if (a <= 0 || b <= 0)
            return;
        std::printf("%s: %.3f ms / %.3f ms = %.2f (goal: at most %.1f)\n", label, a * 1e3, b * 1e3, a / b, goal);
    }

private:
    static double multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-9;
        case benchmark::kMicrosecond:
            return 1e-6;
        case benchmark::kMillisecond:
            return 1e-3;
        // Seconds, and any other unit, are taken as already in seconds.
        default:
            return 1.0;
        }
    }

    std::map<std::string, double> m_seconds;
};
