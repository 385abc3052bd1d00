// One authored battle of the tutorial.
#pragma once

#include <vector>

#include "base/fields.h"
#include "cards/decks/prebuilt_deck.h"
#include "opponents/scripted_turns.h"
#include "protocol/records/event_kinds.h"

namespace sb {

struct TutorialStage {
  EventBattleBg bg = EventBattleBg::RandomBg;
  bool playerStarts = false;
  bool playerOwnWarlord = true;  // In place of the warlord of `playerDeck`.
  bool hideCemetery = false;
  bool hideCardsLeftInDeck = false;
  bool hideLargeCardDisplay = false;
  bool hideChat = false;
  bool showStatsDefinition = false;
  int startingPlayerHealth = 30;  // Of both warlords.
  const PrebuiltSortedDeck* playerDeck = nullptr;
  const PrebuiltSortedDeck* aiDeck = nullptr;
  bool showWarlordPassive = false;
  bool showWarlordAbility = false;
  int startingCardsInHandPlayer = 0;
  int startingCardsInHandAi = 0;
  std::vector<TurnScriptedData> turnScriptedData;  // From the first turn on.

  SB_FIELDS(bg, playerStarts, playerOwnWarlord, hideCemetery, hideCardsLeftInDeck,
            hideLargeCardDisplay, hideChat, showStatsDefinition, startingPlayerHealth, playerDeck,
            aiDeck, showWarlordPassive, showWarlordAbility, startingCardsInHandPlayer,
            startingCardsInHandAi, turnScriptedData)
};

// content/tutorial/stages/, in the order of the files' names. Throws JsonError.
std::vector<const TutorialStage*> AuthoredTutorialStages();

}  // namespace sb
