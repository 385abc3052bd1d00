// The rooms and lobbies in which two players meet, and the way back after a lost connection.
#include "base/log.h"
#include "menu/match_context.h"
#include "online/relay/network_custom_manager.h"

namespace sb {
namespace {

// A lobby whose rooms are searched by one number.
struct RatedLobby {
  std::string name;
  // The room property that holds the number. RatedRoom writes it and Between filters on it, so
  // both must use the same RatedLobby for a room to be found.
  std::string property;

  // Both bounds are exclusive. For kRanked, Between(900, 1100) gives "C0 < 1100 AND C0 > 900", so
  // a room at exactly 900 or 1100 is not found.
  RoomSearch Between(int min, int max) const {
    return {.lobby = name,
            .filter = fmt::format("{0} < {1} AND {0} > {2}", property, max, min),
            .maxPlayers = 2};
  }
};

const RatedLobby kRanked{"BattleRoom", "C0"};
const RatedLobby kClosedDeck{"ClosedDeckRoom", "C1"};
constexpr char kPracticeProperty[] = "PracticeRoom";
constexpr int kEmptyRoomTtlMs = 500;

constexpr float kLeaveCheckSeconds = 0.5f;
// With half a second between checks, LeaveBattle waits at most about 20 * 0.5 = 10 seconds.
constexpr int kLeaveChecks = 20;

RoomOptions RatedRoom(int maxPlayers, bool isOpen, bool isVisible, const RatedLobby& lobby,
                      int value) {
  // The property is also listed among the lobby properties, because a lobby search can filter only
  // on what the room publishes there.
  return {maxPlayers,       isOpen,         isVisible, {{lobby.property, value}},
          {lobby.property}, kEmptyRoomTtlMs};
}

}  // namespace

// The result is the state right after these calls. False means the relay is not in the lobby yet,
// so joining or creating a room has to wait.
bool NetworkCustomManager::PrepareToConnectToBattleRoom() {
  if (relay->State() == RelayState::Disconnected) ConnectToServer();
  relay->LeaveRoom();
  return relay->InLobby();
}

void NetworkCustomManager::DoJoinRandomRankedRoom(int maxRating, int minRating) {
  // The bounds arrive as max, min but Between takes min, max. Passed on unswapped, 1100 and 900
  // would ask for C0 < 900 AND C0 > 1100, which no room meets.
  relay->JoinRandomRoom(kRanked.Between(minRating, maxRating));
}

void NetworkCustomManager::DoJoinRandomClosedDeckRoom(int maxWins, int minWins) {
  relay->JoinRandomRoom(kClosedDeck.Between(minWins, maxWins));
}

void NetworkCustomManager::DoJoinRandomPracticeRoom() {
  relay->JoinRandomRoom({.expectedProperties = {{kPracticeProperty, true}}, .maxPlayers = 2});
}

void NetworkCustomManager::DoJoinCasualGameRoom() {
  // Whichever player arrives first creates the room and the other joins it, so both need the same
  // challengeRoomName beforehand. The room is invisible, which keeps strangers from being matched
  // into it.
  relay->JoinOrCreateRoom(MatchContext::challengeRoomName,
                          {.maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}});
}

void NetworkCustomManager::DoJoinIndividualRoom() {
  CreateOwnRoom("IndividualRoom_",
                {.maxPlayers = 1, .isVisible = false, .properties = {{"IndividualRoom", true}}});
}

void NetworkCustomManager::DoCreateRankedRoom(int maxPlayers, bool isOpen, bool isVisible,
                                              int playerEloRating) {
  CreateOwnRoom(kBattleRoomPrefix,
                RatedRoom(maxPlayers, isOpen, isVisible, kRanked, playerEloRating), kRanked.name);
}

void NetworkCustomManager::DoCreateClosedDeckRoom(int maxPlayers, bool isOpen, bool isVisible,
                                                  int playerWins) {
  CreateOwnRoom("ClosedDeckRoom_",
                RatedRoom(maxPlayers, isOpen, isVisible, kClosedDeck, playerWins),
                kClosedDeck.name);
}

void NetworkCustomManager::DoCreatePracticeRoom(int maxPlayers, bool isOpen, bool isVisible) {
  CreateOwnRoom(kBattleRoomPrefix,
                {maxPlayers, isOpen, isVisible, {{kPracticeProperty, true}}, {}, kEmptyRoomTtlMs});
}

void NetworkCustomManager::CreateOwnRoom(std::string_view prefix, const RoomOptions& options,
                                         const std::string& lobby) {
  // The player's name completes the room name. Ranked and practice rooms share kBattleRoomPrefix,
  // by which OnJoinedRoom recognises a battle room entered from the main menu.
  relay->CreateRoom(std::string(prefix) + relay->PlayerName(), options, lobby);
}

void NetworkCustomManager::HideCurrentRoom() { relay->SetRoomVisible(false); }

void NetworkCustomManager::LeaveRoom() { relay->LeaveRoom(); }

Routine NetworkCustomManager::LeaveBattle(Done onLeft) {
  if (relay->IsConnected()) LeaveRoom();
  // The wait ends on reaching the lobby, on losing the connection or after the last check. onLeft
  // runs in all three cases, so it does not prove that the lobby was reached.
  for (int check = 0; check < kLeaveChecks && relay->IsConnected() && !relay->InLobby(); ++check) {
    co_await Seconds(kLeaveCheckSeconds);
  }
  if (onLeft) onLeft();
}

void NetworkCustomManager::SaveBattleRoom() {
  const RelayRoom* room = relay->Room();
  if (!room) return;  // The battle has left it at once.
  // These are copies, because the relay's room is gone by the time a lost connection has to be
  // repaired.
  battleRoomName = room->name;
  currentTypedLobby = room->lobby;
  challengeRoomOptions = {.maxPlayers = room->options.maxPlayers,
                          .isVisible = room->options.isVisible,
                          .properties = room->options.properties,
                          .lobbyProperties = room->options.lobbyProperties};
}

// A saved room is rejoined only from the lobby. When the relay sits in another room, this call
// just leaves it, and the rejoin takes a later call that finds the relay in the lobby.
void NetworkCustomManager::ReconnectToBattleRoom() {
  if (relay->InLobby()) return DoRejoinSavedRoom();
  if (relay->InRoom() && relay->Room()->name != battleRoomName) return LeaveRoom();
  ConnectToServer();
}

void NetworkCustomManager::DoRejoinSavedRoom() {
  const BattleRelayListener* battle = Battle();
  if (!battle) return Log::Error("No room can be rejoined: there is no battle");
  if (battleRoomName.empty()) return Log::Error("No room can be rejoined: none has been saved");

  const std::string opponent = battle->OpponentPlayerId();
  if (battle->IsAgainstAI()) {
    // Against the AI nobody else keeps the room alive, so it is created again from the saved
    // options if it has gone. Against a player it is only joined, since a new room would leave
    // this player alone in it.
    relay->JoinOrCreateRoom(battleRoomName, challengeRoomOptions, currentTypedLobby);
  } else if (opponent.empty()) {
    relay->JoinRoom(battleRoomName);
  } else {
    relay->JoinRoom(battleRoomName, {opponent});
  }
}

}  // namespace sb
