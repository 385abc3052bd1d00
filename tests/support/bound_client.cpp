/*
 * Talks to the server over a single socket bound to a chosen source address, first with HTTP
 * requests and, after OpenRelay, as a websocket on the same socket. A failed read or write clears
 * `open`, and later calls then return without using the connection, which is not made again. Ping
 * and ClosesWithin run the io context for a limited time and leave the client closed, so they come
 * last.
 */
#include "support/bound_client.h"

#include <sys/socket.h>

#include <chrono>
#include <functional>

#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/network/endpoint.h"

namespace sb {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

constexpr int kPatienceSeconds = 30;

}  // namespace

BoundClient::BoundClient(const std::string& url, const std::string& source) {
  const Endpoint server = Endpoint::Parse(url);
  host = server.authority;
  tcp::resolver resolver(context);
  const auto found = resolver.resolve(server.host, server.port);
  const tcp::endpoint to = *found.begin();
  boost::system::error_code error;
  socket.open(to.protocol());
  // The source has to be bound between open and connect, and must be of the same address family as
  // the server's. Port 0 lets the system pick a free one.
  socket.bind({asio::ip::make_address(source), 0});
  const timeval patience{kPatienceSeconds, 0};
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  // A refused connection only leaves `open` false, whereas a failed lookup or bind throws.
  socket.connect(to, error);
  open = !error;
}

BoundClient::~BoundClient() {
  boost::system::error_code ignored;
  socket.close(ignored);
}

std::optional<WireAnswer> BoundClient::Ask(std::string_view operation, const std::string& body,
                                           const std::string& ticket) {
  if (!open || relay) return std::nullopt;
  http::request<http::string_body> request{http::verb::post,
                                           std::string(kApiPath) + std::string(operation), 11};
  request.set(http::field::host, host);
  if (!ticket.empty()) request.set(http::field::authorization, "Bearer " + ticket);
  request.set(http::field::content_type, "application/json");
  request.body() = body;
  // Sets the content length from the body, so it follows the body's assignment.
  request.prepare_payload();
  http::response_parser<http::string_body> response;
  response.body_limit(64 << 20);
  boost::system::error_code error;
  http::write(socket, request, error);
  // The read may take in more bytes than this answer needs; the member buffer keeps them for the
  // next one.
  if (!error) http::read(socket, buffer, response, error);
  if (error) {
    open = false;
    return std::nullopt;
  }
  return DecodeAnswer(response.get().body());
}

// The ticket is handed back and not stored, so the caller passes it to Ask.
std::string BoundClient::SignIn(const std::string& deviceId) {
  const auto answer =
      Ask("LoginWithDeviceId", JsonText(Json{{"deviceId", deviceId}, {"createAccount", true}}));
  if (!answer || answer->error) return "";
  return answer->data.at("ticket").get<std::string>();
}

void BoundClient::Register(const std::string& name, const std::string& password) {
  const std::string ticket = SignIn(name + "'s device");
  const auto answer = Ask(
      "AddUsernamePassword",
      JsonText(Json{{"username", name}, {"email", name + "@example.org"}, {"password", password}}),
      ticket);
  if (!answer || answer->error) throw std::runtime_error("cannot register " + name);
}

std::optional<WireAnswer> BoundClient::SignIn(const std::string& name,
                                              const std::string& password) {
  return Ask("LoginWithUsername", JsonText(Json{{"username", name}, {"password", password}}));
}

bool BoundClient::OpenRelay() {
  if (!open) return false;
  // The stream refers to the socket instead of owning it, so cancelling the socket later also ends
  // the relay's reads.
  relay.emplace(socket);
  relay->read_message_max(64 << 20);
  boost::system::error_code error;
  relay->handshake(host, std::string(kRelayPath), error);
  open = !error;
  return open;
}

bool BoundClient::SendFrame(const std::string& frame) {
  if (!open || !relay) return false;
  boost::system::error_code error;
  relay->text(true);
  relay->write(asio::buffer(frame), error);
  open = !error;
  return open;
}

std::optional<std::string> BoundClient::ReadFrame() {
  if (!open || !relay) return std::nullopt;
  boost::system::error_code error;
  // A read appends to the buffer, so without this the last frame would come back in front of the
  // new one.
  buffer.clear();
  relay->read(buffer, error);
  if (error) {
    open = false;
    return std::nullopt;
  }
  return boost::beast::buffers_to_string(buffer.data());
}

BoundClient::Pongs BoundClient::Ping(double seconds, int most) {
  namespace websocket = boost::beast::websocket;
  if (!open || !relay) return {.closed = true};
  int pongs = 0, sent = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::function<void()> next = [&] {
    if (!open) return;
    // With `most` at 3, the third pong calls this again, finds three pings sent and stops the
    // context.
    if (sent == most || std::chrono::steady_clock::now() >= until) return context.stop();
    ++sent;
    relay->async_ping({}, [&](boost::system::error_code error) { open = open && !error; });
  };
  // Each ping once the last is answered, so that every answer is read before the next ping: a
  // socket closed with pings unread may lose the answers on their way.
  relay->control_callback([&](websocket::frame_type kind, boost::beast::string_view) {
    if (kind != websocket::frame_type::pong) return;
    ++pongs;
    asio::post(context, next);
  });
  buffer.clear();
  // Control frames are handled only while a read is under way, so this one stays pending through
  // the whole exchange.
  relay->async_read(buffer, [&](boost::system::error_code, std::size_t) {
    open = false;
    context.stop();
  });
  context.restart();
  next();
  // The extra half second lets a ping sent just before the deadline be answered: 2 seconds run for
  // up to 2500 ms.
  context.run_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000) + 500));
  // Taken before the cancel, whose aborted read clears `open` as well.
  const bool closed = !open;
  boost::system::error_code ignored;
  socket.cancel(ignored);
  // The handlers refer to this function's locals, so they must finish before it returns; a stopped
  // context runs nothing until restarted.
  context.restart();
  context.run();
  relay->control_callback();
  open = false;
  return {pongs, closed};
}

bool BoundClient::ClosesWithin(double seconds) {
  if (!open || !relay) return true;
  bool closed = false;
  bool waited = false;
  std::function<void()> readNext = [&] {
    buffer.clear();
    relay->async_read(buffer, [&](boost::system::error_code error, std::size_t) {
      // Messages that still arrive are dropped, and the wait goes on.
      if (!error) return readNext();
      closed = !waited;
      context.stop();
    });
  };
  context.restart();
  readNext();
  context.run_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
  // Set before the cancel, so that the aborted read does not count as the server closing the
  // connection.
  waited = true;
  boost::system::error_code ignored;
  socket.cancel(ignored);
  context.restart();
  context.run();
  open = false;
  return closed;
}

}  // namespace sb
