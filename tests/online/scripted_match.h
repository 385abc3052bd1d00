// The real game in an online battle against a peer that is only a connection: it says what the test
// makes it say, and notes what it hears.
#pragma once

#include <gmock/gmock.h>

#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_opening.h"
#include "battle/queue/action_pump.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/scenario_variables.h"
#include "engine/localization.h"
#include "net/relay_view.h"
#include "player/player_data_manager.h"
#include "support/battle_rig.h"
#include "support/duel/online_seat.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {

inline constexpr int kNoTarget = GameStaticData::nullDummyValue;

// The cards come out in library order, with duplicates kept, so the list is as long as the deck.
inline std::vector<std::string> IdsOf(const PrebuiltDeck& deck) {
  std::vector<std::string> ids;
  for (const RawCardScript* card : deck.cardLibrary) ids.push_back(card->uniqueId);
  return ids;
}

// Construction does the whole sign-on: sign in, reach the lobby, then listen. Sign-in has to come
// first because each listener stores Id() to recognise the peer's own messages. The number given
// to Listen is how many arguments those messages carry, not counting the sender.
class ScriptedPeer : public TestClient {
 public:
  ScriptedPeer(const TestServer& server, const std::string& name) : TestClient(server.Connect()) {
    SignIn(name);
    Connect();
    Listen<0>({"ReceiveMulliganAck", "ReceiveWrongRoom", "ReceiveEnemyForfeit",
               "ReceiveResetActionCounter"});
    Listen<1>({"ReceiveStartGame", "ReceiveAckStartGame", "ReceiveEnemyMulligan",
               "ReceiveRequestMulliganResend", "ReceiveResendLostActions", "ReceiveChatMessage"});
    Listen<2>({"ReceiveRandomNumbers"});
    Listen<3>({"ReceiveClosedDeckData"});
    Listen<8>({"ReceiveDeckData", "ReceivePlayerAction"});
  }

  // Blocks until the relay reports the lobby, so that Enter or EnterAtRandom can follow at once.
  void Connect() {
    Relay().Connect(PlayerDataManager::gameVersion());
    WaitUntil([this] { return Relay().InLobby(); });
  }
  void Enter(const std::string& room, const RoomOptions& options = {.maxPlayers = 3},
             const std::string& lobby = {}) {
    Relay().JoinOrCreateRoom(room, options, lobby);
    WaitUntil([this] { return Relay().InRoom(); });
  }
  // As the game finds an opponent's room, asking again until there is one.
  void EnterAtRandom(const RoomSearch& search) {
    // The condition is evaluated again and again, and it asks for a room only from the lobby.
    // While a join is under way nothing new is sent; a failed one that leads back to the lobby is
    // retried.
    WaitUntil([&] {
      if (Relay().InLobby()) Relay().JoinRandomRoom(search);
      return Relay().InRoom();
    });
  }

  void Say(const std::string& message, const auto&... arguments) {
    view.CallAll(message, arguments...);
  }
  // The arguments of each such message from the others, oldest first.
  const std::vector<Json>& Heard(const std::string& message) { return ears[message].calls; }

 private:
  struct Ear {
    template <class... Arguments>
    void Hear(Arguments... arguments, const RelayPlayer& sender) {
      // Messages sent by the peer itself are dropped, so Heard holds only what others said. A
      // message without arguments is still recorded, as an empty array, so counting calls works
      // for it too.
      if (sender.name != self) calls.emplace_back(Json::array_t{arguments...});
    }
    std::string self;
    std::vector<Json> calls;
  };
  // Turns any index into Json, so that expanding it over 0 to Arity - 1 yields that many Json
  // parameters.
  template <std::size_t>
  using Argument = Json;

  template <std::size_t Arity>
  void Listen(const std::vector<std::string>& messages) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      // The typed pointer fixes the handler's signature. For Listen<2> it takes (Json, Json, const
      // RelayPlayer&).
      void (Ear::*hear)(Argument<I>..., const RelayPlayer&) = &Ear::Hear<Argument<I>...>;
      for (const std::string& message : messages) {
        ears[message].self = Id();
        view.On(message, &ears[message], hear);
      }
    }(std::make_index_sequence<Arity>());
  }

  // The view is handed pointers to these entries. A map never moves its nodes, so adding further
  // messages leaves them valid; a vector would not do. Declared before the view, the entries also
  // outlive it.
  std::map<std::string, Ear> ears;
  RelayView view{Relay(), "Battle"};
};

// Listed ahead of GameRig among the bases, so the server and the faults exist before GameRig
// receives the connect callback that uses them, and are destroyed after it.
struct ServerAndFaults {
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
};

// Each step of the way to the first turn is a call of its own. The peer is first in the room and
// moves first; at level 1 neither warlord has a skill that would get in the way.
class ScriptedMatch : public ServerAndFaults, public GameRig {
 public:
  ScriptedMatch()
      : GameRig({.scene = "",
                 .connect = [this](const auto&) { return server.Connect(faults); },
                 .extraScenes = {{"GameMenu", [](Node*) {}}, {"Intro", [](Node*) {}}}}) {
    frameSeconds = 1 / 20.0f;
    deck.aiLevel = 1;
    // Signing in comes before the grant below, which looks the player up on the server by the id
    // stored in the profile. Both sides are granted the same deck.
    SignInWithDeck(*this, deck);
    Profile().currentHero()->backendCharacterId = GrantDeck(server.PlayerWithId(OwnId()), deck);
    peer.emplace(server, "peer");
    GrantDeck(server.PlayerWithId(peer->Id()), deck);
  }

  static PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }
  static std::string OwnId() { return Profile().backendPlayerId; }

  void OpenBattle() {
    LoadScene("Battle");
    battle = Stage::Find<BattleManager>("BattleManager");
    Run(0.5);
  }
  // The peer enters before the battle scene is loaded, which is what makes it first in the room.
  void EnterDuelRoom() {
    peer->Enter("Duel");
    AgreeOnDuelWith(peer->Id());
    OpenBattle();
  }
  void Greet() { Say("ReceiveStartGame", OwnId()); }
  // All hundred numbers are equal, so it makes no difference which of them the game reads.
  void ShareRandomList() { Say("ReceiveRandomNumbers", 0, std::vector<int>(100, 1)); }
  void SendDeck() {
    Say("ReceiveDeckData", deck.deckHero->uniqueId, 0, 0, 0, deck.aiLevel, std::string("Peer"),
        IdsOf(deck), 0);
  }
  void ShakeHands() {
    Greet();
    ShareRandomList();
    SendDeck();
  }
  // A vector of startingHand values, all false, where false means the card is kept. A starting
  // hand of 3 gives {false, false, false}.
  std::vector<bool> KeepAll() const {
    return std::vector<bool>(battle->scenarioVariables().startingHand);
  }
  // Finishes only when the peer has heard our choice. What the peer heard is never cleared, so
  // this wait holds back only the first mulligan of a match.
  void ConfirmOwnMulligan() {
    WaitFor("MulliganDone");
    Tap("MulliganDone");
    WaitUntil("our mulligan", [this] { return !peer->Heard("ReceiveEnemyMulligan").empty(); });
  }
  // Opens a duel only if no battle is open yet, so a test may enter a room in its own way first.
  void ReachPeersTurn() {
    if (!battle) EnterDuelRoom();
    ShakeHands();
    ConfirmOwnMulligan();
    Say("ReceiveMulliganAck");
    Say("ReceiveEnemyMulligan", KeepAll());
    WaitUntil("the peer's turn", [this] { return battle->allowEnemyActionsFlag; });
  }

  void Say(const std::string& message, const auto&... arguments) {
    peer->Say(message, arguments...);
    // Runs the game for a moment so that the message can arrive and be acted on before the test
    // goes on.
    Run(0.3);
  }

  // Indexes are as the game sees them.
  struct Move {
    std::string type;
    int acting = 0;
    int target = kNoTarget;
    bool own = false;
    int number = 1;
    // Nothing here counts up: a test that sends several moves sets number and turn itself.
    int turn = 1;
    int priority = 0;
  };
  // Speaks through the given peer directly, so unlike the overload below it runs no frames; the
  // caller has to.
  static void Send(ScriptedPeer& sender, const Move& move) {
    sender.Say("ReceivePlayerAction", move.type, move.acting, move.target, move.own, Vec2(1, 0),
               move.priority, move.number, move.turn);
  }
  void Send(const Move& move) { Send(*peer, move); }

  // At index 1, then 2, of that side's board.
  CardScript* Summon(bool isPlayer, const CardSpec& card) {
    battle->AddSummonUnit(card.definition, {1, 0}, isPlayer, ActionPriority::Instant);
    WaitUntil("the summons", [this] { return battle->pump->IsIdle(); });
    // Once the queue is idle the new unit is the last in play.
    return battle->unitsInPlay.back();
  }

  PrebuiltDeck deck = RandomLegalDeck();
  std::optional<ScriptedPeer> peer;
  Ref<BattleManager> battle;

 private:
  void RunFrame(float seconds) override {
    // The peer has no game loop of its own, so its connection is polled along with our frames. The
    // check matters because frames may run during sign-in, before the peer exists.
    if (peer) peer->connection->Poll();
    GameRig::RunFrame(seconds);
  }
};

}  // namespace sb
