// Reads the turns of a tutorial stage.
#include "cards/content/object_reader.h"
#include "cards/model/raw_card_script.h"
#include "opponents/scripted_turns.h"

namespace sb {
namespace {

// Only the action is required. A unit left out stays None, which fits any card when the move is
// matched.
void ReadEntry(ObjectReader& in, ScriptedActionData& entry) {
  in.Require("do", entry.actionType);
  in.Read("unit", entry.actingUnitType);
  in.Read("card", entry.actingUnit);
  in.Read("target", entry.targetUnitType);
  in.Read("targetCard", entry.targetUnit);
}

// A tip beside something points at it.
void ReadTip(ObjectReader& in, TutorialTipParams& tip) {
  in.Read("at", tip.positionReference);
  in.Read("side", tip.positionRelation);
  in.Read("seconds", tip.tipDuration);
  in.Read("wait", tip.waitForTip);
  in.Read("locked", tip.preventSkipTip);
  // The arrow is on the side that faces the thing: a tip to the RightOf it shows the left arrow.
  // With Exact, the default, neither shows.
  tip.showLeftArrow = tip.positionRelation == PositionRelation::RightOf;
  tip.showRightArrow = tip.positionRelation == PositionRelation::LeftOf;
}

void ReadStep(const JsonCursor& json, ScriptedAction& step) {
  ObjectReader in(json);
  in.Read("player", step.playerAction);
  in.Read("text", step.textReference);
  in.Read("untargetedText", step.untargetedTextReference);
  in.Read("sound", step.sound);
  in.Read("waitBefore", step.waitBefore);
  in.Read("waitAfter", step.waitAfter);
  ReadTip(in, step.smallTipParams);
  // The step's own keys double as its first entry, so "do" is required in a step without
  // alternatives too.
  ReadEntry(in, step.scriptedActionData.emplace_back());

  // Two items under "or" give three entries in all, the step's own first.
  if (const auto alternatives = in.Take("or")) {
    for (const JsonCursor& item : alternatives->Items()) {
      ObjectReader alternative(item);
      ReadEntry(alternative, step.scriptedActionData.emplace_back());
      alternative.Finish();
    }
  }
  in.Finish();
}

}  // namespace

void ReadJson(const JsonCursor& json, TurnScriptedData& turn) {
  ObjectReader in(json);
  in.Read("dontDrawCard", turn.dontDrawCard);
  if (const auto steps = in.Take("steps")) {
    // The key alone marks the turn as scripted, even when its list is empty.
    turn.scriptedTurn = true;
    for (const JsonCursor& step : steps->Items())
      ReadStep(step, turn.scriptedActions.emplace_back());
  }
  in.Finish();
}

}  // namespace sb
