// Commands that bring other players to the game through its own back end and relay, and that break
// and mend its connection.
#include <charconv>

#include "engine/scene/stage.h"
#include "player/player_data_manager.h"
#include "protocol/records/progress_calls.h"
#include "support/faulty_transport.h"
#include "support/pilot/pilot.h"
#include "support/pilot/pilot_peer.h"
#include "support/test_server.h"

namespace sb {
namespace {

using Arguments = PilotArguments;

// Commands that need the player's id or rating come through here, so they fail with a message
// while no player exists.
PlayerDataManager& Profile() {
  if (!PlayerDataManager::singletonManager) throw RigError("There is no player yet");
  return *PlayerDataManager::singletonManager;
}

std::string OwnId() { return Profile().backendPlayerId; }

// The name is both the key in pilot.peers and the display name, so it can be used once.
// Pilot::Server() starts the game if need be, which makes the game's connection older than the
// peer's, as Pilot::Connect requires. The map owns the peer.
PilotPeer& NewPeer(Pilot& pilot, const std::string& name) {
  if (pilot.peers.contains(name)) throw RigError(name + " is here already");
  auto peer = std::make_unique<PilotPeer>(pilot.Server(), name);
  return *pilot.peers.emplace(name, std::move(peer)).first->second;
}

PilotPeer& PeerNamed(Pilot& pilot, const std::string& name) {
  const auto peer = pilot.peers.find(name);
  if (peer == pilot.peers.end()) throw RigError("There is nobody called " + name);
  return *peer->second;
}

void Friend(Pilot& pilot, Arguments& arguments) {
  const std::string me = OwnId();
  PilotPeer& peer = NewPeer(pilot, arguments.Word());
  // Enters the friendship on both accounts directly, with no request and answer between them.
  pilot.Server().PlayerWithId(me).AddFriend(peer.Id());
  pilot.Server().PlayerWithId(peer.Id()).AddFriend(me);
  if (arguments.IsEmpty()) return peer.GoHome();
  const std::string where = arguments.Word();
  // The room is named like the one that AwaitRankedOpponent opens: BattleRoom_ and the peer's own
  // id.
  if (where == "playing") return peer.Enter("BattleRoom_" + peer.Id());
  if (where != "away") throw RigError("A friend is at home, playing or away, not " + where);
  // Disconnect also marks the peer as away, so a later Rejoin signs it in without taking it back
  // to the relay.
  peer.Disconnect();
}

void Asking(Pilot& pilot, Arguments& arguments) {
  NewPeer(pilot, arguments.Word()).Call("sendFriendRequest", OwnId());
}

void Referred(Pilot& pilot, Arguments& arguments) {
  PilotPeer& peer = NewPeer(pilot, arguments.Word());
  peer.Call("sendReferralRequest", ReferralArgs{OwnId(), peer.name});
}

void ChallengedBy(Pilot& pilot, Arguments& arguments) {
  PilotPeer& peer = PeerNamed(pilot, arguments.Word());
  // The player's room bears the player's own id. The half second of frames after entering lets the
  // game notice the newcomer before the challenge arrives.
  peer.Enter(OwnId());
  pilot.Game().Run(0.5);
  peer.Say(false, "ReceiveChallenge", peer.name);
}

// In the main menu's view, or in the battle's while a battle is loaded.
void Say(Pilot& pilot, Arguments& arguments) {
  PilotPeer& peer = PeerNamed(pilot, arguments.Word());
  const std::string message = arguments.Word();
  const bool inBattle = Stage::SceneName() == "Battle";
  if (arguments.IsEmpty()) return peer.Say(inBattle, message);
  const std::string word = arguments.Word();
  int number = 0;
  // A word that is an int from end to end is sent as a number, anything else as text: 12 goes as
  // the number 12, but 12a as text, because from_chars stops before its end. A number too large
  // for an int also goes as text.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error == std::errc() && end == word.data() + word.size())
    return peer.Say(inBattle, message, number);
  peer.Say(inBattle, message, word);
}

void Come(Pilot& pilot, Arguments& arguments) {
  PilotPeer& peer = PeerNamed(pilot, arguments.Word());
  // The room's name arrives with the messages of an accepted challenge, in ChallengeAccepted or
  // AckChallenge. The peer hears those while frames run, so a script lets the game run between the
  // acceptance and `come`.
  if (peer.duelRoom.empty()) throw RigError(peer.name + " has agreed on no duel");
  // A peer that has lost or closed its relay connection must be back in the lobby before it can
  // enter a room.
  if (!peer.Relay().IsConnectedAndReady()) peer.Reconnect();
  peer.Enter(peer.duelRoom);
}

void Ranked(Pilot& pilot, Arguments& arguments) {
  // The peer opens its room with the player's own rating, so the two match exactly.
  PeerNamed(pilot, arguments.Word()).AwaitRankedOpponent(Profile().currentEloRating);
}

void Fail(Pilot& pilot, Arguments& arguments) {
  // The game's connection is the one made with these faults; the peers connect without them, so
  // their calls neither suffer the failure nor use it up.
  pilot.Faults().Next(arguments.Word(), Fault::Fail);
}

void Leave(Pilot& pilot, Arguments& arguments) { PeerNamed(pilot, arguments.Word()).Leave(); }

void Home(Pilot& pilot, Arguments& arguments) {
  PilotPeer& peer = PeerNamed(pilot, arguments.Word());
  if (!peer.Relay().IsConnectedAndReady()) peer.Reconnect();
  peer.GoHome();
}

// `friend`, `asking` and `referred` create a player, and the commands that act on another player
// by name need one of them to have run. `fail`, `cut` and `mend` touch only the fault settings,
// which exist as soon as the Pilot does, so they may come before the game starts.
const PilotCommand kCommands[] = {
    {"friend", "NAME [playing|away]", "A friend of the player, by default in the menu", Friend},
    {"asking", "NAME", "A player who asks the player for friendship", Asking},
    {"referred", "NAME", "A player who names the player as the one who referred them", Referred},
    {"challenged-by", "NAME", "The friend comes to the player's room and challenges", ChallengedBy},
    {"say", "NAME MESSAGE [ARGUMENT]", "The other player sends a relay message", Say},
    {"come", "NAME", "The other player enters the room of the duel agreed on", Come},
    {"ranked", "NAME", "The other player waits where the player's ranked search finds them",
     Ranked},
    {"fail", "NAME", "The game's next request or server function of that name fails", Fail},
    {"ponders", "NAME", "The other player waits for `mulligan` to choose the opening cards",
     [](Pilot& pilot, Arguments& arguments) { PeerNamed(pilot, arguments.Word()).Ponder(); }},
    {"mulligan", "NAME", "The other player chooses the opening cards",
     [](Pilot& pilot, Arguments& arguments) {
       PeerNamed(pilot, arguments.Word()).ChooseOpeningCards();
     }},
    {"leave", "NAME", "The other player leaves the room", Leave},
    {"home", "NAME", "The other player goes back to the main menu", Home},
    {"cut", "", "The game's server goes out of reach, the relay too",
     [](Pilot& pilot, Arguments&) { pilot.Faults().serverDown = true; }},
    {"mend", "", "The game's server is in reach again",
     [](Pilot& pilot, Arguments&) { pilot.Faults().serverDown = false; }},
};

}  // namespace
}  // namespace sb
