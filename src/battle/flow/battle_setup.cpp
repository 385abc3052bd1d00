/*
 * Prepares the board and the player's side, and answers later questions about the enemy's deck,
 * the music and the background. SetupBoardPhase fills the raw battle data first, builds the
 * warlord and the deck from it, and then seeks an opponent. The raw data sits in the manager,
 * where SelectBattleBg reads it again once the first mover is known. Where kinds of match differ,
 * a tutorial stage is asked first, then the event stage, then the rest.
 */
#include "battle/flow/battle_setup.h"

#include "battle/battle_manager.h"
#include "battle/hud/battle_audio.h"
#include "battle/input/card_inspector.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/player_manager.h"
#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/tutorial/tutorial_stage.h"
#include "meta/events/event_sprites.h"
#include "player/player_data_manager.h"
#include "protocol/records/timed_event.h"

namespace sb {

// The switch has no default, so compilers can warn when a new play mode is not handled. A value
// outside the list falls through to the log line and is treated as Ranked.
MatchType BattleSetup::GetStartingMatchType(PlayModes playMode) {
  switch (playMode) {
    case PlayModes::Ranked: return MatchType::Ranked;
    case PlayModes::Casual: return MatchType::DirectDuel;
    case PlayModes::Practice:
    case PlayModes::OfflinePractice: return MatchType::PracticeOffline;
    case PlayModes::Dungeon:
    case PlayModes::CutScene: return MatchType::EventAI;
    case PlayModes::Tutorial: return MatchType::Tutorial;
    case PlayModes::Tournament: return MatchType::Tournament;
    case PlayModes::ClosedDeck: return MatchType::ClosedDeck;
  }
  Log::Error("No kind of match goes with the play mode {}", playMode);
  return MatchType::Ranked;
}

// The order matters: the raw data must be filled before the warlord and the deck are made from it,
// and the search for an opponent comes last.
void BattleSetup::SetupBoardPhase() {
  manager->clockManager->DisplayClockLight(false);
  manager->inspector->StopShowDeckSize();
  for (const bool side : {false, true})
    manager->GetPlayerManager(side)->ResetMana(manager->scenarioVariables().startingMana);
  manager->sharedRandom.GenerateRandomNumbers();

  SetPlayerRawBattleData();
  SetEnemyRawPlayerData();
  // Catches a record that SetPlayerRawBattleData left without a warlord. SetupFullHero would
  // dereference the null pointer.
  if (!manager->playerRawBattleData.deckWarlord) {
    Log::Error("The player has no deck for this battle");
    return Stage::LoadScene("GameMenu");
  }

  StartMusic();
  SetupFullHero(manager->playerRawBattleData, true);
  manager->playerManager->SetName(manager->playerData->playerName(), true);
  Start(CreatePlayerDeck());

  manager->battleStage = BattleStage::SearchingOpponent;
  SeekOpponent();
}

// Leaves the record without a warlord when the deck is missing.
void BattleSetup::SetPlayerRawBattleData() {
  PlayerDataManager& playerData = *manager->playerData;
  DeckAndWarlordData& data = manager->playerRawBattleData;

  if (const TutorialStage* stage = manager->tutorial->CurrentStage()) {
    // The stage's deck is the base; the player's own hero replaces its warlord if the stage allows
    // it and there is one.
    data = DeckAndWarlordData(*stage->playerDeck);
    if (stage->playerOwnWarlord && playerData.currentHero())
      data.SetWarlord(*playerData.currentHero());
    return;
  }
  // Deck and hero are both required, even for an event or closed deck match that goes on to use
  // another deck.
  if (!playerData.currentPlayerDeck() || !playerData.currentHero()) return;

  // An event stage that names no deck lets the player bring their own. If it names one that cannot
  // be found, the record stays without a warlord and SetupBoardPhase gives up.
  if (const TimedEventStageData* stage = EventStage(); stage && !stage->playerDeckID.empty()) {
    if (const PrebuiltDeck* deck = playerData.GetEnemyAIDeck(stage->playerDeckID))
      data = DeckAndWarlordData(*deck);
    return;
  }
  if (SupportMethods::IsClosedDeckGame(manager->matchType)) {
    if (const PrebuiltDeck* deck = playerData.GetPlayerClosedDeck())
      data = DeckAndWarlordData(*deck);
  } else {
    data.SetWarlord(*playerData.currentHero());
    // The level is not stored with the hero but worked out from its experience points.
    data.warlordLevel = manager->globalVars.GetHeroLevel(playerData.currentHero()->expPoints);
    data.cardLibrary = playerData.currentPlayerDeck()->cardLibrary;
    data.eloRating = playerData.currentEloRating;
  }
  // Holds the player's name, not the title of the deck. Tutorials and events with a deck of their
  // own have returned before this.
  data.deckName = playerData.playerName();
}

// In the other kinds of match the opponent is not known yet.
void BattleSetup::SetEnemyRawPlayerData() {
  const TutorialStage* stage = manager->tutorial->CurrentStage();
  // In a tutorial the stage's aiDeck alone counts, even when it is null; the event deck is not
  // tried instead.
  if (const PrebuiltDeck* deck = stage ? stage->aiDeck : EventEnemyDeck())
    SetEnemyPrebuiltDeckData(*deck);
}

// The match type is tested first, so stage data still held by MatchContext has no effect on
// another kind of match.
const TimedEventStageData* BattleSetup::EventStage() const {
  return manager->matchType == MatchType::EventAI ? MatchContext::eventStageData.get() : nullptr;
}

// Null when this is no event battle or when no deck is found for the ID, so callers have to test
// it.
const PrebuiltDeck* BattleSetup::EventEnemyDeck() const {
  const TimedEventStageData* stage = EventStage();
  return stage ? manager->playerData->GetEnemyAIDeck(stage->enemyDeckID) : nullptr;
}

// An event has no opposing player, so the ID of the enemy's deck stands in.
std::string BattleSetup::OpponentIdForAnalytics() const {
  const TimedEventStageData* stage = EventStage();
  return stage ? stage->enemyDeckID : manager->opponentPlayerId;
}

// Boss music goes before a deck's own track, and the common battle music is the fallback. Outside
// events there is no deck here, so the common music plays.
void BattleSetup::StartMusic() {
  const SoundAssetCollection& sounds = GameContent::Get().soundCollection;
  const PrebuiltDeck* deck = EventEnemyDeck();
  if (deck && deck->deckHero && deck->deckHero->specialBossMusic) {
    manager->audio->SetMusic(sounds.bossEventMusic);
  } else {
    manager->audio->SetMusic(deck && deck->specialBattleAudio ? deck->specialBattleAudio
                                                              : sounds.battleMusic);
  }
}

// fullHero must have a warlord. The raw data is set before CardSetup, and the card joins
// unitsInPlay in order of building; SeatWarlords puts the list in its final order later.
void BattleSetup::SetupFullHero(const DeckAndWarlordData& fullHero, bool isPlayer) {
  CardScript* warlord = BuildBattleCard(node, manager);
  warlord->SetRawCardData(fullHero.deckWarlord, true);
  warlord->CardSetup(isPlayer, fullHero.deckWarlord->cardArmy);
  manager->unitsInPlay.push_back(warlord);
  manager->GetPlayerManager(isPlayer)->SetupFullHero(warlord);

  if (const TutorialStage* stage = manager->tutorial->CurrentStage()) {
    if (!stage->showWarlordAbility) warlord->HideWarlordActiveAbilityForTutorial();
    warlord->Start(warlord->ChangeMaxHealth(stage->startingPlayerHealth));
  }
}

// A frame later, to let the scene appear first.
Routine BattleSetup::CreatePlayerDeck() {
  co_await NextFrame();
  manager->CreateDeck(manager->playerRawBattleData.cardLibrary, true, manager->IsTutorial());
  // A tutorial's deck is not shuffled here, so it keeps the order in which CreateDeck made it.
  if (!manager->IsTutorial()) manager->ShuffleDeck(true);
}

// In a match outside tutorials, events, tournaments and closed decks, both warlords must be known,
// because the defender's is dereferenced. If the player goes first, the enemy is the defender and
// its home is shown.
Picture BattleSetup::SelectBattleBg(bool playerGoesFirst) const {
  const MatchType type = manager->matchType;

  if (const TutorialStage* stage = manager->tutorial->CurrentStage())
    return EventSprites::GetBgSprite(stage->bg);
  if (type == MatchType::EventAI)
    return EventSprites::GetBgSprite(EventStage() ? EventStage()->stageBg
                                                  : EventBattleBg::RandomBg);
  if (SupportMethods::IsTournamentGame(type) || SupportMethods::IsClosedDeckGame(type))
    return EventSprites::GetBgSprite(EventBattleBg::Arena);

  // The side that moves second defends its home.
  const RawCardScript& defender = *manager->GetRawBattleData(!playerGoesFirst).deckWarlord;
  // RandomBg on a warlord means that it has no place of its own, so the picture of its army is
  // used.
  return defender.battleBg == EventBattleBg::RandomBg
             ? EventSprites::GetArmyBgSprite(defender.cardArmy)
             : EventSprites::GetBgSprite(defender.battleBg);
}

}  // namespace sb
