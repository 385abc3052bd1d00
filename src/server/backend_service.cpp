#include "server/backend_service.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/backend.h"

namespace sb {
namespace {

constexpr std::size_t kMaxWaitingRequests = 4096;
constexpr std::size_t kMaxWaitingPasswords = 64;
constexpr std::size_t kMaxBatch = 128;

void TurnAway(Exchange& exchange) {
  const BackendError error{BackendErrorCode::ServiceUnavailable,
                           "The server cannot take the request."};
  exchange.reply({error, EncodeAnswer({error})});
}

// A bounded queue and the thread that empties it.
class Worker {
 public:
  using Work = std::function<void(std::span<Exchange>)>;

  Worker(std::size_t capacity, std::size_t batchSize, Work work)
      : capacity(capacity), thread([=, this] { Loop(batchSize, work); }) {}
  ~Worker() { Finish(); }

  void Push(Exchange exchange) {
    std::unique_lock lock(mutex);
    if (finishing || queue.size() >= capacity) {
      lock.unlock();
      return TurnAway(exchange);
    }
    queue.push_back(std::move(exchange));
    changed.notify_one();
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
  void Loop(std::size_t batchSize, const Work& work) {
    for (auto batch = Take(batchSize); !batch.empty(); batch = Take(batchSize)) work(batch);
  }

  std::vector<Exchange> Take(std::size_t most) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return finishing || !queue.empty(); });
    std::vector<Exchange> batch;
    for (; !queue.empty() && batch.size() < most; queue.pop_front()) {
      batch.push_back(std::move(queue.front()));
    }
    return batch;
  }

  std::size_t capacity;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Exchange> queue;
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

  explicit Workers(ServerSettings settings) : backend(std::move(settings)) {
    if (!backend.settings.threaded) return;
    storeWorker.emplace(kMaxWaitingRequests, kMaxBatch, [this](auto batch) { Serve(batch); });
    passwordWorker.emplace(kMaxWaitingPasswords, 1, [this](auto batch) { Hash(batch.front()); });
  }

  void Serve(std::span<Exchange> batch) {
    backend.Serve(batch);
    for (Exchange& exchange : batch) {
      if (exchange.answer) {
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
    exchange.reply(*std::move(exchange.answer));
  }
};

BackendService::BackendService(ServerSettings settings)
    : workers(std::make_unique<Workers>(std::move(settings))) {}

BackendService::~BackendService() { Stop(); }

void BackendService::Submit(WireRequest request, std::string address,
                            std::function<void(SentAnswer)> reply, UnsentBytes* unsent) {
  Exchange exchange{std::move(request), std::move(address), std::move(reply), unsent};
  if (workers->storeWorker) return workers->storeWorker->Push(std::move(exchange));
  workers->ServeAtOnce(std::move(exchange));
}

void BackendService::Identify(std::string ticket, std::function<void(std::string)> reply) {
  Submit(
      {std::string(request::GetAccountInfo::kName), std::move(ticket), "{}"}, "",
      [reply = std::move(reply)](const SentAnswer& answer) {
        reply(answer.error ? "" : FromJson<AccountInfo>(DecodeAnswer(answer.text).data).playerId);
      });
}

void BackendService::Stop() {
  if (workers->passwordWorker) workers->passwordWorker->Finish();
  if (workers->storeWorker) workers->storeWorker->Finish();
  const std::lock_guard lock(workers->turn);
  workers->stopped = true;
}

}  // namespace sb
