// The table of long or timed measurements that `./bench NAME [COUNT]` runs. Each is one source file
// in this folder:
//
//   void Run(Bench& bench) {
//     for (int i = 0; i < bench.count; ++i) PlayBattle(bench.NextSeed());
//     bench.ReportAtLeast("battles_per_s", bench.count / seconds, 5);
//   }
//   const Benchmark kBattles("battles", "Whole battles between two computers", 100, Run);
//
// It fails when it throws, logs a fault or misses a limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

class Bench {
 public:
  Bench(int count, std::uint64_t firstSeed) : count(count), nextSeed(firstSeed) {}

  const int count;

  // The seed for the next round: SEED from the environment, or 1, and then counting up. A failure
  // prints the one that was last given out.
  std::uint64_t NextSeed() { return *(lastSeed = nextSeed++); }
  // Before reporting totals, for which no one seed is to blame.
  void ForgetSeed() { lastSeed.reset(); }

  // Each prints a `key value` line.
  void Report(std::string_view key, double value) const;
  void ReportAtMost(std::string_view key, double value, double limit);
  void ReportAtLeast(std::string_view key, double value, double limit);

  // The run goes on, but ends as a failure.
  void Fail(std::string_view problem) { Fail(problem, lastSeed); }
  void Fail(std::string_view problem, std::optional<std::uint64_t> seed);
  bool HasFailed() const { return failed; }

 private:
  std::uint64_t nextSeed;
  std::optional<std::uint64_t> lastSeed;
  bool failed = false;
};

struct Benchmark {
  using Run = void (*)(Bench& bench);

  Benchmark(const char* name, const char* summary, int defaultCount, Run run);

  static std::map<std::string, const Benchmark*>& Table();

  const char* summary;
  int defaultCount;
  Run run;
};

// Wall time, which a virtual clock does not touch.
class Stopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// The sample that this share of all lie at or below: 0.5 for the median. There must be one.
double Percentile(std::vector<double> samples, double share);

}  // namespace sb
