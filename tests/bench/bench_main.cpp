/*
 * Finds a benchmark by name and runs it with a count and a first seed. An exception, a logged
 * fault or a missed limit marks the Bench as failed, which decides the exit code; a crash prints
 * the seed and then ends the process by its signal.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "base/log.h"
#include "bench/benchmark.h"

namespace sb {
namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};
// The sanitizer tells more of a crash than a handler of ours could.
constexpr bool kSanitized = __has_feature(address_sanitizer);

// A signal handler takes no argument of ours, so it finds the current Bench here.
Bench* running = nullptr;

// Not safe in a signal handler by the letter, but the process is lost either way.
void NameSeedOfCrash(int signal) {
  // Restored first, so that a second crash inside Fail, or the raise below, does not come back
  // here.
  std::signal(signal, SIG_DFL);
  running->Fail(fmt::format("crashed with signal {}", signal));
  std::raise(signal);
}

int PrintUsage() {
  fmt::print(stderr, "Usage: [SEED=N] ./bench NAME [COUNT]\n\n");
  for (const auto& [name, benchmark] : Benchmark::Table()) {
    fmt::print(stderr, "  {:<12}{} (COUNT {})\n", name, benchmark->summary,
               benchmark->defaultCount);
  }
  fmt::print(stderr, "  {:<12}Random input for every parser (COUNT 1000000)\n", "fuzz");
  return EXIT_FAILURE;
}

int Run(const Benchmark& benchmark, int count) {
  const char* seed = std::getenv("SEED");
  Bench bench(count, seed ? std::strtoull(seed, nullptr, 10) : 1);
  running = &bench;
  if (!kSanitized) {
    for (int signal : kCrashSignals) std::signal(signal, NameSeedOfCrash);
  }
  // Writing to a closed connection then returns an error instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);

  if (std::getenv("SIXBANNERS_LOG")) Log::ToTerminal();
  const LogListener failOnFault(LogLevel::Fault,
                                [&](LogLevel, std::string_view line) { bench.Fail(line); });
  try {
    benchmark.run(bench);
  } catch (const std::exception& error) {
    bench.Fail(error.what());
  }
  // The handlers must go before bench does, since running points to it.
  for (int signal : kCrashSignals) std::signal(signal, SIG_DFL);
  return bench.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  const auto& table = sb::Benchmark::Table();
  if (argc < 2 || argc > 3 || !table.contains(argv[1])) return sb::PrintUsage();
  const sb::Benchmark& benchmark = *table.at(argv[1]);
  // Text that is no number gives 0 and so ends in the usage.
  const int count = argc == 3 ? std::atoi(argv[2]) : benchmark.defaultCount;
  return count > 0 ? sb::Run(benchmark, count) : sb::PrintUsage();
}
