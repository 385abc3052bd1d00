// The part of the set-up that finds the opponent and brings its warlord and deck to the board.
#include <algorithm>

#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/battle_setup.h"
#include "battle/online/online_battle.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "board/card/card_script.h"
#include "board/player_manager.h"
#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/deck_names.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/relay_types.h"

namespace sb {
namespace {

// High enough for every skill.
constexpr int kOwnDeckOpponentLevel = 100;

// A lower number is a higher rank: 0 and below take the high decks, 1 and 2 the middle ones, 5 the
// wooden division, and anything else, such as 3 or 4, the low ones.
const DeckCollection& DecksOfTier(const PlayerDataManager& playerData, int tier) {
  if (tier <= 0) return *playerData.highRankDecks;
  if (tier <= 2) return *playerData.midRankDecks;
  return tier == 5 ? *playerData.woodDivisionDecks : *playerData.lowRankDecks;
}

}  // namespace

// Sends each kind of match down its own road. The computer's opponents are loaded at once, while
// the others wait for a human or for a choice by the player.
void BattleSetup::SeekOpponent() {
  EnemyPrebattleScript& overlay = *manager->enemyPrebattle;
  BattleNetworkManager& network = *manager->battleNetworkManager;

  switch (manager->matchType) {
    case MatchType::Ranked:
    case MatchType::Tournament:
    case MatchType::ClosedDeck:
      manager->playerData->gameAnalytics->SendOpponentSearchAttempt(true, manager->matchType);
      manager->SetUIState(UIstateOptions::waitForOpponent);
      overlay.SetupRankedBattle();
      network.MoveToBattleRoom(manager->matchType);
      // Runs beside the search and puts the computer in the human's place when the time is up.
      Start("WaitForHumanOpponent", WaitForHumanOpponent());
      break;

    case MatchType::PracticeOffline:
      // Nothing is loaded yet: the battle stays offline in ChooseMode until an opponent has been
      // chosen.
      manager->battleStage = BattleStage::ChooseMode;
      manager->SetUIState(UIstateOptions::waitForOpponent);
      overlay.SetupPracticeBattle();
      network.SetOffline();
      break;

    case MatchType::EventAI:
      // Without a warlord the overlay is left out, and LoadAIOpponent then reports the lack and
      // returns to the menu.
      if (manager->enemyRawBattleData.deckWarlord) overlay.SetupDungeonBattle();
      LoadAIOpponent();
      break;

    case MatchType::DirectDuel:
      manager->SetUIState(UIstateOptions::waitForOpponent);
      overlay.SetupCasualBattle();
      // Must come before the name is read from the challenger, which may be null.
      if (!MatchContext::challenger)
        return manager->online->CancelMatchResult("A duel without a challenger", false);
      manager->opponentPlayerId = MatchContext::challenger->name;
      network.MoveToBattleRoom(manager->matchType);
      break;

    case MatchType::Tutorial:
      LoadAIOpponent();
      network.SetOffline();
      // LoadAIOpponent can turn back before a hero is on the board; the prebattle is finished only
      // if one is there.
      if (manager->GetHero(false)) manager->opening->FinishPrebattle();
      break;

    default: Log::Error("A match of the kind {} cannot be set up", manager->matchType);
  }
}

void BattleSetup::SetupPracticeBattleRoom() {
  manager->battleStage = BattleStage::SearchingOpponent;
  // Replaces PracticeOffline, which AdaptMatchTypeToBot would leave as it is; Practice can become
  // PracticeBot.
  manager->matchType = MatchType::Practice;
  manager->playerData->gameAnalytics->SendOpponentSearchAttempt(false, MatchType::Practice);
  manager->battleNetworkManager->MoveToBattleRoom(MatchType::Practice);
}

Routine BattleSetup::WaitForHumanOpponent() {
  const float patience = Device::Current().IsDeveloper() ? GameStaticData::devWaitForHumanSec
                                                         : manager->globalVars.waitForHumanBeforeAI;
  // The deadline is fixed once in real seconds, so the length of the frames does not stretch the
  // wait.
  const double deadline = Clock::RealSeconds() + patience;
  while (Clock::RealSeconds() < deadline && !manager->GetHero(false)) co_await NextFrame();
  // A known opponent id means that a human has been found, even if the deadline passed before the
  // deck arrived. The computer must not take that place.
  if (!manager->opponentPlayerId.empty()) co_return;

  // The deck is picked before LoadAIOpponent, which needs a warlord and also changes the match
  // type that this choice depends on.
  SetEnemyRandomDeckData();
  manager->battleNetworkManager->UseAiRoom();
  // A blank player replaces any earlier challenger, so the pointer is not null from here on.
  MatchContext::challenger = std::make_shared<RelayPlayer>();
  LoadAIOpponent();
}

void BattleSetup::SetEnemyPrebuiltDeckData(const PrebuiltDeck& deck) {
  // Replaces the whole record, so nothing of an earlier choice remains.
  manager->enemyRawBattleData = DeckAndWarlordData(deck);
}

void BattleSetup::SetEnemyPracticeCustomDeckData(const CardDeck& chosenDeck,
                                                 ChosenSkill activeAbility, ChosenSkill chosenTrait,
                                                 ChosenSkill chosenDefense) {
  // Changes the record in place: fields not named below, such as eloRating, keep their values.
  DeckAndWarlordData& enemy = manager->enemyRawBattleData;
  enemy.deckName = DisplayedDeckName(chosenDeck);
  enemy.deckWarlord = chosenDeck.deckHero;
  enemy.cardLibrary = chosenDeck.cardLibrary;
  enemy.chosenHeroPower = activeAbility;
  enemy.chosenHeroTrait = chosenTrait;
  enemy.chosenDefenseBonus = chosenDefense;
  enemy.warlordLevel = kOwnDeckOpponentLevel;
}

// No second device has to repeat these choices, so they leave the shared list alone.
void BattleSetup::SetEnemyRandomDeckData() {
  const PlayerDataManager& playerData = *manager->playerData;
  const std::vector<const PrebuiltDeck*> pool =
      SupportMethods::IsClosedDeckGame(manager->matchType)
          ? playerData.closedDeckSettings.GetAllAvailableDecks()
          : DecksOfTier(playerData, playerData.GetCurrentTier()).deckCollection;
  // An empty pool leaves the enemy's record unchanged. If it has no warlord either, LoadAIOpponent
  // ends the set-up.
  if (pool.empty()) return;

  SetEnemyPrebuiltDeckData(*Random::Pick(pool));
  // BringEnemyToBoard shows deckName as the opponent's name, so a random name covers the deck's
  // own. Without names to pick from, the deck's name stays.
  if (!playerData.randomNames.empty())
    manager->enemyRawBattleData.deckName = Random::Pick(playerData.randomNames);
}

// Turns a match meant for a human into its computer counterpart. Kinds without one, such as
// EventAI and Tutorial, pass unchanged, and so does a type that is already a bot's.
void BattleSetup::AdaptMatchTypeToBot() {
  MatchType& type = manager->matchType;
  switch (type) {
    case MatchType::Ranked: type = MatchType::RankedBot; break;
    case MatchType::Practice: type = MatchType::PracticeBot; break;
    case MatchType::Tournament: type = MatchType::TournamentBot; break;
    case MatchType::ClosedDeck: type = MatchType::ClosedDeckBot; break;
    default: break;
  }
}

void BattleSetup::LoadAIOpponent() {
  manager->battleStage = BattleStage::LoadingOpponent;
  AdaptMatchTypeToBot();
  // Checked before anything reaches the board, since the hero is built from this warlord.
  if (!manager->enemyRawBattleData.deckWarlord) {
    Log::Error("The computer has no deck for this battle");
    return Stage::LoadScene("GameMenu");
  }

  BringEnemyToBoard(manager->IsTutorial() || manager->matchType == MatchType::EventAI);
  // A tutorial keeps the order in which its deck was written down.
  if (!manager->IsTutorial()) manager->ShuffleDeck(false);
  AnnounceMatch("");
}

// Turns the plain values of a received deck into a record and hands it to FinishReceiveDeckData,
// which judges the warlord and the cards.
void BattleSetup::LoadEnemyDeck(const std::string& enemyCardID, int chosenHeroPower,
                                int chosenHeroTrait, int chosenDefenseBonus, int warlordLevel,
                                const std::string& enemyName,
                                const std::vector<std::string>& enemyDeckIDs, int enemyRating) {
  const auto power = EnumFromNumber<ChosenSkill>(chosenHeroPower);
  const auto trait = EnumFromNumber<ChosenSkill>(chosenHeroTrait);
  const auto defense = EnumFromNumber<ChosenSkill>(chosenDefenseBonus);
  // A number that matches no skill gives an empty result, so all three are tested before they are
  // read below.
  if (!power || !trait || !defense) return manager->online->ErrorValidatingEnemyDeck();

  DeckAndWarlordData enemy;
  enemy.deckName = enemyName;
  enemy.deckWarlord = manager->playerData->GetHeroCard(enemyCardID);
  enemy.chosenHeroPower = *power;
  enemy.chosenHeroTrait = *trait;
  enemy.chosenDefenseBonus = *defense;
  enemy.warlordLevel = warlordLevel;
  enemy.cardLibrary = GetCardListFromIds(enemyDeckIDs);
  enemy.eloRating = enemyRating;
  FinishReceiveDeckData(std::move(enemy));
}

void BattleSetup::FinishReceiveDeckData(DeckAndWarlordData enemy) {
  // The enemy's hero stands on the board once a deck has been accepted, which is how a second one
  // is recognised. A deck that arrives after the end is dropped too.
  if (manager->IsOver() || manager->GetHero(false)) return;
  // Tested before the record is stored: one null among the cards is enough to refuse the whole
  // deck, and the current record stays as it was.
  if (!enemy.deckWarlord || std::ranges::count(enemy.cardLibrary, nullptr) > 0)
    return manager->online->ErrorValidatingEnemyDeck();

  manager->enemyRawBattleData = std::move(enemy);
  BringEnemyToBoard(false);
  AnnounceMatch(manager->opponentPlayerId);
}

std::vector<const RawCardScript*> BattleSetup::GetCardListFromIds(
    const std::vector<std::string>& enemyDeckIDs) const {
  std::vector<const RawCardScript*> cards;
  // Keeps order and duplicates, with one entry for each id, so the list is as long as the one
  // received.
  for (const std::string& id : enemyDeckIDs)
    cards.push_back(manager->playerData->cardCollection->GetCard(id));
  return cards;
}

void BattleSetup::BringEnemyToBoard(bool ignoreMercs) {
  const DeckAndWarlordData& enemy = manager->enemyRawBattleData;
  // The hero comes first because a tutorial takes the enemy's name from it.
  SetupFullHero(enemy, false);
  manager->enemyManager->SetName(
      manager->IsTutorial() ? manager->GetHero(false)->cardName() : enemy.deckName, false);
  manager->CreateDeck(enemy.cardLibrary, false, ignoreMercs);
}

void BattleSetup::AnnounceMatch(const std::string& opponentId) {
  // If no notice is needed, the opening starts at once; otherwise it waits for the answer to the
  // notice, and a refusal cancels the match.
  if (!manager->IsNotifyGameStartedNeeded()) return SuccessfullyNotifiedGameStarted();
  manager->playerData->NotifyRankedGameStarted(
      opponentId, manager->matchType, Guarded(this, &BattleSetup::SuccessfullyNotifiedGameStarted),
      Guarded(this, &BattleSetup::FailedNotifiedGameStarted));
}

void BattleSetup::SuccessfullyNotifiedGameStarted() {
  // The answer may come after the battle has ended, hence the test. The animation is started on
  // the opening itself, so that StopAllRoutines in its Abort can reach it.
  if (!manager->IsOver()) manager->opening->Start(manager->opening->StartGameAnim());
}

void BattleSetup::FailedNotifiedGameStarted() {
  manager->online->CancelMatchResult("There is another ongoing match!", true);
}

}  // namespace sb
