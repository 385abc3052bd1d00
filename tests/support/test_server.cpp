/*
 * Runs a back end inside the test process and hands out connections to it. Kill and Start replace
 * only the LocalServer, so the settings, the folder and the separately opened Store outlive a
 * restart.
 */
#include "support/test_server.h"

#include "net/local_server.h"
#include "server/store/store.h"
#include "support/reach.h"

namespace sb {

// These three win even over values the caller has set; the other settings pass through.
ServerSettings QuickServerSettings(ServerSettings settings) {
  settings.passwordCost = PasswordCost::Cheapest();
  settings.durable = false;
  settings.threaded = false;
  return settings;
}

TestServer::TestServer(ServerSettings chosen) : settings(QuickServerSettings(std::move(chosen))) {
  // Must come before the server and the store are built, since both take their place on disk from
  // settings.
  if (settings.dataFolder.empty()) settings.dataFolder = folder.Path();
  server = std::make_shared<LocalServer>(settings);
  records = std::make_unique<Store>(settings.StoreFile(), settings.durable);
}

TestServer::~TestServer() = default;

void TestServer::Kill() { server.reset(); }

void TestServer::Start() { server = std::make_shared<LocalServer>(settings); }

std::unique_ptr<Transport> TestServer::NewTransport() const { return LocalServer::Connect(server); }

std::unique_ptr<Connection> TestServer::Connect(std::shared_ptr<NetworkFaults> faults) const {
  std::unique_ptr<Transport> transport = NewTransport();
  // Faults go on the inside, so Reach watches a transport that already has them.
  if (faults)
    transport = std::make_unique<FaultyTransport>(std::move(transport), std::move(faults));
  if (Reach::ConnectsTheGame()) transport = Reach::Watch(std::move(transport));
  return std::make_unique<Connection>(std::move(transport));
}

}  // namespace sb
