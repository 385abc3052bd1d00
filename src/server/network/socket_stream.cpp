/*
 * Gives plain TCP and TLS connections one interface, with a deadline that closes them. The state
 * sits in a shared Sockets object on the heap, so a SocketStream can be moved while operations are
 * pending, and timers and closers can refer to it weakly. Connect resolves, connects and shakes
 * hands in turn, while Accept only shakes hands. Closing makes pending operations finish with an
 * error, and so their handlers learn of it.
 */
#include "server/network/socket_stream.h"

#include <poll.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <optional>

#include "base/clock.h"

namespace sb {

using asio::ip::tcp;
namespace ssl = asio::ssl;

struct TlsContext : ssl::context {
  explicit TlsContext(method role) : ssl::context(role) {
    SSL_CTX_set_min_proto_version(native_handle(), TLS1_2_VERSION);
  }
};

namespace {

void ThrowIfUnusable(const SocketError& error, const std::filesystem::path& file) {
  if (error) throw std::runtime_error(file.string() + " cannot be used: " + error.message());
}

}  // namespace

std::shared_ptr<TlsContext> ServerTls(const std::filesystem::path& certificate,
                                      const std::filesystem::path& key) {
  auto tls = std::make_shared<TlsContext>(ssl::context::tls_server);
  SocketError error;
  tls->use_certificate_chain_file(certificate, error);
  ThrowIfUnusable(error, certificate);
  tls->use_private_key_file(key, ssl::context::pem, error);
  ThrowIfUnusable(error, key);
  return tls;
}

std::shared_ptr<TlsContext> ClientTls(const std::filesystem::path& caFile) {
  auto tls = std::make_shared<TlsContext>(ssl::context::tls_client);
  tls->set_verify_mode(ssl::verify_peer);
  if (caFile.empty()) {
    tls->set_default_verify_paths();
  } else {
    SocketError error;
    tls->load_verify_file(caFile, error);
    ThrowIfUnusable(error, caFile);
  }
  return tls;
}

struct SocketStream::Sockets {
  tcp::socket plain;
  std::shared_ptr<TlsContext> tls;
  // Refers to `plain` and is built from `tls`, so it must be declared after both, and a Sockets
  // object must not be moved.
  std::optional<ssl::stream<tcp::socket&>> secure;
  asio::steady_timer deadline{plain.get_executor()};
  std::optional<tcp::resolver> resolver;
  bool closed = false;

  Sockets(tcp::socket socket, std::shared_ptr<TlsContext> context)
      : plain(std::move(socket)), tls(std::move(context)) {}

  void Close() {
    closed = true;
    SocketError ignored;
    plain.close(ignored);
    deadline.cancel();
    if (resolver) resolver->cancel();
  }

  void Handshake(ssl::stream_base::handshake_type role, Done done) {
    SocketError ignored;
    plain.set_option(tcp::no_delay(true), ignored);
    // Without TLS the handler runs at once, inside the caller's own call.
    if (!secure) return done({});
    secure->async_handshake(role, std::move(done));
  }
};

SocketStream::SocketStream(tcp::socket socket, std::shared_ptr<TlsContext> tls)
    : sockets(std::make_shared<Sockets>(std::move(socket), std::move(tls))) {
  if (sockets->tls) sockets->secure.emplace(sockets->plain, *sockets->tls);
}

SocketStream::SocketStream(SocketStream&&) noexcept = default;

SocketStream::~SocketStream() = default;

void SocketStream::Connect(const Endpoint& endpoint, Done done) {
  // The handlers below hold this bare pointer, so `done` has to keep the stream alive until it is
  // called.
  Sockets* const s = sockets.get();
  if (s->secure) {
    s->secure->set_verify_callback(ssl::host_name_verification(endpoint.host));
    SocketError notAnAddress;
    asio::ip::make_address(endpoint.host, notAnAddress);
    if (notAnAddress) SSL_set_tlsext_host_name(s->secure->native_handle(), endpoint.host.c_str());
  }
  const auto onConnected = [s, done](SocketError error, const tcp::endpoint&) {
    if (error) return done(error);
    s->Handshake(ssl::stream_base::client, done);
  };
  const auto onResolved = [=](SocketError error, const tcp::resolver::results_type& addresses) {
    // Cancelling the resolver comes too late if its result is already queued. Connecting would
    // then open the closed socket again.
    if (s->closed) error = asio::error::timed_out;
    if (error) return done(error);
    asio::async_connect(s->plain, addresses, onConnected);
  };
  s->resolver.emplace(get_executor()).async_resolve(endpoint.host, endpoint.port, onResolved);
}

void SocketStream::Accept(Done done) {
  sockets->Handshake(ssl::stream_base::server, std::move(done));
}

void SocketStream::Close() { sockets->Close(); }

std::function<void()> SocketStream::Closer() const {
  // A weak pointer, so that holding a closer does not keep the connection open.
  return [weak = std::weak_ptr(sockets)] {
    if (const auto s = weak.lock()) s->Close();
  };
}

void SocketStream::SetDeadline(double seconds) {
  if (sockets->closed) return;
  sockets->deadline.expires_after(SpanOfSeconds(seconds));
  // Setting a new deadline wakes the handler of the old one. If 10 seconds are replaced by 30 at
  // second 4, the old handler runs then, finds the expiry at second 34 and does nothing.
  sockets->deadline.async_wait([weak = std::weak_ptr(sockets)](SocketError) {
    // The clock decides, since a wait that has run out can no longer be cancelled.
    const auto s = weak.lock();
    if (s && s->deadline.expiry() <= std::chrono::steady_clock::now()) s->Close();
  });
}

void SocketStream::ClearDeadline() {
  // Moves the expiry out of reach, so that a wait already due finds it in the future and leaves
  // the stream open.
  sockets->deadline.expires_at(asio::steady_timer::time_point::max());
}

// Looks without waiting. While no answer is due, anything readable, be it data or the end of the
// stream, means that the connection cannot be used again. The flag is tested first because poll
// ignores the negative descriptor of a closed socket.
bool SocketStream::HasGoneStale() {
  pollfd watch{.fd = sockets->plain.native_handle(), .events = POLLIN};
  return sockets->closed || poll(&watch, 1, 0) != 0;
}

SocketStream::executor_type SocketStream::get_executor() { return sockets->plain.get_executor(); }

void SocketStream::Read(asio::mutable_buffer buffer, Transferred done) {
  if (sockets->secure) return sockets->secure->async_read_some(buffer, std::move(done));
  sockets->plain.async_read_some(buffer, std::move(done));
}

// Calls back once all pieces are written or an error occurs. The memory they point to must stay
// valid until then.
void SocketStream::Write(std::vector<asio::const_buffer> pieces, Transferred done) {
  if (sockets->secure) return asio::async_write(*sockets->secure, pieces, std::move(done));
  asio::async_write(sockets->plain, pieces, std::move(done));
}

}  // namespace sb
