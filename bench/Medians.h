#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// The console report, which also keeps the median real time of every benchmark run with
// repetitions, so that a bench can print its figures against its goals at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The median of `benchmark` in the unit it reports, or a negative value when it did not run.
  double median(const std::string& benchmark) const {
    const auto found = medians_.find(benchmark);
    return found == medians_.end() ? -1 : found->second;
  }

private:
  std::map<std::string, double> medians_;
};

// "name: 1.23 ms, goal: under 20 ms: met" and the like, on the standard output.
inline void printFigure(const char* name, double value, const char* unit, const char* goal, bool met) {
  std::printf("%s: %.3g %s (goal: %s): %s\n", name, value, unit, goal, met ? "met" : "NOT MET");
}
