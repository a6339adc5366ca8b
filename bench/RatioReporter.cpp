/*
 * Collects the CPU time per iteration of each run that succeeded, then prints paired benchmarks
 * side by side below the usual console output. ReportRuns fills a map from name to times and a
 * list of names in order of first appearance; Finalize walks that list, so it needs the runs
 * reported before it. RunWithRatios prepares the command line, calls the optional callback and
 * runs the benchmarks with this reporter.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace tez::bench {

namespace {

constexpr const char* kRivalSuffix = "_RapidJson";
constexpr const char* kSimdjsonSuffix = "_Simdjson";  // a third column where the run has it

// Sorts its own copy, so the stored times keep their order. Needs at least one value, as n / 2 - 1
// would wrap at zero. {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        // Aggregate rows (mean, deviation) would otherwise count as samples, and zero iterations
        // would divide by zero below.
        if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
        // Without the run's settings (a minimum time, say), which both sides of a pair share.
        const std::string& args = r.run_name.args;
        const std::string name = r.run_name.function_name + (args.empty() ? "" : "/" + args);
        auto [it, added] = seconds_.try_emplace(name);
        if (added) order_.push_back(name);
        it->second.push_back(r.cpu_accumulated_time / static_cast<double>(r.iterations));
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const std::string& name : order_) {
        // A rival's own name finds nothing here, as it would need the suffix twice, so it gets no
        // row of its own.
        const auto rival = seconds_.find(name + kRivalSuffix);
        if (rival == seconds_.end()) continue;
        const auto simd = seconds_.find(name + kSimdjsonSuffix);
        if (!header) {
            std::printf("\n%-40s %12s %12s %8s %12s %8s\n", "vs RapidJSON (median CPU time)", "ours",
                        "RapidJSON", "ratio", "simdjson", "ratio");
            header = true;
        }
        const double ours = Median(seconds_[name]);
        const double theirs = Median(rival->second);
        std::printf("%-40s %9.3f ms %9.3f ms %8.2f", name.c_str(), ours * 1e3, theirs * 1e3, theirs / ours);
        if (simd != seconds_.end()) {
            const double simdjson = Median(simd->second);
            std::printf(" %9.3f ms %8.2f", simdjson * 1e3, simdjson / ours);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

int RunWithRatios(int argc, char** argv, const std::function<void()>& before) {
    std::vector<char*> args(argv, argv + argc);
    const bool repetitionsGiven = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
    });
    // Named locals, because args holds pointers into both strings while Initialize parses them.
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kDefaultRepetitions);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!repetitionsGiven) {
        // Goes right after the program name, ahead of the caller's flags, so an interleaving flag
        // given there is parsed later and wins.
        args.insert(args.begin() + 1, interleave.data());
        args.insert(args.begin() + 1, repetitions.data());
    }
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (before) before();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tez::bench
