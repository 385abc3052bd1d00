/*
 * Steps through a tutorial turn, one scripted step per call, with actionCounter as the place in
 * the script and currentTurn as the turn it belongs to. PlayScriptedTurn carries out the script's
 * own steps and moves the counter on, but stops at a step of the player's until PlayerChoiceAction
 * moves past it. Meanwhile the CheckIfWaiting methods tell whether a card is one that the awaited
 * step means. The cards that entries describe are looked up on the board anew each time through
 * GetActingCard. Moves then go to the battle's queue by way of AI::ExecuteAction, and words go to
 * the chat or the tutorial's tips.
 */
#include "opponents/ai_scripted.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "base/one_of.h"
#include "battle/battle_manager.h"
#include "battle/hud/battle_chat.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "menu/tips/tutorial_tip.h"
#include "menu/tips/tutorial_tip_script.h"
#include "opponents/ai.h"
#include "opponents/scripted_turns.h"

namespace sb {
namespace {

using enum ScriptedActionType;
using Unit = ScriptedActionUnit;

// The player's move has to be made with the very card that is named; no other stands in for it.
bool IsThere(const BattleManager& manager, const ScriptedActionData& entry, bool acting) {
  // An entry that names no kind of unit for this role asks for nothing, so it counts as there. An
  // EndTurn entry without units can therefore be done at any time.
  if ((acting ? entry.actingUnitType : entry.targetUnitType) == Unit::None) return true;
  const RawCardScript* named = acting ? entry.actingUnit : entry.targetUnit;
  const CardScript* card = AiScripted::GetActingCard(manager, entry, acting);
  // GetActingCard falls back to another card when the named one is absent, so the definition has
  // to be compared again here. Without a named card, whatever card was found will do.
  return card && (!named || card->rawCardData == named);
}

bool PlayerCanDo(const BattleManager& manager, const ScriptedAction& step) {
  // The entries of a player's step are alternatives, and one that can be done is enough. A step
  // without entries can never be done, so PlayScriptedTurn skips it.
  return std::ranges::any_of(step.scriptedActionData, [&](const ScriptedActionData& entry) {
    return IsOneOf(entry.actionType, PlayCard, Attack, ScriptedActionType::ActiveAbility, EndTurn,
                   ClickCard, TapCard) &&
           IsThere(manager, entry, true) && IsThere(manager, entry, false);
  });
}

// The words of a move go with it when it cannot be made, as when the unit that it names is not
// there for every warlord.
bool TellsOfAMoveThatCannotBeMade(const BattleManager& manager, const TurnScriptedData& turnData,
                                  int index) {
  // Only the step directly after the tip is looked at. With two tips before an impossible move,
  // the first is still shown and the second is dropped.
  const auto& steps = turnData.scriptedActions;
  const ScriptedAction& step = steps[index];
  if (step.playerAction || step.scriptedActionData.empty() ||
      !IsOneOf(step.scriptedActionData.front().actionType, SmallTip, VarorizlTip) ||
      !HasIndex(steps, index + 1))
    return false;
  const ScriptedAction& next = steps[index + 1];
  return next.playerAction && !PlayerCanDo(manager, next);
}

// An entry for which no card is found sets no condition, so any card fits it.
bool Means(const BattleManager& manager, const ScriptedActionData& entry, const CardScript* card) {
  const CardScript* meant = AiScripted::GetActingCard(manager, entry, true);
  return !meant || meant == card;
}

void MakeMove(BattleManager& manager, const ScriptedActionData& entry, PlayerActions move) {
  CardScript* card = AiScripted::GetActingCard(manager, entry, true);
  CardScript* target = AiScripted::GetActingCard(manager, entry, false);
  // An attack always needs a target. Another move needs one only if the entry names a kind of
  // target, so a card played without one is not skipped for lack of it.
  const bool needsTarget = move == PlayerActions::attack || entry.targetUnitType != Unit::None;
  if (!card || (needsTarget && !target))
    return Log::Warning("Skipped a scripted {} whose card is missing", entry.actionType);
  AI::ExecuteAction(manager, {move, card, target});
}

void Speak(BattleManager& manager, const ScriptedAction& step, bool isPlayer) {
  const ScriptedActionData& entry = step.scriptedActionData.front();
  // Only a minion of the speaker's own side is passed on as the one that speaks. With any other
  // unit type the chat gets no card.
  const bool byMinion = entry.actingUnitType == (isPlayer ? Unit::PlayerMinion : Unit::EnemyMinion);
  manager.chat->DisplayCustomChat(
      step.GetLocalizedText(), isPlayer,
      byMinion ? AiScripted::GetActingCard(manager, entry, true) : nullptr);
}

void ShowTip(BattleManager& manager, const ScriptedAction& step) {
  const ScriptedActionData& entry = step.scriptedActionData.front();
  const TutorialTipParams& params = step.smallTipParams;
  const bool byMascot = entry.actionType == VarorizlTip;
  // This is the mascot's place, always on the authored side. A small tip replaces it below, since
  // its bubble may have to move to the other side to keep clear.
  AiScripted::TipPlace place{AiScripted::GetTipPosition(manager, params.positionReference,
                                                        params.positionRelation, entry.actingUnit),
                             params.positionRelation};
  if (!byMascot) {
    place = AiScripted::GetTipPlace(manager, params.positionReference, params.positionRelation,
                                    entry.actingUnit, manager.tutorial->tutorialTip->bg->Size());
  }
  // The arrows are authored for the authored side, so they swap when the bubble turns. A tip
  // written with only a left arrow then shows only a right one, and still points at its anchor.
  const bool turned = place.side != params.positionRelation;
  manager.tutorial->ShowTutorialTip(
      {.tipText = AiScripted::TipWords(manager, step),
       .tipPosition = place.position,
       .showLeftArrow = turned ? params.showRightArrow : params.showLeftArrow,
       .showRightArrow = turned ? params.showLeftArrow : params.showRightArrow,
       .tipDuration = params.tipDuration,
       .waitForTip = params.waitForTip,
       .preventSkipTip = params.preventSkipTip},
      byMascot,
      params.positionReference == PositionReference::PlayerCardInHand ? MascotSpeech::AboveTheHand
                                                                      : MascotSpeech::Beside);
}

void HighlightCost(const BattleManager& manager, const ScriptedActionData& entry) {
  CardScript* card = AiScripted::GetActingCard(manager, entry, true);
  if (!card) return Log::Warning("Skipped a scripted highlight whose card is missing");
  card->ShowManaCostAura();
}

}  // namespace

// Calling this repeatedly within a turn is harmless, which is why the methods that take a turn
// number can all begin with it. At turn 3 with two steps done, another call for turn 3 keeps the
// counter at 2, and a call for turn 4 sets it to 0.
void AiScripted::UpdateTurn(int turnCounter) {
  if (turnCounter <= currentTurn) return;
  currentTurn = turnCounter;
  actionCounter = 0;
}

bool AiScripted::FinishedScriptedActionsInTurn(const TurnScriptedData& turnData) const {
  // The counter can pass the end, because PlayerChoiceAction adds to it without knowing the
  // script's length; hence "at least" and not "equal". A turn with no steps is finished from the
  // start.
  return actionCounter >= Count(turnData.scriptedActions);
}

bool AiScripted::PlayScriptedTurn(BattleManager& manager, const TurnScriptedData& turnData,
                                  int turnCounter) {
  // This has to come before the check for the end, which would otherwise judge the new turn by the
  // last one's counter.
  UpdateTurn(turnCounter);
  if (manager.battleStage == BattleStage::PostBattle || FinishedScriptedActionsInTurn(turnData))
    return false;

  const ScriptedAction& step = turnData.scriptedActions[actionCounter];
  // Only the tip is passed over here. The move it tells of is the next step, and the following
  // call skips that in the last branch below.
  if (TellsOfAMoveThatCannotBeMade(manager, turnData, actionCounter)) {
    Log::Info("Skipped step {} of turn {}: it tells of a move that the player cannot make",
              actionCounter, turnCounter);
  } else if (!step.playerAction) {
    ExecuteAction(manager, step);
  } else if (PlayerCanDo(manager, step)) {
    // The counter stays where it is, so this step remains the awaited one until PlayerChoiceAction
    // is called. Calling again before that shows the same pointer again.
    ShowPlayerActionAnim(manager, step);
    return false;
  } else {
    // A lesson may hold a move for the unit that one warlord alone brings onto the field.
    Log::Info("Skipped step {} of turn {}: the player cannot do it", actionCounter, turnCounter);
  }
  ++actionCounter;
  // False can also follow a step that was just played. In a script of three steps of its own, the
  // calls return true, true and false, and the third step is played all the same.
  return !FinishedScriptedActionsInTurn(turnData);
}

float AiScripted::GetDelay(const TurnScriptedData& turnData, int turnCounter, bool delayBefore) {
  UpdateTurn(turnCounter);
  // PlayScriptedTurn has already moved the counter on, so the step last played is one behind it.
  // After the last of three steps the counter is 3: the delay after is that of index 2, while
  // index 3 does not exist and the delay before is 0. At the start of a turn the index is held at
  // 0.
  const int index = delayBefore ? actionCounter : std::max(actionCounter - 1, 0);
  if (!HasIndex(turnData.scriptedActions, index)) return 0;

  const ScriptedAction& step = turnData.scriptedActions[index];
  if (step.scriptedActionData.empty()) return 0;
  return delayBefore ? step.waitBefore : step.waitAfter;
}

// Null means that nothing is expected of the player now: the script has ended, or its next step is
// its own. The pointer leads into turnData and is good only as long as that is.
const ScriptedAction* AiScripted::AwaitedStep(const TurnScriptedData& turnData, int turnCounter) {
  UpdateTurn(turnCounter);
  if (FinishedScriptedActionsInTurn(turnData)) return nullptr;
  const ScriptedAction& step = turnData.scriptedActions[actionCounter];
  return step.playerAction ? &step : nullptr;
}

bool AiScripted::CheckIfWaitingToClickCard(BattleManager& manager, const TurnScriptedData& turnData,
                                           int turnCounter, const CardScript* cardClicked) {
  const ScriptedAction* step = AwaitedStep(turnData, turnCounter);
  // This only answers and does not move the script on; that is left to PlayerChoiceAction.
  return step && std::ranges::any_of(step->scriptedActionData, [&](const auto& entry) {
           return IsOneOf(entry.actionType, ClickCard, TapCard) &&
                  Means(manager, entry, cardClicked);
         });
}

bool AiScripted::CheckIfWaitingToUseAbility(BattleManager& manager,
                                            const TurnScriptedData& turnData, int turnCounter,
                                            const CardScript* cardSelected) {
  const ScriptedAction* step = AwaitedStep(turnData, turnCounter);
  return step && std::ranges::any_of(step->scriptedActionData, [&](const auto& entry) {
           return entry.actionType == ScriptedActionType::ActiveAbility &&
                  Means(manager, entry, cardSelected);
         });
}

void AiScripted::ExecuteAction(BattleManager& manager, const ScriptedAction& action) {
  if (action.scriptedActionData.empty()) return Log::Warning("Skipped an empty scripted step");

  // Of the script's own steps only the first entry is carried out, unlike a player's step, where
  // each entry is a choice. The helpers below read that first entry too and rely on the check
  // above.
  const ScriptedActionData& entry = action.scriptedActionData.front();
  switch (entry.actionType) {
    case DrawCard: manager.AddDrawCard(false, manager.globalVars.instantPriority); break;
    case PlayCard: MakeMove(manager, entry, PlayerActions::playCard); break;
    case Attack: MakeMove(manager, entry, PlayerActions::attack); break;
    case ScriptedActionType::ActiveAbility:
      MakeMove(manager, entry, PlayerActions::activeAbility);
      break;
    case PlayerChat: Speak(manager, action, true); break;
    case AiChat: Speak(manager, action, false); break;
    case SmallTip:
    case VarorizlTip: ShowTip(manager, action); break;
    case ShowManaAura: HighlightCost(manager, entry); break;
    default: break;
  }
  // The sound belongs to the step and not to its move, so it plays even when the move was skipped
  // for a missing card.
  if (action.sound) manager.PlaySoundAsset(action.sound);
}

std::string AiScripted::TipWords(const BattleManager& manager, const ScriptedAction& tip) {
  if (tip.untargetedTextReference.empty()) return tip.GetLocalizedText();
  // The player's move that the tip comes before.
  const TurnScriptedData* turn = manager.tutorial->CurrentTurnScript();
  if (!turn) return tip.GetLocalizedText();
  const auto& steps = turn->scriptedActions;
  auto move =
      std::ranges::find_if(steps, [&](const ScriptedAction& step) { return &step == &tip; });
  move =
      std::find_if(move, steps.end(), [](const ScriptedAction& step) { return step.playerAction; });
  if (move == steps.end() || move->scriptedActionData.empty()) return tip.GetLocalizedText();
  const ScriptedActionData& entry = move->scriptedActionData.front();
  if (entry.actionType != ScriptedActionType::ActiveAbility) return tip.GetLocalizedText();
  const CardScript* unit = GetActingCard(manager, entry, true);
  // The second text is chosen only when the unit is found and its ability is not aimed. With no
  // unit on the board the tip keeps its usual text.
  return tip.GetLocalizedText(unit && !AimsAbility(*unit, GetActingCard(manager, entry, false)));
}

CardScript* AiScripted::GetActingCard(const BattleManager& manager,
                                      const ScriptedActionData& actionData, bool acting) {
  const RawCardScript* named = acting ? actionData.actingUnit : actionData.targetUnit;
  const auto inHand = [&](bool isPlayer) {
    return GetChosenCard(manager.GetCardsInHandList(true, true, true, isPlayer, !isPlayer), named);
  };

  // A warlord is found by side alone, and a named card has no say in it. For a unit type of None
  // the result is null, which callers read as no card meant.
  switch (acting ? actionData.actingUnitType : actionData.targetUnitType) {
    case Unit::PlayerWarlord: return manager.GetHero(true);
    case Unit::AiWarlord: return manager.GetHero(false);
    case Unit::PlayerMinion: return GetChosenCard(manager.GetPlayerMinionsInPlay(), named);
    case Unit::EnemyMinion: return GetChosenCard(manager.GetEnemyMinionsInPlay(), named);
    case Unit::PlayerCardInHand: return inHand(true);
    case Unit::EnemyCardInHand: return inHand(false);
    default: return nullptr;
  }
}

CardScript* AiScripted::GetChosenCard(const CardList& availableUnits,
                                      const RawCardScript* chosenMinion) {
  // The fallback below takes the front card, which an empty list does not have. Among units A, B
  // and B, naming B gives the second and naming C gives A, so a caller that needs the exact card
  // must compare definitions itself, as IsThere does.
  if (availableUnits.empty()) return nullptr;
  const auto found = std::ranges::find(availableUnits, chosenMinion, &CardScript::rawCardData);
  return found == availableUnits.end() ? availableUnits.front() : *found;
}

}  // namespace sb
