// sixbanners-server: the back end and the relay, for several players. See docs/server.md.
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <future>

#include "base/log.h"
#include "server/accounts/account_rules.h"
#include "server/backend_service.h"
#include "server/content/server_content.h"
#include "server/network/listener.h"

namespace sb {
namespace {

// Runs the server from its command line until SIGTERM or SIGINT arrives. Options are parsed into
// one structure, which Serve completes with the split address, the content and the public URL
// before it builds the back end and then the listener. An exception on the way is printed to
// stderr and ends the program with exit code 1.
constexpr int kDefaultPort = 7460;

struct Options {
  std::string listen = "127.0.0.1";
  std::string publicUrl;
  ServerSettings server{.dataFolder = "server-data"};
  ListenSettings network{.port = kDefaultPort};
};

// The parser keeps references into options, so options must outlive the parse.
void Describe(CLI::App& app, Options& options) {
  app.set_version_flag("--version", std::string(ProgramVersion()));
  app.add_option("--listen", options.listen,
                 fmt::format("ADDRESS or ADDRESS:PORT; the default port is {}", kDefaultPort))
      ->capture_default_str();
  app.add_option("--data-dir", options.server.dataFolder, "Folder of the store and the outbox")
      ->capture_default_str();
  auto* certificate = app.add_option("--tls-cert", options.network.tlsCertificate,
                                     "Certificate chain (PEM); needed except on loopback");
  auto* key = app.add_option("--tls-key", options.network.tlsKey, "Its private key (PEM)");
  // Each of the two options needs the other, so a certificate without a key, or a key alone, is
  // refused at the parse.
  certificate->check(CLI::ExistingFile)->needs(key);
  key->check(CLI::ExistingFile)->needs(certificate);
  app.add_option("--public-url", options.publicUrl,
                 "The server's address as players know it, for the links in recovery mails");
  app.add_option("--published-version", options.server.publishedVersion,
                 "Games older than this are asked to update")
      ->capture_default_str();
  // The leading ! makes the flag store false, so giving it turns limitAddresses off.
  app.add_flag("!--no-address-limits", options.network.limitAddresses,
               "Set no limits for each client address, as behind a proxy");
}

void SplitAddress(std::string_view listen, ListenSettings& network) {
  // In "[::1]:80" the last colon begins the port, while "[::1]" ends with a bracket and keeps the
  // default port. An IPv6 address therefore has to stand in brackets.
  if (const std::size_t colon = listen.rfind(':'); colon != listen.npos && !listen.ends_with(']')) {
    const std::string port(listen.substr(colon + 1));
    // The validator returns an empty text for a good port. Checking first keeps stoi from seeing
    // text that is no number.
    if (!CLI::Range(0, 65535)(port).empty()) throw std::runtime_error(port + " is not a port");
    network.port = std::stoi(port);
    listen = listen.substr(0, colon);
  }
  if (listen.starts_with('[') && listen.ends_with(']'))
    listen = listen.substr(1, listen.size() - 2);
  network.address = listen;
}

void AllowManyConnections() {
  rlimit files{};
  // Each connection takes a file descriptor. A process may raise its soft limit to the hard one
  // without privileges; if that fails, the server goes on with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// Blocked before any thread starts, they reach only the one that waits for them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(Options options) {
  const sigset_t stopSignals = BlockStopSignals();
  // Writing to a connection that the other side has closed then returns an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  AllowManyConnections();
  SplitAddress(options.listen, options.network);
  options.network.roomsFile = options.server.RelayRoomsFile();
  // Bad content stops the start, rather than the first player who needs it.
  options.server.content = &ServerContent::Shipped();
  AuthoredAccountRules();

  std::promise<std::string> publicUrl;  // Known once the port is.
  // A caller that asks before the value is set below waits for it. The future is shared because
  // std::function needs a copyable target and the address is read more than once.
  options.server.publicUrl = [url = publicUrl.get_future().share()] { return url.get(); };
  BackendService backend(options.server);
  // Declared after the back end that it uses, and so destroyed before it.
  const Listener listener(backend, options.network);
  while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();
  publicUrl.set_value(options.publicUrl.empty() ? listener.Url() : options.publicUrl);

  fmt::print("Listening on {}\n", listener.Url());
  // Output to a pipe is buffered, and a program waiting for this line would not see it without the
  // flush.
  std::fflush(stdout);
  int signal = 0;
  // A stop signal that came during the start has stayed pending, and ends this wait at once.
  sigwait(&stopSignals, &signal);
  Log::Info("Stopping");
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  CLI::App app("The back end and the relay of Six Banners.", "sixbanners-server");
  sb::Options options;
  sb::Describe(app, options);
  CLI11_PARSE(app, argc, argv);
  sb::Log::ToTerminal();
  try {
    sb::Serve(std::move(options));
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixbanners-server: {}\n", error.what());
    return 1;
  }
}
