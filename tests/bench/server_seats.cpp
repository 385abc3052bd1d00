// Whether a stranger who knows the name of a ranked room takes the seat of a player whose
// connection has dropped, by any of the ways in which a client asks for a room, and whether the
// dropped player then gets back in.
#include <fmt/format.h>

#include "bench/benchmark.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"

namespace sb {
namespace {

constexpr int kRounds = 5;

}  // namespace

void MeasureStrangerSeated(Bench& bench, const ServerProcess& server) {
  const RoomOptions ranked{
      .properties = {{"C0", 1000}}, .lobbyProperties = {"C0"}, .emptyRoomTtlMs = 500};
  const RoomSearch search{
      .lobby = "BattleRoom", .filter = "C0 < 1100 AND C0 > 900", .maxPlayers = 2};
  RelayVisitor watcher(server.Url(), "seat watcher");
  RelayVisitor stranger(server.Url(), "seat stranger");

  int seated = 0, refusedRejoins = 0;

  for (int round = 0; round < kRounds; ++round) {
    RelayVisitor maker(server.Url(), fmt::format("seat maker {}", round));
    RelayVisitor opponent(server.Url(), fmt::format("seat opponent {}", round));
    const std::string room = "BattleRoom_" + maker.Id();
    maker.Enters([&](RelayClient& relay) { return relay.CreateRoom(room, ranked, "BattleRoom"); });
    opponent.Enters([&](RelayClient& relay) { return relay.JoinRandomRoom(search); });
    watcher.Lose({&opponent});

    const std::function<bool(RelayClient&)> tries[] = {
        [&](RelayClient& relay) { return relay.JoinRandomRoom(search); },
        [&](RelayClient& relay) { return relay.CreateRoom(room, ranked, "BattleRoom"); },
        [&](RelayClient& relay) { return relay.JoinOrCreateRoom(room, ranked, "BattleRoom"); },
        [&](RelayClient& relay) { return relay.JoinRoom(room); },
        [&](RelayClient& relay) { return relay.JoinRoom(room, {maker.Id()}); },
    };
    for (const auto& attempt : tries) {
      stranger.ReturnToLobby();
      seated += stranger.Enters(attempt) && stranger.Relay().Room()->name == room;
    }
    refusedRejoins +=
        !opponent.Enters([&](RelayClient& relay) { return relay.JoinRoom(room, {maker.Id()}); });
    stranger.ReturnToLobby();
  }
  bench.ReportAtMost("stranger_seated", seated, 0);
  bench.ReportAtMost("dropped_player_refused", refusedRejoins, 0);
}

}  // namespace sb
