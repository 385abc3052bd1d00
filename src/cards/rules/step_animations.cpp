// The animations of a step, and the places that they fly between.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/mana_manager.h"
#include "board/minion_manager.h"
#include "board/player_manager.h"
#include "cards/rules/standard_ability_logic.h"
#include "engine/draw/sprite.h"

namespace sb {
namespace {

constexpr std::string_view kSpotMarkerName = "MinionSpotMarker";

// The nth free slot of a side's board.
struct Spot {
  // The side is already worked out, and slots are counted from 1.
  bool isPlayer;
  int nth;
};

// An empty result means the option is no board slot. Sides are relative to the card: for an enemy
// card, ownSide is false and its next enemy spot lies on the player's board.
std::optional<Spot> SpotOf(PositionOption option, bool ownSide) {
  switch (option) {
    case PositionOption::nextFriendlyMinionSpot: return Spot{ownSide, 1};
    case PositionOption::secondFriendlyMinionSpot: return Spot{ownSide, 2};
    case PositionOption::thirdFriendlyMinionSpot: return Spot{ownSide, 3};
    case PositionOption::nextEnemyMinionSpot: return Spot{!ownSide, 1};
    default: return std::nullopt;
  }
}

// Positions that are not slots, such as a hero or the board's center, always have room.
bool HasRoomFor(const BattleManager& manager, PositionOption option, bool ownSide) {
  const std::optional<Spot> spot = SpotOf(option, ownSide);
  return !spot || manager.GetMinionManager(spot->isPlayer)->IsAvailableSlot(spot->nth);
}

// A marker has to outlast the actions that name it, so each slot keeps its own for the battle.
Node* MarkerAt(BattleManager& manager, Spot spot) {
  const Vec2 position =
      manager.GetMinionManager(spot.isPlayer)->GetNextSlot({0, 0}, spot.isPlayer, spot.nth);
  // A marker is found by its name and position, so repeated animations to one place share a node
  // and do not add a new one each time.
  for (Node* child : manager.node->Children()) {
    if (child->name == kSpotMarkerName && child->WorldPosition() == position) return child;
  }
  Node* marker = manager.node->AddChild(std::string(kSpotMarkerName));
  marker->SetWorldPosition(position);
  return marker;
}

// Null is an answer the callers handle: PlayAnim drops the animation, and StepRun::PositionOf uses
// the origin.
Node* ImageOf(const CardScript* card) {
  if (card) return card->cardImage;
  Log::Error("An ability is anchored to a card that is not there");
  return nullptr;
}

}  // namespace

Node* StandardAbilityLogic::GetPos(BattleManager& manager, const AbilityData& context,
                                   CardScript* abilityTarget, PositionOption option) {
  const bool ownSide = context.thisCard->isPlayer;
  // Slot options are dealt with first, so the switch below sees only fixed places and cards.
  // Options it does not name fall to the hero of the card's own side.
  if (const std::optional<Spot> spot = SpotOf(option, ownSide)) return MarkerAt(manager, *spot);
  switch (option) {
    case PositionOption::self: return ImageOf(context.thisCard);
    case PositionOption::cardTarget: return ImageOf(context.targetCard);
    case PositionOption::abilityTarget: return ImageOf(abilityTarget);
    case PositionOption::enemyHero: return ImageOf(manager.GetHero(!ownSide));
    case PositionOption::boardCenter: return manager.boardCenterMarker;
    case PositionOption::cemetery: return manager.cemeteryManager->node;
    case PositionOption::friendlyPower: return manager.activeSkillDesc->node;
    case PositionOption::nextToCemetery: return manager.nextToCemeteryMarker;
    case PositionOption::nextToClock: return manager.nextToClockMarker;
    case PositionOption::friendlyMana: return manager.GetPlayerManager(ownSide)->manaManager->node;
    case PositionOption::enemyMana: return manager.GetPlayerManager(!ownSide)->manaManager->node;
    default: return ImageOf(manager.GetHero(ownSide));
  }
}

void StandardAbilityLogic::PlayAnim(BattleManager& manager, const AbilityData& context,
                                    const CardList* abilityTargets) const {
  // The nodes are looked up now, while the animation itself runs from the queue, so both must
  // still exist when its turn comes.
  const auto queue = [&](const AnimInfo& anim, CardScript* target, bool wait) {
    Node* start = GetPos(manager, context, target, anim.startPosOption);
    // Equal options share one lookup, so a missing card is logged once and not twice.
    Node* end = anim.endPosOption == anim.startPosOption
                    ? start
                    : GetPos(manager, context, target, anim.endPosOption);
    if (!start || !end) return;
    manager.AddCardAnim(anim, start, end, wait, context.priority, checkIfCasterInPlay,
                        context.thisCard);
  };

  const bool ownSide = context.thisCard->isPlayer;
  for (const AnimInfo& anim : animationInfo) {
    // Only the animation that needs a full slot is skipped. With two free slots left, one aimed at
    // the third is passed over and the others still play.
    if (!HasRoomFor(manager, anim.startPosOption, ownSide) ||
        !HasRoomFor(manager, anim.endPosOption, ownSide))
      continue;
    // An animation that touches no ability target plays once, however many targets the step has;
    // one that does plays once for each, and not at all for an empty list.
    if (anim.startPosOption != PositionOption::abilityTarget &&
        anim.endPosOption != PositionOption::abilityTarget) {
      queue(anim, nullptr, anim.pauseDuringAnim);
    } else if (abilityTargets) {
      // Only the last is waited for, so that they all fly together.
      for (CardScript* target : *abilityTargets)
        queue(anim, target, anim.pauseDuringAnim && target == abilityTargets->back());
    } else {
      // Ends the whole loop: animations already queued stay, and the ones after this are not
      // played.
      return Log::Error("A {} step has no targets to animate", chosenAbility);
    }
  }
}

}  // namespace sb
