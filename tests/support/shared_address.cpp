/*
 * Plays three scenarios against a running server, in which clients made for one address use up
 * what that address may spend. The first two run a Hostile, whose threads keep guessing passwords
 * while honest accounts sign in; the third fills the stored user data and then lets a newcomer
 * write. When a checked step of the preparation fails they throw, so that it is not mistaken for
 * the server's verdict on the honest player.
 */
#include "support/shared_address.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "support/addressed_client.h"
#include "support/bound_client.h"

namespace sb {
namespace {

using namespace std::chrono;

constexpr int kNeighbours = 20;
constexpr int kThrowAwayAccounts = 16;
// Of 256 KiB each, so that the 4 MiB of their address are full.
constexpr int kFillingAccounts = 18;
constexpr char kPassword[] = "neighbourly horse battery";
// Part of the server's message. It must follow the server's wording, or SpendAllowance counts no
// refusals and throws after two minutes.
constexpr char kOutOfWork[] = "Too many passwords from this address";

// Registers its accounts first, then guesses from two threads until stopped. The threads hold
// `this`, so the object has to stay in place while they run.
struct Hostile {
  Hostile(const std::string& url, const std::string& address) {
    for (int i = 0; i < kThrowAwayAccounts; ++i) {
      BoundClient(url, address).Register(fmt::format("Throwaway{}", i), kPassword);
    }
    // Slowly enough that the address keeps its allowance of requests: only its password work is
    // spent.
    for (int thread = 0; thread < 2; ++thread) {
      threads.emplace_back([this, url, address, thread] {
        BoundClient client(url, address);
        // Thread 0 takes accounts 0, 2, up to 14, thread 1 takes 1, 3, up to 15, and both start
        // over. As the number of accounts is even, they never try the same one.
        for (int i = thread; trying; i += 2) {
          const auto answer =
              client.SignIn(fmt::format("Throwaway{}", i % kThrowAwayAccounts), "a wrong guess");
          if (!answer) return;
          // A refusal for lack of allowance and a password found wrong are counted apart: only the
          // second shows that the server did the work of checking.
          if (answer->error.message.find(kOutOfWork) != std::string::npos) ++outOfWork;
          if (answer->error.code == BackendErrorCode::WrongPassword) ++checked;
          // With two threads this makes at most 20 attempts a second.
          std::this_thread::sleep_for(milliseconds(100));
        }
      });
    }
  }

  // Joins also when a scenario throws; destroying a thread that is still joinable would end the
  // program.
  ~Hostile() { Stop(); }

  void Stop() {
    trying = false;
    for (std::thread& thread : threads) {
      if (thread.joinable()) thread.join();
    }
  }

  // Returns once the address has spent its password allowance.
  void SpendAllowance() const {
    // Waits for ten refusals over both threads. The local `start` hides the member, so the 120
    // seconds count from this call.
    for (const auto start = steady_clock::now(); outOfWork < 10;) {
      if (steady_clock::now() - start > seconds(120)) throw std::runtime_error("it cannot spend");
      std::this_thread::sleep_for(milliseconds(50));
    }
  }

  std::atomic<bool> trying = true;
  std::atomic<int> outOfWork = 0;
  std::atomic<int> checked = 0;
  const steady_clock::time_point start = steady_clock::now();
  std::vector<std::thread> threads;
};

// Keys of 16 KB, four a request, until the server refuses; then smaller and smaller ones, until the
// allowances leave no room for the smallest.
void FillUserData(AddressedClient& client) {
  for (int request = 0; request < 16; ++request) {
    Json values = Json::object();
    for (int i = 0; i < 4; ++i) {
      // Numbered across requests, so that new keys add up instead of replacing old ones: request 2
      // writes junk 8 to junk 11.
      values[fmt::format("junk {}", 4 * request + i)] = std::string(16000, 'x');
    }
    if (client.Ask("UpdateUserData", {{"values", values}}) != BackendErrorCode::Success) break;
  }
  // Sizes halve from 16000 to 125; the next, 62, ends the loop. The key number runs on through all
  // sizes, so no write replaces an earlier one.
  for (std::size_t bytes = 16000, key = 0; bytes >= 64; bytes /= 2) {
    while (client.Ask("UpdateUserData",
                      {{"values", {{fmt::format("top {}", key++), std::string(bytes, 'x')}}}}) ==
           BackendErrorCode::Success) {
      continue;
    }
  }
}

}  // namespace

NeighbourSignIns SignInBesideAHostileNeighbour(const std::string& url, const std::string& address) {
  for (int i = 0; i < kNeighbours; ++i) {
    BoundClient(url, address).Register(fmt::format("Neighbour{}", i), kPassword);
  }
  NeighbourSignIns outcome;
  Hostile hostile(url, address);
  hostile.SpendAllowance();
  for (int i = 0; i < kNeighbours; ++i) {
    BoundClient neighbour(url, address);
    const auto answer = neighbour.SignIn(fmt::format("Neighbour{}", i), kPassword);
    if (answer && !answer->error) ++outcome.signedIn;
  }
  // Joins the threads before `checked` is read, so the count is final.
  hostile.Stop();
  outcome.hostileChecked = hostile.checked;
  outcome.hostileSeconds = duration<double>(steady_clock::now() - hostile.start).count();
  return outcome;
}

bool TravellerSignsInAfterRestart(const std::string& url, const std::string& address,
                                  const std::string& home,
                                  const std::function<std::string()>& restart) {
  BoundClient(url, home).Register("Traveller", kPassword);
  // The account was made at `home`, so this is its one sign-in at `address` before the restart.
  const auto first = BoundClient(url, address).SignIn("Traveller", kPassword);
  if (!first || first->error) throw std::runtime_error("the traveller cannot sign in");
  // The restarted server may listen at another url, so the rest uses `again`.
  const std::string again = restart();
  Hostile hostile(again, address);
  hostile.SpendAllowance();
  const auto answer = BoundClient(again, address).SignIn("Traveller", kPassword);
  return answer && !answer->error;
}

bool NewAccountWritesAtFullAddress(const std::string& url, const std::string& address) {
  // 18 accounts of 256 KiB could hold 4.5 MiB, which leaves a margin over the 4 MiB for those that
  // do not fill up exactly.
  for (int i = 0; i < kFillingAccounts; ++i) {
    AddressedClient throwAway(url, address);
    if (throwAway.SignIn(fmt::format("throw-away {}", i)).empty()) {
      throw std::runtime_error("no account can be made");
    }
    FillUserData(throwAway);
  }
  AddressedClient newcomer(url, address);
  if (newcomer.SignIn("newcomer").empty()) throw std::runtime_error("no account can be made");
  // 1983 characters of values and 48 of names, just under 2 KiB.
  const Json data = {{"TipsData", std::string(900, 't')},
                     {"QuestCounters", std::string(800, 'q')},
                     {"AdsData", std::string(250, 'a')},
                     {"onlinePlayerSettings", R"({"musicOn":true,"soundFxOn":true})"}};
  return newcomer.Ask("UpdateUserData", {{"values", data}}) == BackendErrorCode::Success;
}

}  // namespace sb
