// A ranked match against another player, from the main menu's tile to the way back.
#include "online/scripted_match.h"
#include "support/main_menu.h"

namespace sb {
namespace {

// Plays a ranked match from the main menu against a scripted peer, up to a mulligan that the peer
// never acknowledges, and checks that the player is told of the error and can return to the menu.
// The rig polls the peer's connection before each frame, so both sides advance in one loop.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// The game, with the other player heard in every frame.
class WithPeer : public GameRig {
 public:
  using GameRig::GameRig;
  ScriptedPeer* peer = nullptr;

  void Say(const std::string& message, const auto&... arguments) {
    peer->Say(message, arguments...);
    Run(0.3);
  }

 protected:
  void RunFrame(float seconds) override {
    // The peer is set only after the menu is entered, so earlier frames run without it.
    if (peer) peer->connection->Poll();
    GameRig::RunFrame(seconds);
  }
};

TEST(OnlineMatchJourney, AnOpponentWhoseMulliganIsNeverAcknowledgedIsLeftWithAnError) {
  ServerAndFaults net;
  WithPeer game{{.connect = [&](const auto&) { return net.server.Connect(net.faults); }}};
  EnterMainMenu(game);
  ScriptedPeer peer(net.server, "peer");
  game.peer = &peer;
  PrebuiltDeck deck = RandomLegalDeck();
  deck.aiLevel = 1;
  GrantDeck(net.server.PlayerWithId(peer.Id()), deck);
  // The room must exist before Ranked is tapped, and carries the player's own rating for the
  // search to match.
  peer.Enter("BattleRoom_" + peer.Id(),
             {.maxPlayers = 2,
              .properties = {{"C0", Profile().currentEloRating}},
              .lobbyProperties = {"C0"}},
             "BattleRoom");

  game.Tap("Ranked");
  game.WaitForScene("Battle");
  game.WaitUntil(
      "the opponent", [&] { return !peer.Relay().OtherPlayers().empty(); }, 60);
  game.Say("ReceiveStartGame", Profile().backendPlayerId);
  game.Say("ReceiveRandomNumbers", 0, std::vector<int>(100, 1));
  game.Say("ReceiveDeckData", deck.deckHero->uniqueId, 0, 0, 0, deck.aiLevel, std::string("Rival"),
           IdsOf(deck), 0);
  game.WaitFor("MulliganDone", 60);
  EXPECT_TRUE(game.Shows("Rival")) << "the deck was found to be the rival's own";
  game.Tap("MulliganDone");
  BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
  // Sends the rival's mulligan but no acknowledgement of the player's.
  game.Say("ReceiveEnemyMulligan", std::vector<bool>(battle.scenarioVariables().startingHand));

  game.WaitForText(Translate("Battle/SyncError"), 80);
  game.Tap("MessagePopup/Ok");
  WaitForMainMenu(game);
}

}  // namespace
}  // namespace sb
