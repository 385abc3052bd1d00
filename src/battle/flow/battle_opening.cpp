/*
 * Leads from a found opponent to the first turn. FinishPrebattle seats the warlords; a tutorial
 * then goes to its own setup, while other matches pass through ShowHeroesPhase, the doors, the
 * introductions and FlipCoinPhase. That phase either starts StartBattlePhase directly or offers a
 * mulligan. SeatWarlords has to come first, because the later phases read playerGoesFirst. The
 * waits up to the coin flip are multiples of introStageStepTime, so that one setting stretches or
 * shortens them together.
 */
#include "battle/flow/battle_opening.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/coin_flip.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/camera_shake.h"
#include "board/card/card_script.h"
#include "board/displays/enemy_skills_display.h"
#include "cards/art/battle_sounds.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/tutorial/tutorial_stage.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

// How far each door slides aside.
constexpr float kPlayerDoorOpenX = -9.7f;
constexpr float kEnemyDoorOpenX = 9.9f;

// The match proper runs faster than the opening; the development build faster still.
constexpr float kMatchTimeScale = 1.15f;
constexpr float kDeveloperTimeScale = 1.3f;
constexpr float kSkillsMoveTime = 0.3f;

}  // namespace

// In a tutorial this does not go on to FinishPrebattle, which then has to be called from
// elsewhere.
Routine BattleOpening::StartGameAnim() {
  if (manager->IsDesiredHumanOpponent()) co_await manager->enemyPrebattle->RankedOpponentFound();
  if (!manager->IsTutorial()) FinishPrebattle();
}

// Both warlords must exist by now, since seating them fetches each with GetHero.
void BattleOpening::FinishPrebattle() {
  SeatWarlords(DecideWhoGoesFirst());

  PlayerDataManager& playerData = *manager->playerData;
  if (manager->IsTutorial()) {
    HideDoors();
    playerData.gameAnalytics->SendTutorialTurnStarted(manager->turnCounter,
                                                      playerData.tutorialStageIndex);
    return manager->tutorial->TutorialSetup();
  }

  const CardArmy army = manager->GetHero(true)->rawCardData->cardArmy;
  playerData.gameAnalytics->SendStartBattle(manager->matchType, !manager->IsAgainstHuman(),
                                            manager->IsDesiredHumanOpponent(), army,
                                            manager->setup->OpponentIdForAnalytics());
  // Stays inactive until OpenDoors switches to waitingForMulligan.
  manager->SetUIState(UIstateOptions::inactive);
  Start(ShowHeroesPhase());
}

// A tutorial stage settles the matter first, then an event battle, where the player always begins;
// chance decides in what remains.
bool BattleOpening::DecideWhoGoesFirst() {
  if (const TutorialStage* stage = manager->tutorial->CurrentStage()) return stage->playerStarts;
  if (manager->matchType == MatchType::EventAI) return true;
  // Both devices draw the same number, and only one of them was first in the room.
  return (manager->GetRandomInt(0, 2) > 0) == manager->firstPlayerInPvProom;
}

// Replaces the list that SetupFullHero filled in order of building. LeadSide() settles the order
// of the list, while the numbers go by who moves first.
void BattleOpening::SeatWarlords(bool playerGoesFirst) {
  manager->playerGoesFirst = playerGoesFirst;
  battleBg->SetPicture(manager->setup->SelectBattleBg(playerGoesFirst));

  manager->unitsInPlay = {manager->GetHero(manager->LeadSide()),
                          manager->GetHero(!manager->LeadSide())};
  for (CardScript* warlord : manager->unitsInPlay) {
    // If the enemy begins, its warlord gets 0 and the player's gets 1, both as place in play and
    // as identity.
    warlord->orderInPlay = warlord->uniqueInGameID = warlord->isPlayer == playerGoesFirst ? 0 : 1;
  }
  // 0 and 1 are taken by the warlords, so both counters go on from 2 and no later card shares a
  // number with them.
  manager->unitInPlayCounter = manager->cardUniqueIDCounter = 2;
}

// The warlord that moves first is taken off behind the closed doors and comes back with a landing
// once they are open. The other stays where it is.
Routine BattleOpening::ShowHeroesPhase() {
  const float step = manager->globalVars.introStageStepTime;
  CardScript* firstWarlord = manager->GetHero(manager->playerGoesFirst);

  co_await Seconds(step);
  firstWarlord->SetActive(false);
  firstWarlord->Start(firstWarlord->DissolveWholeCard(0.1f, true));
  co_await OpenDoors();

  manager->hud->SlideInSideBars();
  co_await Seconds(2 * step);
  firstWarlord->SetActive(true);
  co_await firstWarlord->HeroLandIntoField(true);
  co_await Seconds(step);

  co_await SpeakIntroductions();
  // Until now the doors were merely slid aside.
  HideDoors();
  co_await FlipCoinPhase();
}

// The moves are started and not awaited; the wait at the end has the same length, so the routine
// returns when the doors have arrived. With a step of 0.5 s the shake is given 0.75 s and the
// doors 1 s.
Routine BattleOpening::OpenDoors() {
  const float step = manager->globalVars.introStageStepTime;
  EnemyPrebattleScript& overlay = *manager->enemyPrebattle;

  manager->camShake->DoDecreasingCameraShake(ShakeOptions::discreet, 1.5f * step);
  overlay.StartFlares();
  overlay.playerPrebattle->MoveLocalXTo(kPlayerDoorOpenX, 2 * step);
  overlay.node->MoveLocalXTo(kEnemyDoorOpenX, 2 * step);
  manager->PlaySound(BattleSounds::MetalDoorsOpen);
  manager->SetUIState(UIstateOptions::waitingForMulligan);
  co_await Seconds(2 * step);
  overlay.HideFlares();
}

void BattleOpening::HideDoors() {
  manager->enemyPrebattle->playerPrebattle->SetActive(false);
  manager->enemyPrebattle->SetActive(false);
}

Routine BattleOpening::SpeakIntroductions() {
  const float step = manager->globalVars.introStageStepTime;
  const bool firstSide = manager->playerGoesFirst;

  // The side that begins is passed over in an event battle or when its warlord has no
  // introduction. The pause sits inside the branch, so no gap is left for a line that was not
  // spoken.
  if (manager->matchType != MatchType::EventAI &&
      !manager->GetHero(firstSide)->rawCardData->GetLocalizedIntroMsg().empty()) {
    manager->chat->DisplayChatMessage(BattleChat::kIntroLine, firstSide, true);
    co_await Seconds(2 * step);
  }
  manager->chat->DisplayChatMessage(BattleChat::kIntroLine, !firstSide, true);
  co_await Seconds(2.5f * step);
}

// Takes one of three ways. An event deck that skips the mulligan gets no cards from here, a
// tutorial stage deals hands of fixed size, and any other match flips the coin and offers the
// mulligan.
Routine BattleOpening::FlipCoinPhase() {
  manager->battleStage = BattleStage::Mulligan;

  if (const PrebuiltDeck* deck = manager->setup->EventEnemyDeck();
      deck && deck->skipMulliganAndInitialDraw) {
    manager->ActivateBothWarlordAbilities();
  } else if (const TutorialStage* stage = manager->tutorial->CurrentStage()) {
    manager->hud->ShowTutorialSkip();
    FillInitialPlayerHand(stage->startingCardsInHandPlayer, true);
    FillInitialPlayerHand(stage->startingCardsInHandAi, false);
  } else {
    const float seconds = 3 * manager->globalVars.introStageStepTime;
    // Flip and wait share one length, 3 steps, so that the mulligan does not begin while the coin
    // is still turning.
    coin->Start(coin->Flip(manager->playerGoesFirst, seconds));
    manager->ShowTip(OpeningText());
    co_await Seconds(seconds);
    co_await OfferMulligan();
    // Leaves before the common end below, so after a mulligan StartBattlePhase is not started from
    // here.
    co_return;
  }
  Start(StartBattlePhase());
}

std::string BattleOpening::OpeningText() const {
  return Translate(manager->playerGoesFirst ? "Battle/Tips/GoFirst" : "Battle/Tips/GoSecond");
}

// Merely queues the draws; StartBattlePhase waits for the queue to empty before it goes on. A
// count of 0 queues nothing.
void BattleOpening::FillInitialPlayerHand(int numCards, bool playerTurn) {
  for (int i = 0; i < numCards; ++i)
    manager->AddDrawCard(playerTurn, manager->globalVars.instantPriority);
}

// The stage, the flag and the UI state are set before the wait, so the opening draws still in the
// queue are resolved under match conditions.
Routine BattleOpening::StartBattlePhase() {
  Time::SetScale(Device::Current().IsDeveloper() ? kDeveloperTimeScale : kMatchTimeScale);
  manager->battleStage = BattleStage::MatchProper;
  manager->duringBattleFlag = true;
  manager->SetUIState(UIstateOptions::normalBattle);
  // Lets the opening hands arrive before the first turn can start.
  co_await manager->WaitForEmptyActionQueue();

  const DeckAndWarlordData& enemy = manager->enemyRawBattleData;
  enemySkillsDisplay->SetActive(true);
  // When DisplaySkills returns false, the sound and the wait are skipped and the first turn
  // follows at once.
  if (enemySkillsDisplay->DisplaySkills(enemy, enemy.warlordLevel, kSkillsMoveTime)) {
    manager->chat->EndLine(false);  // The panels grow where the warlord speaks.
    manager->PlaySound(BattleSounds::AbilityBoxEnter);
    // Covers the time the panels need to move as well as the time to read them.
    co_await Seconds(manager->globalVars.timeToDisplayEnemySkills + kSkillsMoveTime);
  }
  manager->turns->Start(manager->turns->NextTurn(manager->playerGoesFirst));
}

}  // namespace sb
