// Commands that put chosen cards into a battle, for a picture of what they do.
#include "battle/battle_manager.h"
#include "cards/content/game_content.h"
#include "support/pilot/pilot.h"

namespace sb {
namespace {

// Looked up afresh for each command, since a battle is there only while its scene is loaded.
BattleManager& Battle(Pilot& pilot) {
  auto* battle = pilot.Game().Find<BattleManager>("BattleManager");
  if (!battle) throw RigError("There is no battle");
  return *battle;
}

// Turns an unknown id into an error here, so Give and Summon pass on no null card.
const RawCardScript* CardNamed(const std::string& id) {
  const RawCardScript* card = GameContent::Get().FindCard(id);
  if (!card) throw RigError("There is no card " + id);
  return card;
}

// True is the player's side, which is also the answer when no word is left. Any word but `player`
// and `enemy` throws.
bool SideNamed(PilotArguments& arguments) {
  if (arguments.IsEmpty()) return true;
  const std::string side = arguments.Word();
  if (side != "enemy" && side != "player") throw RigError("A side is player or enemy: " + side);
  return side == "player";
}

void Give(Pilot& pilot, PilotArguments& arguments) {
  // The id must be off the queue before SideNamed takes the next word, hence a statement of its
  // own.
  const RawCardScript* card = CardNamed(arguments.Word());
  Battle(pilot).AddNewCardToHand(card, SideNamed(arguments), {0, 0}, {0, 0},
                                 ActionPriority::Instant);
}

void Summon(Pilot& pilot, PilotArguments& arguments) {
  const RawCardScript* card = CardNamed(arguments.Word());
  Battle(pilot).AddSummonUnit(card, {0, 0}, SideNamed(arguments), ActionPriority::Instant);
}

const PilotCommand kCommands[] = {
    {"give", "CARD [player|enemy]", "Put a new card of that id into a hand of the battle", Give},
    {"summon", "CARD [player|enemy]", "Bring a unit of that id onto a board of the battle", Summon},
};

}  // namespace
}  // namespace sb
