/*
 * Answers the HTTP requests of one connection, strictly one after another. Control goes round from
 * Read to ReadBody, Route, often Ask, and Write, which starts the next Read if the connection is
 * kept alive. The pending handler of each step owns the session, so a step that starts nothing
 * further ends it and its stream with it. Shares taken from the unsent counts go along with the
 * data they stand for: one pair while a body is read, another until the response is written.
 */
#include "server/network/http_session.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "server/backend.h"
#include "server/backend_service.h"
#include "server/network/reset_page.h"
#include "server/network/socket_stream.h"

namespace sb {
namespace {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;

// Covers the TLS handshake, the header and the body together, since only Route or a refusal in
// ReadBody clears the deadline.
constexpr double kFirstRequestSeconds = 10;
constexpr double kIdleSeconds = 60;
constexpr double kWriteSeconds = 30;
constexpr std::string_view kBearer = "Bearer ";
// What a connection reads at once. The parser takes a body from it piece by piece.
constexpr std::size_t kReadBufferBytes = 16 << 10;
// No request of a game has a body as large as this: larger ones are few at a time.
constexpr std::size_t kMostGameBodyBytes = 16 << 10;
// One key for every connection, which makes the count of large bodies a common one.
constexpr char kAllClients[] = "all";

struct Reply {
  http::status status;
  const char* contentType;
  std::string body;
  UnsentBytes::Share share;
  bool forPlayer = false;  // A signed-in player's request has been answered.
};

Reply ApiReply(SentAnswer answer) {
  return {answer.error ? http::status::bad_request : http::status::ok, "application/json",
          std::move(answer.text), std::move(answer.share), answer.forPlayer};
}

Reply Page(std::string html) {
  return {http::status::ok, "text/html; charset=utf-8", std::move(html)};
}

Reply ResetReply(SentAnswer answer) { return Page(ResetOutcomePage(answer.error)); }

Reply Rejection(http::status status, BackendErrorCode code, const char* why) {
  const BackendError error{code, why};
  return {status, "application/json", EncodeAnswer({error})};
}

// Writes the upgrade request out again as text, because the parser has already consumed its bytes
// and the WebSocket handshake wants to read them. The fields are kept as they came, but the
// request line is built anew, so a query after the path is dropped.
std::string HeadOf(const Request& request) {
  std::string head = fmt::format("GET {} HTTP/1.1\r\n", kRelayPath);
  for (const auto& field : request) {
    head.append(field.name_string()).append(": ").append(field.value()).append("\r\n");
  }
  return head + "\r\n";
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(SocketStream stream, HttpServices services)
      : stream(std::move(stream)), services(std::move(services)) {}

  void Start() {
    stream.SetDeadline(kFirstRequestSeconds);
    stream.Accept([self = shared_from_this()](SocketError error) {
      if (!error) self->Read();
    });
  }

 private:
  void Read() {
    // A parser serves a single message, so each request gets a new one.
    parser.emplace().body_limit(kMaxRequestBytes);
    http::async_read_header(stream, buffer, *parser,
                            [self = shared_from_this()](SocketError error, std::size_t) {
                              if (!error) self->ReadBody();
                            });
  }

  // The body that the connection is about to hold counts as an answer that waits for its address
  // would, before it is read.
  void ReadBody() {
    // A declared length counts as it is, up to the limit, and a chunked body, whose length is
    // unknown, counts as the largest allowed. A body of 20000 bytes is taken from the address's
    // allowance and, being above 16384, from that of large bodies too; one of 500 bytes is taken
    // from the first only.
    const std::size_t body = std::min<std::size_t>(
        parser->content_length().value_or(parser->chunked() ? kMaxRequestBytes : 0),
        kMaxRequestBytes);
    std::optional<UnsentBytes::Share> share =
        body == 0 ? UnsentBytes::Share() : services.unsent.Take(services.address, body);
    std::optional<UnsentBytes::Share> large = body <= kMostGameBodyBytes
                                                  ? UnsentBytes::Share()
                                                  : services.largeBodies.Take(kAllClients, body);
    if (!share || !large) {
      // The body stays unread in the stream, where the next request would be looked for, so the
      // connection cannot be used again.
      keepAlive = false;
      stream.ClearDeadline();
      return Write(Rejection(http::status::too_many_requests, BackendErrorCode::TooManyRequests,
                             "Slow down."));
    }
    bodyShares = {std::move(*share), std::move(*large)};
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](SocketError error, std::size_t) {
                       // Given back whether the read succeeded or not; from here on the body is no
                       // longer counted.
                       self->bodyShares = {};
                       if (!error) self->Route(self->parser->release());
                     });
  }

  void Route(Request request) {
    using enum BackendErrorCode;
    stream.ClearDeadline();
    parser.reset();
    // An idle connection then holds no read buffer. Bytes that are left belong to the next request
    // and must stay.
    if (buffer.size() == 0) buffer.shrink_to_fit();
    keepAlive = request.keep_alive();
    if (!services.mayAsk(request.body().size()) || services.unsent.IsFull(services.address)) {
      return Write(Rejection(http::status::too_many_requests, TooManyRequests, "Slow down."));
    }

    const std::string_view target = request.target();
    const std::string_view path = target.substr(0, target.find('?'));
    const bool isPost = request.method() == http::verb::post;
    if (path == kResetPath) {
      if (!isPost) return Write(Page(ResetFormPage()));
      // Without a question mark the path is the whole target, and starting one past its end would
      // make substr throw. For a target of 6 characters, min(7, 6) starts at the end and gives an
      // empty query.
      const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
      return Ask(ResetRequest(query, request.body()), ResetReply);
    }
    if (services.openRelay && path == kRelayPath && request.count(http::field::upgrade)) {
      // The stream has moved away, so nothing of this session may touch it afterwards. No handler
      // is started, and the session ends when this one returns.
      return services.openRelay(std::move(stream), HeadOf(request));
    }
    if (services.openRelay && isPost && path.starts_with(kApiPath)) {
      const std::string_view authorization = request[http::field::authorization];
      const std::string ticket(
          authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "");
      return Ask({std::string(path.substr(kApiPath.size())), ticket, std::move(request.body())},
                 ApiReply);
    }
    keepAlive = false;
    Write(Rejection(http::status::not_found, NotFound, "There is nothing here."));
  }

  // The answer comes on the store's thread, which must not be the one to let go of this session.
  void Ask(WireRequest request, Reply (*present)(SentAnswer)) {
    services.backend.Submit(
        std::move(request), services.address,
        [self = shared_from_this(), executor = stream.get_executor(),
         present](SentAnswer answer) mutable {
          asio::post(executor,
                     [self = std::move(self), reply = present(std::move(answer))]() mutable {
                       self->Write(std::move(reply));
                     });
        },
        &services.unsent);
  }

  // The answer is let go of once it has gone out.
  void Write(Reply reply) {
    response = {reply.status, 11, std::move(reply.body)};
    share = std::move(reply.share);
    if (reply.forPlayer) services.heardPlayer();
    response.set(http::field::content_type, reply.contentType);
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(keepAlive);
    // Sets the Content-Length from the body, so it has to come after the body is in place.
    response.prepare_payload();
    stream.SetDeadline(kWriteSeconds);
    // The operation refers to the response without copying it, which is why that is a member and
    // not a local.
    http::async_write(stream, response,
                      [self = shared_from_this()](SocketError error, std::size_t) {
                        std::string().swap(self->response.body());  // Assigning keeps the room.
                        self->share = {};
                        if (error || !self->keepAlive) return;
                        // Spans the wait for the next request and also the reading of it, header
                        // and body, until Route clears it.
                        self->stream.SetDeadline(kIdleSeconds);
                        self->Read();
                      });
  }

  SocketStream stream;
  HttpServices services;
  boost::beast::flat_buffer buffer{kReadBufferBytes};
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::string_body> response;
  UnsentBytes::Share share;                                      // For the response.
  std::pair<UnsentBytes::Share, UnsentBytes::Share> bodyShares;  // For the body being read.
  bool keepAlive = false;
};

}  // namespace

void ServeHttp(SocketStream stream, HttpServices services) {
  std::make_shared<HttpSession>(std::move(stream), std::move(services))->Start();
}

}  // namespace sb
