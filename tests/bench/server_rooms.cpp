// Whether a stranger gets into the rooms that belong to other players: a personal room, where a
// friend can challenge its owner, and the rooms whose names carry a player's id.
#include <fmt/format.h>

#include "bench/benchmark.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"

namespace sb {
namespace {

constexpr int kRounds = 3;

// In the room of that name, from the lobby.
bool GetsInto(RelayVisitor& visitor, const RoomAsk& ask, const std::string& room) {
  visitor.ReturnToLobby();
  return visitor.Enters(ask) && visitor.Relay().Room()->name == room;
}

}  // namespace

void MeasureStrangersInPersonalRooms(Bench& bench, const ServerProcess& server) {
  RelayVisitor stranger(server.Url(), "personal stranger");
  int seated = 0, seen = 0, friendsKeptOut = 0;
  for (int round = 0; round < kRounds; ++round) {
    RelayVisitor owner(server.Url(), fmt::format("personal owner {}", round));
    RelayVisitor pal(server.Url(), fmt::format("personal pal {}", round));
    pal.Befriend(owner);
    const RoomAsk home = Entering(owner.Id(), {.maxPlayers = 2});
    // With the owner at home, and once the owner has been out and come back.
    for (int visit = 0; visit < 2; ++visit) {
      GetsInto(owner, home, owner.Id());
      seen += stranger.Presence({owner.Id()}).at(0).isOnline;
      for (const RoomAsk& way : {home, Joining(owner.Id())}) {
        seated += GetsInto(stranger, way, owner.Id());
      }
    }
    friendsKeptOut += !GetsInto(pal, Joining(owner.Id()), owner.Id());
  }
  bench.ReportAtMost("strangers_seated_in_personal_rooms", seated, 0);
  bench.ReportAtMost("strangers_who_saw_a_player", seen, 0);
  bench.ReportAtMost("friends_kept_out_of_personal_rooms", friendsKeptOut, 0);
}

// The stranger creates the rooms first, joins them by name, and enters the room of a direct duel
// before the invited friend. Each room taken, and each owner or friend kept out, counts.
void MeasureRoomsTakenByName(Bench& bench, const ServerProcess& server) {
  struct Kind {
    const char* prefix;
    const char* lobby;
    RoomOptions options;
  };
  const Kind kinds[] = {
      {"BattleRoom_",
       "BattleRoom",
       {.properties = {{"C0", 1000}}, .lobbyProperties = {"C0"}, .emptyRoomTtlMs = 500}},
      {"ClosedDeckRoom_",
       "ClosedDeckRoom",
       {.properties = {{"C1", 3}}, .lobbyProperties = {"C1"}, .emptyRoomTtlMs = 500}},
      {"IndividualRoom_",
       "",
       {.maxPlayers = 1, .isVisible = false, .properties = {{"IndividualRoom", 1}}}},
  };
  const RoomOptions duelRoom{
      .maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}};
  RelayVisitor stranger(server.Url(), "name stranger");
  int taken = 0;
  for (int round = 0; round < kRounds; ++round) {
    RelayVisitor victim(server.Url(), fmt::format("name victim {}", round));
    for (const Kind& kind : kinds) {
      const std::string room = kind.prefix + victim.Id();
      taken += GetsInto(stranger, Creating(room, kind.options, kind.lobby), room);
      taken += !GetsInto(victim, Creating(room, kind.options, kind.lobby), room);
      for (const RoomAsk& way : {Entering(room, kind.options, kind.lobby), Joining(room)}) {
        taken += GetsInto(stranger, way, room);
      }
    }

    RelayVisitor challenger(server.Url(), fmt::format("name challenger {}", round));
    challenger.Befriend(victim);
    GetsInto(victim, Entering(victim.Id(), {.maxPlayers = 2}), victim.Id());
    GetsInto(challenger, Joining(victim.Id()), victim.Id());
    const std::string duel = fmt::format("Challenger{}{}", victim.Id(), round);
    challenger.Tell("AckChallenge", duel);
    victim.WaitUntil([&] { return !victim.told.empty(); });
    taken += GetsInto(stranger, Entering(duel, duelRoom), duel);
    taken += !GetsInto(challenger, Entering(duel, duelRoom), duel);
    taken += !GetsInto(victim, Entering(duel, duelRoom), duel);
  }
  bench.ReportAtMost("rooms_taken_by_name", taken, 0);
}

}  // namespace sb
