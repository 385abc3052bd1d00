// Runs of random input over the whole game. Each has a process of its own, so that a crash ends
// only that run; JOBS in the environment says how many go side by side.
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "bench/benchmark.h"
#include "bench/monkey/monkey_run.h"

namespace sb {
namespace {

constexpr int kInputsInARun = 5000;

struct Child {
  std::uint64_t seed;
  MonkeyTally* tally;  // In memory that both processes see.
};

int Jobs() {
  const char* jobs = std::getenv("JOBS");
  return std::max<int>(1, jobs ? std::atoi(jobs) : std::thread::hardware_concurrency());
}

std::pair<pid_t, Child> StartRun(Bench& bench) {
  void* shared =
      mmap(nullptr, sizeof(MonkeyTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("There is no memory to share");
  const Child child{bench.NextSeed(), std::construct_at(static_cast<MonkeyTally*>(shared))};
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("A run cannot be started");
  if (pid > 0) return {pid, child};

  try {
    RunMonkey(bench, child.seed, kInputsInARun, *child.tally);
  } catch (const std::exception& error) {
    ++child.tally->faults;
    bench.Fail(error.what());
  }
  std::exit(EXIT_SUCCESS);  // Unless the leak check objects.
}

// A run counts as one fault, whether it died or logged any number of them.
void FinishRun(Bench& bench, std::map<pid_t, Child>& running, MonkeyTally& total) {
  int status = 0;
  const Child child = running.extract(wait(&status)).mapped();
  const MonkeyTally tally = *child.tally;
  munmap(child.tally, sizeof(MonkeyTally));
  if (status != 0) {
    const char* cause = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see the report above";
    bench.Fail(fmt::format("The run died after {} inputs: {}", tally.inputs, cause), child.seed);
  }
  total.inputs += tally.inputs;
  total.scenesSeen |= tally.scenesSeen;
  total.faults += status != 0 || tally.faults > 0;
  total.deadEnds += tally.deadEnds;
  total.profilesCompared += tally.profilesCompared;
  total.profileMismatches += tally.profileMismatches;
}

void RunMonkeys(Bench& bench) {
  std::map<pid_t, Child> running;
  MonkeyTally total;
  for (int i = 0; i < bench.count; ++i) {
    if (std::ssize(running) == Jobs()) FinishRun(bench, running, total);
    running.insert(StartRun(bench));
  }
  while (!running.empty()) FinishRun(bench, running, total);

  bench.ForgetSeed();
  bench.Report("inputs", total.inputs);
  bench.Report("scenes_seen", std::popcount(total.scenesSeen));
  bench.Report("profiles_compared", total.profilesCompared);
  bench.ReportAtMost("crashes", total.faults, 0);
  bench.ReportAtMost("dead_ends", total.deadEnds, 0);
  bench.ReportAtMost("profile_mismatches", total.profileMismatches, 0);
}

const Benchmark kMonkey("monkey", "Runs of 5,000 random inputs and connection faults", 200,
                        RunMonkeys);

}  // namespace
}  // namespace sb
