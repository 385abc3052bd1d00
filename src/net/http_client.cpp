/*
 * Sends POSTs to one server, one at a time. HttpClient::Post checks and builds a request on the
 * caller's thread, then hands it to the queue on the network thread, where the entries, the stream
 * and the buffer are used without a lock. There each step starts one asynchronous operation and
 * names the step that follows: connect if there is no connection to reuse, write, read, report,
 * and on to the next entry. A request that fails is reported with status 0, and the queue goes on
 * with the one behind it.
 */
#include "net/http_client.h"

#include <algorithm>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <deque>

#include "base/clock.h"
#include "net/network_thread.h"
#include "net/transport.h"
#include "server/network/socket_stream.h"

namespace sb {
namespace {

namespace http = boost::beast::http;
using Steady = std::chrono::steady_clock;

// Well short of the server's own limit, so that it never closes a connection as a request sets out.
constexpr double kKeepSeconds = 30;
// The longest that a request may still take once its client is gone.
constexpr double kLastMomentSeconds = 0.5;

Steady::time_point In(double seconds) { return Steady::now() + SpanOfSeconds(seconds); }

// Zero or negative once the time has come.
double SecondsUntil(Steady::time_point time) {
  return std::chrono::duration<double>(time - Steady::now()).count();
}

// A line break, or any other control, in a request line or a header would let the text end it
// and write headers, or whole requests, of its own.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

// An empty name is refused too. The character is taken as unsigned, since std::isalnum is
// undefined for negative values.
bool IsHeaderName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

bool IsHeaderValue(std::string_view value) {
  return std::ranges::none_of(value, [](unsigned char c) { return IsControl(c) && c != '\t'; });
}

// A space is refused as well, since it ends the target in the request line.
bool IsRequestTarget(std::string_view target) {
  return std::ranges::none_of(target, [](unsigned char c) { return IsControl(c) || c == ' '; });
}

// Gives an empty string for a request that may go out.
std::string RefusalOf(const std::string& target, const HttpClient::Headers& headers) {
  if (!IsRequestTarget(target)) return "The path of the request has characters that no path has.";
  for (const auto& [name, value] : headers) {
    if (!IsHeaderName(name) || !IsHeaderValue(value))
      return "The request has a header with characters that no header has.";
  }
  return "";
}

}  // namespace

// Each pending step holds the queue, so it outlives its HttpClient until the last entry is
// reported.
class HttpClient::Queue : public std::enable_shared_from_this<Queue> {
 public:
  struct Entry {
    http::request<http::string_body> request;
    Steady::time_point deadline;
    Done done;
  };

  Queue(NetworkThread& thread, const Endpoint& server) : server(server), thread(thread) {}

  void Add(Entry entry) {
    entries.push_back(std::move(entry));
    // With more than one entry, a request is already under way, and its end starts this one.
    if (entries.size() == 1) StartNext();
  }

  // Deadlines are only ever brought forward: an entry with 8 seconds left is cut to 0.5, one with
  // 0.2 keeps them. The stream has to be told as well, since its timer was set from the old
  // deadline of the first entry.
  void WindUp() {
    for (Entry& entry : entries) entry.deadline = std::min(entry.deadline, In(kLastMomentSeconds));
    if (!entries.empty()) stream->SetDeadline(SecondsUntil(entries.front().deadline));
  }

  const Endpoint server;

 private:
  // The completion handler of each operation. The byte count has a default, so that a handler can
  // also be called with an error alone.
  struct Step {
    std::shared_ptr<Queue> queue;
    void (Queue::*next)();

    void operator()(SocketError error, std::size_t = 0) const {
      error ? queue->Fail(error) : (*queue.*next)();
    }
  };
  Step Then(void (Queue::*next)()) { return {shared_from_this(), next}; }

  void StartNext() {
    // An entry whose time ran out while it waited is reported without being sent.
    while (!entries.empty() && SecondsUntil(entries.front().deadline) <= 0) {
      Report({0, "The server did not answer in time."});
    }
    if (entries.empty()) return;

    const bool reuse = stream && !stream->HasGoneStale();
    if (!reuse) {
      stream.emplace(thread.NewStream(server));
      // Bytes left over from the old connection would be read as the start of the new one's first
      // answer.
      buffer.clear();
    }
    // Set before connecting, so that the time to connect counts too. On a kept connection it
    // replaces the kKeepSeconds from Succeed.
    stream->SetDeadline(SecondsUntil(entries.front().deadline));
    if (reuse) return Write();
    stream->Connect(server, Then(&Queue::Write));
  }

  void Write() { http::async_write(*stream, entries.front().request, Then(&Queue::Read)); }

  // A parser takes in one message only, so each answer gets a new one.
  void Read() { http::async_read(*stream, buffer, parser.emplace(), Then(&Queue::Succeed)); }

  // Any answer counts here, whatever its status: a 500 is reported as 500 with its body.
  void Succeed() {
    auto response = parser->release();
    if (response.keep_alive()) {
      stream->SetDeadline(kKeepSeconds);
    } else {
      stream->Close();
    }
    Report({static_cast<int>(response.result_int()), std::move(response.body())});
    StartNext();
  }

  void Fail(SocketError error) {
    // The rest of a late answer must not be taken for the answer to the next request.
    stream->Close();
    Report({0, error.message()});
    StartNext();
  }

  // Takes the first entry off but starts no other; the callers see to that.
  void Report(HttpOutcome outcome) {
    entries.front().done(std::move(outcome));
    entries.pop_front();
  }

  NetworkThread& thread;
  std::deque<Entry> entries;  // The first is under way.
  std::optional<SocketStream> stream;
  boost::beast::flat_buffer buffer;
  std::optional<http::response_parser<http::string_body>> parser;
};

HttpClient::HttpClient(const Endpoint& server)
    : thread(NetworkThread::Shared()), queue(std::make_shared<Queue>(*thread, server)) {}

// The task comes after the Adds already posted, so WindUp sees their entries. If this was the last
// holder of the network thread, its destructor then waits for the requests still pending.
HttpClient::~HttpClient() {
  thread->Post([queue = std::move(queue)] { queue->WindUp(); });
}

void HttpClient::Post(const std::string& path, const Headers& headers, std::string body,
                      Done done) {
  const std::string target = queue->server.path + path;
  if (std::string refusal = RefusalOf(target, headers); !refusal.empty()) {
    // Reported through a task, so that `done` runs on the network thread here too, never within
    // this call.
    return thread->Post([done = std::move(done), refusal = std::move(refusal)] {
      done({0, refusal});
    });
  }
  // The time limit counts from here, so waiting in the queue uses it up. 11 stands for HTTP/1.1.
  Queue::Entry entry{{http::verb::post, target.empty() ? "/" : target, 11, std::move(body)},
                     In(kRequestTimeout),
                     std::move(done)};
  entry.request.set(http::field::host, queue->server.authority);
  entry.request.set(http::field::content_type, "application/json");
  // Set last, so a header given by the caller replaces one of the same name above.
  for (const auto& [name, value] : headers) entry.request.set(name, value);
  entry.request.prepare_payload();
  thread->Post(
      [queue = queue, entry = std::move(entry)]() mutable { queue->Add(std::move(entry)); });
}

}  // namespace sb
