/*
 * Drives a battle scene frame by frame for tests. StartBattle fills the profile, loads the scene
 * and goes as far into the match as the chosen start asks. Moves are then queued the way the
 * computer's are, and frames run until the queue is idle or the match is over. While
 * testMakesAllMoves is set, RunFrame also holds back the computer's turn and the clock.
 */
#include "support/battle_rig.h"

#include "base/json.h"
#include "battle/battle_action.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_hud.h"
#include "battle/queue/action_pump.h"
#include "board/clock_manager.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/content/game_content.h"
#include "menu/scene/blocking_overlay.h"
#include "opponents/ai.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr int kFullMana = 10;

// The counter is static, so cards without an id get rig_card_1, rig_card_2 and so on across all
// rigs in the process. The id is settled before the name, which falls back to it.
const RawCardScript* DefineCard(const std::string& text) {
  static int defined = 0;
  Json json = ParseJson(text);
  if (!json.contains("uniqueId")) json["uniqueId"] = fmt::format("rig_card_{}", ++defined);
  if (!json.contains("cardName")) json["cardName"] = json["uniqueId"];
  if (!json.contains("notInAlbum")) json["notInAlbum"] = true;
  return GameContent::AddCards(JsonText(json));
}

GameRigOptions OnAnEmptyStage(GameRigOptions options) {
  // Nothing is loaded yet, because StartBattle has to fill the profile before it loads the battle.
  options.scene = "";
  // Somewhere for a battle to leave to, that asks nothing of the profile.
  options.extraScenes.emplace("GameMenu", [](Node*) {});
  return options;
}

}  // namespace

void GiveProfileTheDeck(const PrebuiltDeck& deck) {
  // A later battle in the same run finds the manager in place and only has its hero and deck
  // replaced.
  if (!PlayerDataManager::singletonManager) {
    BuildPlayerDataManager(Stage::SceneRoot());
    BuildBlockingOverlay(Stage::SceneRoot());
  }
  PlayerDataManager& playerData = *PlayerDataManager::singletonManager;
  const int experience = GameContent::Get().globalVars.GetHeroXP(deck.aiLevel);
  auto hero = std::make_shared<OwnedHero>(deck.deckHero, deck.chosenHeroPower, deck.chosenHeroTrait,
                                          deck.chosenDefenseBonus, experience);

  playerData.tutorialCompletedFlag = true;
  playerData.ownedHeroCollection = {hero};
  playerData.customDecks = {std::make_shared<CardDeck>(deck)};
  playerData.SetCurrentHero(hero);
  playerData.SetCurrentPlayerDeck(playerData.customDecks.front());
}

// A brace anywhere in the text marks it as JSON: "elf_glade_archer" is looked up, while {"attack":
// 3} defines a new card on each conversion.
CardSpec::CardSpec(const std::string& idOrJson)
    : definition(idOrJson.find('{') == std::string::npos ? GameContent::Get().FindCard(idOrJson)
                                                         : DefineCard(idOrJson)) {
  if (!definition) throw RigError("There is no card with the id " + idOrJson);
}

PrebuiltDeck PlainDeck(const RawCardScript* warlord) {
  // Static, so both cards are defined once and shared by later plain decks instead of being added
  // again on each call.
  static const CardSpec kWarlord(
      R"({"cardName": "Warlord", "cardType": "hero", "attack": 2, "maxHealth": 30, "cardSprite": "portrait/elf_banner_bearer"})");
  static const CardSpec kFiller(
      R"({"cardName": "Recruit", "manaCost": 1, "attack": 1, "maxHealth": 1, "cardSprite": "portrait/elf_bowman"})");

  PrebuiltDeck deck;
  deck.deckName = "Plain";
  deck.deckHero = warlord ? warlord : kWarlord.definition;
  deck.aiLevel = 1;
  deck.cardLibrary.assign(30, kFiller.definition);
  return deck;
}

BattleRig::BattleRig(const BattleRigOptions& battleOptions)
    : GameRig(OnAnEmptyStage(battleOptions.game)) {
  StartBattle(battleOptions);
}

void BattleRig::StartBattle(const BattleRigOptions& battleOptions) {
  // In a second battle the flag may still be set and manager still points at the former one, so
  // RunFrame must keep away from it until the new scene is up. The starts that leave moves to the
  // computer need it off as well.
  testMakesAllMoves = false;
  GiveProfileTheDeck(battleOptions.playerDeck);
  MatchContext::playMode = PlayModes::OfflinePractice;
  MatchContext::AIBattle = battleOptions.start == BattleStart::ComputerMatch;
  LoadScene("Battle");
  manager = Stage::Find<BattleManager>("BattleManager");
  Step(2);  // The player's deck is built a frame after the scene.
  if (battleOptions.start == BattleStart::ChooseOpponent) return;

  manager->setup->SetEnemyPrebuiltDeckData(battleOptions.enemyDeck);
  manager->setup->LoadAIOpponent();
  if (battleOptions.start == BattleStart::OpenTurn) SkipOpening();
}

// Stops the opening's routines before doing their visible work by hand, so that the two do not run
// side by side, then starts the battle phase and waits for turn 1. The flag is set first, so the
// computer and the clock are held from the first frame on.
void BattleRig::SkipOpening() {
  testMakesAllMoves = true;
  BattleOpening& opening = *manager->opening;
  opening.StopAllRoutines();
  opening.SeatWarlords(kPlayer);
  opening.HideDoors();
  manager->hud->SlideInSideBars();
  manager->ActivateBothWarlordAbilities();
  opening.Start(opening.StartBattlePhase());
  AwaitTurn(1);

  // The first turn's card is taken away.
  for (CardScript* card : CardList(Hand(kPlayer))) {
    // The loop walks a copy of the hand, since each removal changes the list that Hand refers to.
    manager->playerHand->RemoveCardFromHand(card);
    card->cardState = CardStateOptions::removedFromGame;
    card->SetActive(false);
  }
  for (const bool side : {kPlayer, kEnemy}) SetMana(side, kFullMana);
}

// The game's frame comes first, and what it started is stopped afterwards, so neither the
// computer's turn nor the clock carries on into the next frame. Once the battle has left for
// another scene, manager must not be used, hence the check of the scene's name.
void BattleRig::RunFrame(float seconds) {
  GameRig::RunFrame(seconds);
  if (!testMakesAllMoves || Stage::SceneName() != "Battle") return;
  manager->turns->Stop(TurnEngine::kComputerTurn);
  if (manager->clockManager->IsClockRunning()) manager->clockManager->StopClock();
}

CardScript* BattleRig::Summon(bool isPlayer, const CardSpec& card) {
  // Read before the summon, because the new unit takes this number: with the counter at 4, the
  // unit looked for below has orderInPlay 4, even if its arrival brought in others.
  const int orderInPlay = manager->unitInPlayCounter;
  manager->AddSummonUnit(card.definition, {0, 0}, isPlayer, ActionPriority::Instant);
  Settle();

  const auto unit = std::ranges::find(manager->unitsInPlay, orderInPlay, &CardScript::orderInPlay);
  if (unit == manager->unitsInPlay.end()) Fail("The summoned unit is not on the board");
  (*unit)->WakeUp();
  (*unit)->ActivateMinion(manager->playerTurnFlag);
  return *unit;
}

CardScript* BattleRig::Give(bool isPlayer, const CardSpec& card) {
  // The new card goes behind those already held, so the old count is its index: with 3 cards held
  // it is number 3, counting from 0.
  const int held = Count(Hand(isPlayer));
  manager->AddNewCardToHand(card.definition, isPlayer, {0, 0}, {0, 0}, ActionPriority::Instant);
  Settle();
  if (Count(Hand(isPlayer)) <= held) Fail("The card is not in the hand");
  return Hand(isPlayer)[held];
}

void BattleRig::SetDeck(bool isPlayer, const std::vector<CardSpec>& cards) {
  std::vector<const RawCardScript*> definitions;
  for (const CardSpec& card : cards) definitions.push_back(card.definition);
  manager->CreateDeck(definitions, isPlayer, true);
}

void BattleRig::SetMana(bool isPlayer, int mana) {
  manager->GetPlayerManager(isPlayer)->ResetMana(mana);
  if (manager->playerTurnFlag) manager->playerHand->LightPlayableHand();
}

void BattleRig::Play(CardScript* card, CardScript* target, float dropX) {
  // A unit is dropped where its card is.
  card->node->SetWorldPosition({dropX, card->node->WorldPosition().y});
  MakeMove({PlayerActions::playCard, card, target});
}

CardScript* BattleRig::Play(bool isPlayer, const CardSpec& card, CardScript* target) {
  CardScript* given = Give(isPlayer, card);
  Play(given, target);
  return given;
}

void BattleRig::Attack(CardScript* attacker, CardScript* target) {
  MakeMove({PlayerActions::attack, attacker, target});
}

void BattleRig::UseAbility(CardScript* unit, CardScript* target) {
  MakeMove({PlayerActions::activeAbility, unit, target});
}

// As the computer makes it, so that no side waits for the pointer.
void BattleRig::MakeMove(const AvailableAction& move) {
  // Stays set until the queue has settled, because the effects of the move resolve in the frames
  // that Settle runs.
  MatchContext::AIBattle = true;
  AI::ExecuteAction(*manager, move);
  Settle();
  MatchContext::AIBattle = false;
}

void BattleRig::EndTurn() {
  // One counter serves both sides: whoever ends turn 3, turn 4 is awaited.
  const int nextTurn = manager->turnCounter + 1;
  if (manager->playerTurnFlag) {
    manager->turns->EndTurnClick();
  } else {
    manager->turns->EndAITurn();
  }
  AwaitTurn(nextTurn);
}

void BattleRig::AwaitTurn(int turn) {
  WaitUntil(
      "the next turn",
      [&] {
        // A match that ends during the change opens no further turn, so its end finishes the wait
        // too. The counter alone is not enough, as the side must also be allowed to act.
        return manager->IsOver() ||
               (manager->turnCounter == turn && manager->MayAct(manager->playerTurnFlag));
      },
      120);
}

void BattleRig::Settle() {
  WaitUntil(
      "an empty action queue", [&] { return manager->IsOver() || manager->pump->IsIdle(); }, 120);
}

bool BattleRig::RunToResult(double timeoutSeconds) {
  return RunUntil([&] { return manager->GetUIState() == UIstateOptions::postBattle; },
                  timeoutSeconds);
}

CardList BattleRig::Units(bool isPlayer) const {
  return manager->GetMinionManager(isPlayer)->GetMinionList();
}

// This is the live list, which changes as frames run; copy it to compare before and after a move.
const CardList& BattleRig::Hand(bool isPlayer) const {
  return manager->GetPlayerHand(isPlayer)->currentHand;
}

int BattleRig::Mana(bool isPlayer) const { return manager->GetPlayerManager(isPlayer)->unusedMana; }

}  // namespace sb
