/*
 * Plays another person from within the game's own process, with an account, a deck and a
 * connection of its own. SignInAndListen subscribes to the messages of the menu and the battle.
 * Listen runs before each frame of the game: it polls the connection, then greets an opponent,
 * keeps the opening cards or ends the turn when that is due. For the timing it looks at the game's
 * own BattleManager.
 */
#include "support/pilot/pilot_peer.h"

#include "battle/battle_manager.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/scene/stage.h"
#include "net/relay_client.h"
#include "player/player_data_manager.h"
#include "protocol/requests.h"
#include "support/duel/online_seat.h"
#include "support/rig.h"
#include "support/test_server.h"

namespace sb {
namespace {

// Counted in frames of the game, as Listen runs once before each.
constexpr int kFramesBeforeTurnEnds = 90;
constexpr int kFramesOfferLiesStill = 60;
constexpr int kRating = 100;  // That of a new account.
constexpr int kRandomNumbers = 100;

}  // namespace

PilotPeer::PilotPeer(const TestServer& server, const std::string& name)
    : TestClient(server.Connect()), name(name), deck(RandomLegalDeck()) {
  // Comes first because the name, the registration and the deck all go to the account that this
  // signs in to.
  SignInAndListen();
  Ask(request::SetDisplayName{name});
  Register(name);
  deck.aiLevel = 1;  // With the skills of a new warlord, which it shows.
  GrantDeck(server.PlayerWithId(Id()), deck);
}

void PilotPeer::Rejoin(const TestServer& server) {
  menu.reset();
  battle.reset();
  connection = server.Connect();
  SignInAndListen();
  // The room's name outlasts the connection, so a peer that was in a room goes back there after
  // the game restarts. Leave and Disconnect clear it, which keeps the peer out.
  if (!room.empty()) Enter(room);
}

void PilotPeer::SignInAndListen() {
  // The name is the same each time, so a rejoin comes from the same device.
  SignIn("the device of " + name);
  menu.emplace(Relay(), "GameMenu");
  menu->On("ChallengeAccepted", this, &PilotPeer::ChallengeAccepted);
  menu->On("AckChallenge", this, &PilotPeer::AckChallenge);
  menu->On("ReceiveChallenge", this, &PilotPeer::Ignore1);
  menu->On("ChallengeWithdrawn", this, &PilotPeer::Ignore0);
  battle.emplace(Relay(), "Battle");
  battle->On("ReceiveStartGame", this, &PilotPeer::ReceiveStartGame);
  battle->On("ReceiveRandomNumbers", this, &PilotPeer::ReceiveRandomNumbers);
  battle->On("ReceiveEnemyMulligan", this, &PilotPeer::ReceiveEnemyMulligan);
  battle->On("ReceiveRequestMulliganResend", this, &PilotPeer::ReceiveRequestMulliganResend);
  for (const char* message : {"ReceiveMulliganAck", "ReceiveEnemyForfeit", "ReceiveWrongRoom",
                              "ReceiveResetActionCounter"})
    battle->On(message, this, &PilotPeer::Ignore0);
  for (const char* message :
       {"ReceiveAckStartGame", "ReceiveResendLostActions", "ReceiveChatMessage"})
    battle->On(message, this, &PilotPeer::Ignore1);
  // Messages that the peer does not act on get a handler for their number of arguments. Both of
  // these carry eight, as the calls in SendDeck and EndTurnWhenDue show.
  for (const char* message : {"ReceiveDeckData", "ReceivePlayerAction"})
    battle->On(message, this, &PilotPeer::Ignore8);
  if (!isAway) Reconnect();
}

void PilotPeer::Enter(const std::string& roomName) {
  if (Relay().InRoom()) Leave();
  Relay().JoinOrCreateRoom(roomName, {.maxPlayers = 2});
  // Being back in the lobby ends the wait as well, so a refused entry becomes an error at once.
  WaitUntil([this] { return Relay().InRoom() || Relay().InLobby(); });
  if (!Relay().InRoom()) throw RigError(name + " cannot enter the room " + roomName);
  // Set only after success, because Rejoin enters whatever room is named here.
  room = roomName;
}

void PilotPeer::AwaitRankedOpponent(int rating) {
  if (Relay().InRoom()) Leave();
  const std::string roomName = "BattleRoom_" + Id();
  // C0 is named among the lobby properties too, so that a search from outside the room can see the
  // rating.
  Relay().JoinOrCreateRoom(
      roomName, {.maxPlayers = 2, .properties = {{"C0", rating}}, .lobbyProperties = {"C0"}},
      "BattleRoom");
  WaitUntil([this] { return Relay().InRoom() || Relay().InLobby(); });
  if (!Relay().InRoom()) throw RigError(name + " cannot open a ranked room");
  room = roomName;
  // The next Listen that finds someone else in the room starts the battle and clears this.
  greetsWhoComes = true;
}

void PilotPeer::Leave() {
  Relay().LeaveRoom();
  WaitUntil([this] { return Relay().InLobby(); });
  room.clear();
}

void PilotPeer::Disconnect() {
  Relay().Disconnect();
  room.clear();
  isAway = true;
}

void PilotPeer::Reconnect() {
  isAway = false;
  Relay().Connect(PlayerDataManager::gameVersion());
  WaitUntil([this] { return Relay().InLobby(); });
}

void PilotPeer::Say(bool inBattle, const std::string& message) {
  (inBattle ? battle : menu)->CallAll(message);
}

void PilotPeer::Listen() {
  // Comes first, so the steps below act on messages and a room that are up to date for this frame.
  connection->Poll();
  GreetWhenSomeoneComes();
  MulliganWhenDealt();
  EndTurnWhenDue();
}

// The room's name is the challenger's display name, the other's id and a number.
void PilotPeer::ChallengeAccepted(const RelayPlayer& sender) {
  // If Ann's challenge is accepted by the player with the id 42, the room is Ann427. The other
  // side learns the name from the message below.
  duelRoom = name + sender.name + "7";
  menu->CallAll("AckChallenge", duelRoom);
}

void PilotPeer::AckChallenge(const std::string& room) { duelRoom = room; }

// The game was first in the room, so this side answers and follows its random list.
void PilotPeer::ReceiveStartGame(const std::string& opponentDesired, const RelayPlayer& sender) {
  // A start that names someone else as the opponent is left unanswered.
  if (opponentDesired != Id()) return;
  battle->CallAll("ReceiveAckStartGame", sender.name);
}

// The numbers go unused; their arrival is the cue to send the deck.
void PilotPeer::ReceiveRandomNumbers(int, const std::vector<int>&) { SendDeck(); }

// First in the room, this side starts the handshake and deals the shared random list. It tells the
// back end of the match, as a game would.
void PilotPeer::GreetWhenSomeoneComes() {
  if (!greetsWhoComes || !Relay().InRoom() || Relay().OtherPlayers().empty()) return;
  // Cleared before anything is sent, so the handshake starts once for each opened room.
  greetsWhoComes = false;
  const std::string opponent = Relay().OtherPlayers().front().name;
  Call("rankedGameStarted", opponent);
  battle->CallAll("ReceiveStartGame", opponent);
  std::vector<int> randomNumbers;
  // A fixed list, the same in every run: 0, 389, 778, then 1167 % 1000 = 167. As 389 and 1000
  // share no factor, the hundred numbers are all different, and they lie between 0 and 999.
  for (int i = 0; i < kRandomNumbers; ++i) randomNumbers.push_back(i * 389 % 1000);
  battle->CallAll("ReceiveRandomNumbers", 0, randomNumbers);
  SendDeck();
}

void PilotPeer::SendDeck() {
  std::vector<std::string> ids;
  for (const RawCardScript* card : deck.cardLibrary) ids.push_back(card->uniqueId);
  battle->CallAll("ReceiveDeckData", deck.deckHero->uniqueId, 0, 0, 0, deck.aiLevel, name, ids,
                  kRating);
}

void PilotPeer::ReceiveEnemyMulligan(const std::vector<bool>&) {
  battle->CallAll("ReceiveMulliganAck");
}

void PilotPeer::ReceiveRequestMulliganResend(int) {
  // Before the choice there is nothing to send again; MulliganWhenDealt sends it when it is made.
  if (mulliganSize > 0) SendMulligan();
}

// Keeps every card, once they are on offer.
void PilotPeer::SendMulligan() {
  // A vector<bool> made from a size holds only false, so an offer of three cards sends false three
  // times.
  battle->CallAll("ReceiveEnemyMulligan", std::vector<bool>(mulliganSize));
}

// The offer is dealt a card at a time; a real device would choose once it lies still.
void PilotPeer::MulliganWhenDealt() {
  const auto* game = Stage::Find<BattleManager>("BattleManager");
  // Without a battle the last offer is forgotten, so the next battle gets a choice of its own. A
  // size above zero means that the choice has been made.
  if (!game) mulliganSize = offerSeen = framesOfferStill = 0;
  if (mulliganSize > 0 || !game || !Relay().InRoom() || ponders) return;
  const int offer = static_cast<int>(game->enemyHand->currentMulligan.size());
  // Counts the frames in which the offer has not grown: sizes of 1, 2, 3, 3, 3 give 0, 0, 0, 1, 2.
  // An empty offer keeps it at 0.
  framesOfferStill = offer > 0 && offer == offerSeen ? framesOfferStill + 1 : 0;
  offerSeen = offer;
  if (framesOfferStill < kFramesOfferLiesStill) return;
  mulliganSize = offer;
  SendMulligan();
}

void PilotPeer::EndTurnWhenDue() {
  const auto* game = Stage::Find<BattleManager>("BattleManager");
  // The game may take a while to move on after a turn is ended, so the number of the turn last
  // ended keeps the peer from ending it twice. Each time it may not act the count goes back to 0,
  // and the next turn gets its full wait.
  if (!game || !game->allowEnemyActionsFlag || !Relay().InRoom() ||
      game->turnCounter == lastTurnEnded) {
    framesIntoTurn = 0;
    return;
  }
  // The 90th frame in a row gets past this line and ends the turn.
  if (++framesIntoTurn < kFramesBeforeTurnEnds) return;
  lastTurnEnded = game->turnCounter;
  battle->CallAll("ReceivePlayerAction", std::string("endTurn"), 0, GameStaticData::nullDummyValue,
                  true, Vec2(0, 0), 0, ++movesSent, game->turnCounter);
}

}  // namespace sb
