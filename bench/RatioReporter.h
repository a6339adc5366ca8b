// Side-by-side figures against RapidJSON: the console output of Google Benchmark, then one line
// per benchmark `X` that has a counterpart `X_RapidJson` in the run, with RapidJSON's time
// divided by ours (above 1.0 we are faster), and simdjson's where `X_Simdjson` ran too. With
// repetitions the medians are compared. CPU time, not wall time: on a shared machine a
// descheduled stretch would count as ours or theirs.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tez::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::map<std::string, std::vector<double>> seconds_;  // per iteration, one per repetition
    std::vector<std::string> order_;
};

// The main of a benchmark executable with the ratios: `before` runs first (in a fresh process,
// for figures that the benchmarks' own warm-up would spoil), then the benchmarks. Unless the
// command line sets repetitions, each benchmark runs kDefaultRepetitions times, the runs of ours
// and RapidJSON's shuffled among each other: on a shared machine a slow stretch then falls on
// both sides alike instead of on whichever ran during it.
constexpr int kDefaultRepetitions = 5;
int RunWithRatios(int argc, char** argv, const std::function<void()>& before = {});

}  // namespace tez::bench
