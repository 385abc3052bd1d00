/*
 * Prints results, keeps the failed mark and holds the table in which benchmarks enter themselves
 * as they are constructed.
 */
#include "bench/benchmark.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace sb {

void Bench::Report(std::string_view key, double value) const {
  // Whole numbers go without decimals: 3 prints as 3, a half as 0.500.
  fmt::print("{} {:.{}f}\n", key, value, value == std::floor(value) ? 0 : 3);
  std::fflush(stdout);
}

void Bench::ReportAtMost(std::string_view key, double value, double limit) {
  Report(key, value);
  // Negated so that NaN fails too.
  if (!(value <= limit)) Fail(fmt::format("{} must be at most {}", key, limit));
}

void Bench::ReportAtLeast(std::string_view key, double value, double limit) {
  Report(key, value);
  if (!(value >= limit)) Fail(fmt::format("{} must be at least {}", key, limit));
}

void Bench::Fail(std::string_view problem, std::optional<std::uint64_t> seed) {
  failed = true;
  const std::string repeat = seed ? fmt::format(" (SEED={})", *seed) : "";
  fmt::print(stderr, "FAILED{}: {}\n", repeat, problem);
}

Benchmark::Benchmark(const char* name, const char* summary, int defaultCount, Run run)
    : summary(summary), defaultCount(defaultCount), run(run) {
  Table().emplace(name, this);
}

std::map<std::string, const Benchmark*>& Benchmark::Table() {
  // Built on first use, as benchmarks in other source files may register before this file's
  // globals exist.
  static std::map<std::string, const Benchmark*> table;
  return table;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Half of five samples is 2.5, so the third. A share of 0 still takes the first; no samples at
  // all throw.
  const double rank = std::max(1.0, std::ceil(share * samples.size()));
  return samples.at(static_cast<std::size_t>(rank) - 1);
}

}  // namespace sb
