/*
 * Records who brought the game to each scene and server function. Scope objects raise and lower
 * shared counters that say whether the game or the test is acting. Wrapped scene builders and a
 * wrapped transport read them at the moment something is asked for, and both end in Note, which
 * writes the line. Without the environment variable, both Watch functions hand back what they were
 * given.
 */
#include "support/reach.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "net/transport.h"
#include "protocol/server_function_request.h"
#include "protocol/wire.h"

namespace sb {
namespace {

// These are counts and not flags, so that scopes can nest: when an inner one ends, the outer one
// still holds.
int gameFrames = 0;
int shortcuts = 0;
int gameConnections = 0;
// Empty when no scene is expected at the test's word. It holds one name, so a second ShortcutTo
// replaces the first.
std::string shortcutScene;

const char* ReachFile() { return std::getenv("SIXBANNERS_REACH"); }

// Gives "-" outside a running test, where GoogleTest has no current test to name.
std::string TestName() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "-";
}

// Once for each line in a process. Appending a short line at a time keeps the lines of tests
// that run side by side whole.
void Note(std::string_view kind, std::string_view name, bool byPlayer, std::string_view outcome) {
  static std::set<std::string> noted;
  std::string line =
      fmt::format("{} {} {} {}", kind, name, byPlayer ? "player" : "shortcut", TestName());
  if (!outcome.empty()) line += fmt::format(" {}", outcome);
  if (!noted.insert(line).second) return;
  std::FILE* file = std::fopen(ReachFile(), "a");
  if (!file) return;
  std::fputs((line + "\n").c_str(), file);
  std::fclose(file);
}

// Passes everything on to the inner transport. It remembers a function call when it is posted and
// notes it when its answer is taken.
class WatchedTransport : public Transport {
 public:
  explicit WatchedTransport(std::unique_ptr<Transport> inner) : inner(std::move(inner)) {}

  void Post(int requestId, const WireRequest& request) override {
    if (request.operation == ServerFunctionRequest::kName) {
      const auto call = TryFromJsonText<ServerFunctionRequest>(request.body);
      // Who asked is settled now, not when the answer comes. A call that the test makes between
      // frames finds gameFrames at 0 and stays a shortcut, even if a later frame of the game takes
      // its answer.
      if (call) calls[requestId] = {call->functionName, gameFrames > 0 && shortcuts == 0};
    }
    inner->Post(requestId, request);
  }
  void OpenLink(int linkId) override { inner->OpenLink(linkId); }
  void SendFrame(const std::string& frame) override { inner->SendFrame(frame); }
  void CloseLink() override { inner->CloseLink(); }

  std::vector<TransportEvent> TakeEvents() override {
    std::vector<TransportEvent> events = inner->TakeEvents();
    for (const TransportEvent& event : events) {
      // Extracting drops the entry whatever the event is, so a request that fails leaves nothing
      // behind and notes nothing.
      const auto call = calls.extract(event.id);
      if (!call || event.kind != TransportEvent::Kind::Answer) continue;
      const WireAnswer answer = DecodeAnswer(event.text);
      const auto result = TryFromJson<ServerFunctionResult>(answer.data);
      if (answer.error || !result) continue;  // Turned away before it ran.
      const auto& [name, byPlayer] = call.mapped();
      Note("function", name, byPlayer, result->error ? "refused" : "");
    }
    return events;
  }

 private:
  std::unique_ptr<Transport> inner;
  std::map<int, std::pair<std::string, bool>> calls;  // The name, and whether the game asked.
};

}  // namespace

bool Reach::IsRecorded() { return ReachFile() != nullptr; }

SceneTable Reach::Watch(SceneTable scenes) {
  if (!IsRecorded()) return scenes;
  for (auto& [name, builder] : scenes) {
    // The old builder is moved into the closure that takes its place, and the name is copied, so
    // the closure does not depend on the table staying where it is.
    builder = [name, build = std::move(builder)](Node* root) {
      const bool byPlayer = shortcutScene != name && shortcuts == 0;
      // The name is used up by one build. After ShortcutTo("Battle"), other scenes leave it
      // standing, the next Battle is a shortcut, and the one after that is the player's again.
      if (shortcutScene == name) shortcutScene.clear();
      // Noted before it is built, so a scene whose builder throws still has its line.
      Note("scene", name, byPlayer, "");
      build(root);
    };
  }
  return scenes;
}

std::unique_ptr<Transport> Reach::Watch(std::unique_ptr<Transport> transport) {
  if (!IsRecorded()) return transport;
  return std::make_unique<WatchedTransport>(std::move(transport));
}

void Reach::ShortcutTo(std::string_view scene) { shortcutScene = scene; }

Reach::Shortcut::Shortcut() { ++shortcuts; }
Reach::Shortcut::~Shortcut() { --shortcuts; }

Reach::GameFrame::GameFrame() { ++gameFrames; }
Reach::GameFrame::~GameFrame() { --gameFrames; }

Reach::GameConnection::GameConnection() { ++gameConnections; }
Reach::GameConnection::~GameConnection() { --gameConnections; }
bool Reach::ConnectsTheGame() { return gameConnections > 0; }

}  // namespace sb
