#include "server/backend_service.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "server/backend.h"

namespace sb {
namespace {

constexpr std::size_t kMaxWaitingRequests = 4096;
constexpr std::size_t kMaxWaitingPasswordsFromAddress = 64;
constexpr std::size_t kMaxBatch = 128;
// What one address adds to a batch while others wait, so that the batch of someone else's request
// is never one of its crowd's. Requests that carry no address are not limited.
constexpr std::size_t kMaxBatchFromAddress = 4;
// The work of a batch, after which the others wait for the next: the commit of a request that came
// last is then never long behind.
constexpr double kBatchSeconds = 0.005;

void TurnAway(Exchange& exchange) {
  const BackendError error{BackendErrorCode::ServiceUnavailable,
                           "The server cannot take the request."};
  exchange.reply({error, EncodeAnswer({error})});
}

// Bounded lines of requests, one for each address, and the thread that serves them. The address
// that was served longest ago goes first, and one that has not been served lately before all that
// have: a crowd from one address waits behind itself and not in front of everyone else.
class Worker {
 public:
  using Work = std::function<void(std::span<Exchange>)>;

  struct Shape {
    std::size_t capacity;          // Of all the lines together.
    std::size_t lineCapacity;      // Of each.
    std::size_t batchSize;         // Served at once.
    std::size_t batchFromAddress;  // Of a batch, from one address.
  };

  Worker(Shape shape, Work work) : shape(shape), thread([this, work] { Loop(work); }) {}
  ~Worker() { Finish(); }

  void Push(Exchange exchange) {
    std::unique_lock lock(mutex);
    auto line = lines.find(exchange.address);
    const std::size_t waitingInLine = line == lines.end() ? 0 : line->second.size();
    if (finishing || waiting >= shape.capacity || waitingInLine >= shape.lineCapacity) {
      lock.unlock();
      return TurnAway(exchange);
    }
    LineOf(exchange.address).push_back(std::move(exchange));
    ++waiting;
    changed.notify_one();
  }

  // Back to the front of their lines, in the same order, as if they had not been taken.
  void Return(std::span<Exchange> exchanges) {
    if (exchanges.empty()) return;
    const std::lock_guard lock(mutex);
    for (auto exchange = exchanges.rbegin(); exchange != exchanges.rend(); ++exchange) {
      LineOf(exchange->address).push_front(std::move(*exchange));
      ++waiting;
    }
  }

  void Finish() {
    {
      const std::lock_guard lock(mutex);
      finishing = true;
    }
    changed.notify_one();
    if (thread.joinable()) thread.join();
  }

 private:
  struct Turn {
    std::uint64_t served;  // When the address was last served; 0 for not lately.
    std::string address;
  };

  void Loop(const Work& work) {
    for (auto batch = Take(); !batch.empty(); batch = Take()) work(batch);
  }

  // One at a time from the line whose turn it is, until the batch is full or no line may give more.
  std::vector<Exchange> Take() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return finishing || waiting > 0; });
    std::vector<Exchange> batch;
    std::unordered_map<std::string, std::size_t> given;
    std::vector<Turn> hadTheirShare;
    while (batch.size() < shape.batchSize && !turns.empty()) {
      Turn turn = std::move(turns.front());
      turns.pop_front();
      if (!turn.address.empty() && given[turn.address]++ == shape.batchFromAddress) {
        hadTheirShare.push_back(std::move(turn));
        continue;
      }
      std::deque<Exchange>& line = lines.at(turn.address);
      batch.push_back(std::move(line.front()));
      line.pop_front();
      --waiting;
      turn.served = ++servings;
      if (!line.empty()) {
        Enqueue(std::move(turn));
        continue;
      }
      lines.erase(turn.address);
      Remember(std::move(turn));
    }
    for (Turn& turn : hadTheirShare) Enqueue(std::move(turn));
    return batch;
  }

  // A new line takes its turn by when the address was last served.
  std::deque<Exchange>& LineOf(const std::string& address) {
    const auto [line, isNew] = lines.try_emplace(address);
    if (isNew) {
      const auto served = lastServed.find(address);
      Enqueue({served == lastServed.end() ? 0 : served->second, address});
    }
    return line->second;
  }

  // In the order of their last service.
  void Enqueue(Turn turn) {
    const auto place = std::ranges::upper_bound(turns, turn.served, {}, &Turn::served);
    turns.insert(place, std::move(turn));
  }

  // An address whose line has emptied keeps its place for when it returns, so that it cannot come
  // back as a newcomer. One that was served before every line that waits is forgotten, as that is
  // where a newcomer goes anyway.
  void Remember(Turn turn) {
    lastServed[turn.address] = turn.served;
    if (lastServed.size() < sweepAtSize) return;
    const std::uint64_t oldestWaiting = turns.empty() ? servings + 1 : turns.front().served;
    std::erase_if(lastServed, [&](const auto& entry) { return entry.second < oldestWaiting; });
    if (lastServed.size() > kMostRemembered) lastServed.clear();
    sweepAtSize = std::max(kFirstSweep, 2 * lastServed.size());
  }

  static constexpr std::size_t kFirstSweep = 8192;
  static constexpr std::size_t kMostRemembered = 1 << 20;

  const Shape shape;
  std::mutex mutex;
  std::condition_variable changed;
  std::unordered_map<std::string, std::deque<Exchange>> lines;
  std::deque<Turn> turns;  // One for each line, the next to be served first.
  std::unordered_map<std::string, std::uint64_t> lastServed;
  std::size_t sweepAtSize = kFirstSweep;
  std::uint64_t servings = 0;
  std::size_t waiting = 0;
  bool finishing = false;
  std::thread thread;
};

}  // namespace

struct BackendService::Workers {
  Backend backend;
  std::optional<Worker> storeWorker;
  std::optional<Worker> passwordWorker;
  // Without workers, the callers take turns.
  std::mutex turn;
  bool stopped = false;
  std::mutex watching;
  std::vector<std::function<void(const RevokedTicket&)>> revocationWatchers;

  explicit Workers(ServerSettings settings) : backend(std::move(settings)) {
    if (!backend.settings.threaded) return;
    storeWorker.emplace(
        Worker::Shape{kMaxWaitingRequests, kMaxWaitingRequests, kMaxBatch, kMaxBatchFromAddress},
        [this](auto batch) { Serve(batch); });
    passwordWorker.emplace(
        Worker::Shape{kMaxWaitingRequests, kMaxWaitingPasswordsFromAddress, 1, 1},
        [this](auto batch) { Hash(batch.front()); });
  }

  void Serve(std::span<Exchange> batch) {
    const std::size_t served = backend.Serve(batch, kBatchSeconds);
    storeWorker->Return(batch.subspan(served));
    for (Exchange& exchange : batch.first(served)) {
      if (exchange.answer) {
        TellRevocations(exchange);
        exchange.reply(*std::move(exchange.answer));
      } else {
        passwordWorker->Push(std::move(exchange));
      }
    }
  }

  void Hash(Exchange& exchange) {
    exchange.passwords.Perform(backend.settings.passwordCost);
    storeWorker->Push(std::move(exchange));
  }

  void ServeAtOnce(Exchange exchange) {
    const std::lock_guard lock(turn);
    if (stopped) return TurnAway(exchange);
    for (backend.Serve({&exchange, 1}); !exchange.answer; backend.Serve({&exchange, 1})) {
      exchange.passwords.Perform(backend.settings.passwordCost);
    }
    TellRevocations(exchange);
    exchange.reply(*std::move(exchange.answer));
  }

  // In the order of the answers, so that a ticket that was found good before it was revoked is
  // known to be so before the revocation is.
  void TellRevocations(const Exchange& exchange) {
    if (exchange.revoked.empty()) return;
    const std::lock_guard lock(watching);
    for (const RevokedTicket& revoked : exchange.revoked) {
      for (const auto& watcher : revocationWatchers) watcher(revoked);
    }
  }
};

BackendService::BackendService(ServerSettings settings)
    : workers(std::make_unique<Workers>(std::move(settings))) {}

BackendService::~BackendService() { Stop(); }

const ServerSettings& BackendService::Settings() const { return workers->backend.settings; }

void BackendService::Submit(WireRequest request, std::string address,
                            std::function<void(SentAnswer)> reply, UnsentBytes* unsent) {
  Push({std::move(request), std::move(address), std::move(reply), unsent});
}

void BackendService::Push(Exchange exchange) {
  if (workers->storeWorker) return workers->storeWorker->Push(std::move(exchange));
  workers->ServeAtOnce(std::move(exchange));
}

void BackendService::Identify(std::string ticket, std::string address,
                              std::function<void(const TicketHolder&)> reply) {
  Exchange exchange{
      {"TicketHolder"}, std::move(address), [reply = std::move(reply)](const SentAnswer& answer) {
        reply(answer.error ? TicketHolder{}
                           : FromJson<TicketHolder>(DecodeAnswer(answer.text).data));
      }};
  exchange.inquiry = [ticket = std::move(ticket)](Store& store) {
    return ToJson(HolderOfTicket(store, ticket));
  };
  Push(std::move(exchange));
}

void BackendService::FindFriendCircle(std::string playerId, std::string address,
                                      std::function<void(std::optional<FriendCircle>)> reply) {
  Exchange exchange{
      {"FriendCircle"}, std::move(address), [reply = std::move(reply)](const SentAnswer& answer) {
        if (answer.error) return reply(std::nullopt);
        reply(FromJson<FriendCircle>(DecodeAnswer(answer.text).data));
      }};
  exchange.inquiry = [playerId = std::move(playerId)](Store& store) {
    return ToJson(Player(store, playerId).Circle());
  };
  Push(std::move(exchange));
}

void BackendService::WatchRevocations(std::function<void(const RevokedTicket&)> watcher) {
  const std::lock_guard lock(workers->watching);
  workers->revocationWatchers.push_back(std::move(watcher));
}

void BackendService::Stop() {
  if (workers->passwordWorker) workers->passwordWorker->Finish();
  if (workers->storeWorker) workers->storeWorker->Finish();
  const std::lock_guard lock(workers->turn);
  workers->stopped = true;
}

}  // namespace sb
