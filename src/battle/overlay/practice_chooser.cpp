// The door on which the player picks an opponent for practice.
#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "cards/decks/deck_names.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/widgets/click_navigation.h"
#include "player/player_data_manager.h"

namespace sb {

// Options are numbered in one row. With 10 practice decks, 2 creation decks and 3 decks of the
// player's own, 0 to 9 are practice decks, 10 and 11 creation decks, 12 to 14 the player's, and 15
// a random computer deck. Option -1, a random player, exists only when online.
void EnemyPrebattleScript::SetupPracticeBattle() {
  const PlayerDataManager& playerData = *manager->playerData;
  availablePrebuiltDecks = playerData.practiceDecks->deckCollection;
  // Counted before the creation decks are appended, because it is the offset of the first of them:
  // edited deck 1 after 10 practice decks becomes option 11.
  const int practiceDecks = Count(availablePrebuiltDecks);
  std::ranges::copy(playerData.customCreationDecks->deckCollection,
                    std::back_inserter(availablePrebuiltDecks));

  const bool online =
      !MatchContext::currentlyOffline && playerData.IsLoggedIn() && !playerData.isGuestAccount;
  minAvailablePracticeOption = online ? kRandomPlayerOption : 0;

  // This has to precede the next lines, since PrebattleSetup switches the chooser off.
  PrebattleSetup();
  practiceItems->SetActive(true);
  // Must be set before the first option is shown, because ShowPracticeOption returns at once while
  // it is false.
  choosing = true;
  const int editedDeck = GameStaticData::customDeckCreationDeckIndex;
  ShowPracticeOption(editedDeck >= 0 ? practiceDecks + editedDeck : minAvailablePracticeOption);
}

int EnemyPrebattleScript::RandomComputerOption() const {
  return Count(availablePrebuiltDecks) + Count(manager->playerData->customDecks);
}

void EnemyPrebattleScript::ShowPracticeOption(int option) {
  if (!choosing) return;
  // The row doesn't wrap around. A step past either end is clamped, and the arrow pointing that
  // way is hidden.
  chosenPracticeEnemy = std::clamp(option, minAvailablePracticeOption, RandomComputerOption());
  leftArrow->SetActive(chosenPracticeEnemy > minAvailablePracticeOption);
  rightArrow->SetActive(chosenPracticeEnemy < RandomComputerOption());

  const auto& ownDecks = manager->playerData->customDecks;
  // Subtracting the prebuilt count gives an index into the player's own decks. It is negative for
  // a prebuilt option, so the next branch handles that one.
  if (const int own = chosenPracticeEnemy - Count(availablePrebuiltDecks);
      HasIndex(ownDecks, own)) {
    enemyFace.Show(ownDecks[own]->deckHero, DisplayedDeckName(*ownDecks[own]));
  } else if (HasIndex(availablePrebuiltDecks, chosenPracticeEnemy)) {
    const PrebuiltDeck& deck = *availablePrebuiltDecks[chosenPracticeEnemy];
    enemyFace.Show(deck.deckHero, DisplayedDeckName(deck));
  } else {
    enemyFace.Show(nullptr, Translate(chosenPracticeEnemy == kRandomPlayerOption
                                          ? "Battle/Prebattle/RandomPlayerString"
                                          : "Battle/Prebattle/RandomAIString"));
  }
}

void EnemyPrebattleScript::SelectEnemy() {
  // Reading and clearing the flag together means that only the first press counts; a second one
  // finds it false and does nothing.
  if (!std::exchange(choosing, false)) return;
  // The exit button stays when a random player is sought, because that search may still be
  // cancelled.
  Start(FadePracticeButtons(chosenPracticeEnemy != kRandomPlayerOption));
  if (chosenPracticeEnemy == kRandomPlayerOption) {
    Start("SearchPracticeOpponent", SearchPracticeOpponent());
    return;
  }

  // From here on ClickExitPreBattle ignores presses, as the opponent is settled.
  enemyChosen = true;
  const auto& ownDecks = manager->playerData->customDecks;
  if (const int own = chosenPracticeEnemy - Count(availablePrebuiltDecks);
      HasIndex(ownDecks, own)) {
    manager->setup->SetEnemyPracticeCustomDeckData(*ownDecks[own], ChosenSkill::First,
                                                   ChosenSkill::First, ChosenSkill::First);
  } else if (!availablePrebuiltDecks.empty()) {
    // The option past the end has no deck of its own, so one is drawn from the prebuilt decks,
    // never from the player's. The door then shows the deck that was drawn.
    const PrebuiltDeck& deck = HasIndex(availablePrebuiltDecks, chosenPracticeEnemy)
                                   ? *availablePrebuiltDecks[chosenPracticeEnemy]
                                   : *Random::Pick(availablePrebuiltDecks);
    manager->setup->SetEnemyPrebuiltDeckData(deck);
    enemyFace.Show(deck.deckHero, DisplayedDeckName(deck));
  }
  manager->setup->LoadAIOpponent();
}

Routine EnemyPrebattleScript::FadePracticeButtons(bool includeExitButton) {
  const float seconds = manager->globalVars.introStageStepTime;
  if (includeExitButton) exitPrebattleButton->SetElementAlpha(0, seconds);
  co_await practiceItems->FadeTo(0, seconds);
  practiceItems->SetActive(false);
  if (includeExitButton) exitPrebattleButton->SetActive(false);
}

// The portrait fades out before SetupRankedBattle resets the door and hides it. The room is set up
// last, so stopping this routine during the fade means that no room was requested.
Routine EnemyPrebattleScript::SearchPracticeOpponent() {
  co_await enemyFace.heroHolder->FadeTo(0, manager->globalVars.introStageStepTime);
  SetupRankedBattle();
  manager->setup->SetupPracticeBattleRoom();
}

}  // namespace sb
