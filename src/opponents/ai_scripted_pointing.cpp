// Where on the screen a scripted step's tip stands, and where its pointer goes.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/one_of.h"
#include "battle/battle_manager.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/card_inspector.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/player_hand.h"
#include "cards/faces/power_to_display.h"
#include "cards/rules/active_ability.h"
#include "cards/settings/vars_device.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "menu/kit/placement.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "menu/widgets/widgets.h"
#include "opponents/ai_scripted.h"
#include "opponents/scripted_turns.h"

namespace sb {
namespace {

using enum TutorialPointerActions;

constexpr float kBesideAnchor = 3.1f;
constexpr float kDropHeight = -1.2f;  // Well over the line where a card counts as played.
// A card shown enlarged reaches higher: it is dragged up beyond its top, and the hand that hangs
// below its fingertip lies on the top of the card's picture there.
constexpr float kAboveTheShownCard = 0.35f;
constexpr float kBelowTheArch = 0.05f;
constexpr float kStepTowardsTheArt = 0.05f;
// The end-turn dial is pressed on its rim, below its words, which the hand would hide.
constexpr Vec2 kBelowTheCaption = geometry::kClock + Vec2(0, -0.5f);

// A bubble's tail reaches this far beyond its side, with a little room to spare.
constexpr float kTailReach = 0.5f;
// What a bubble keeps free at the foot of the screen.
constexpr float kBelowTheScreen = 0.1f;
// Half the height of a bubble's tail, about the middle of its side.
constexpr float kTailHalfHeight = 0.3f;

// Moves a bubble outwards, away from what it points at, until neither it nor its tail lies over any
// of what is in the way. Each thing is passed at most once, so the bubble ends beyond them all.
Vec2 SlidClear(Vec2 position, float outwards, Vec2 bubbleSize, std::span<const Rect> inTheWay) {
  constexpr float kClearance = 0.01f;
  const Vec2 reach = bubbleSize + Vec2(kTailReach, 0);
  std::vector<bool> passed(inTheWay.size());
  for (bool moved = true; moved;) {
    moved = false;
    const Rect drawn{position - Vec2(outwards * kTailReach / 2, 0), reach};
    for (std::size_t i = 0; i < inTheWay.size(); ++i) {
      if (passed[i] || !drawn.Overlaps(inTheWay[i])) continue;
      const float farSide = outwards > 0 ? inTheWay[i].Max().x : inTheWay[i].Min().x;
      position.x = farSide + outwards * (kTailReach + bubbleSize.x / 2 + kClearance);
      passed[i] = moved = true;
      break;
    }
  }
  return position;
}

Vec2 ArtOf(const CardScript* card) { return card ? card->cardImage->WorldPosition() : Vec2(0); }

Vec2 SkillPanelPoint(const BattleManager& manager) {
  return manager.activeSkillDesc->startPos - Vec2(1.5f, 0);
}

// Only the top of a card in the hand is in sight, unless it is being shown.
float HeightInHand(const CardScript& card, const Node* whileShown) {
  const bool shown = card.cardState == CardStateOptions::inHandShowing;
  return (shown ? whileShown : card.costText)->WorldPosition().y;
}

// The hand hangs below its fingertip, over what lies beneath the point. A unit on the field is
// pointed at near the top of its arch, so that its figures at the foot of the arch stay in sight.
// The point stays where a press, and a finger that aims above itself, reaches the unit.
Vec2 PointOn(const BattleManager& manager, const CardScript* card) {
  const Vec2 art = ArtOf(card);
  if (!card || !card->minionFrame->IsActiveInTree()) return art;
  const Vec2 aim(0, manager.DeviceVariables().targetYOffset);
  const auto reaches = [&](Vec2 point) {
    return Collider::TopmostAt(point) == card->cardCollider &&
           Collider::TopmostAt(point + aim) == card->cardCollider;
  };
  Vec2 point(art.x, card->minionFrame->WorldArea().Max().y - kBelowTheArch);
  while (point.y > art.y && !reaches(point)) point.y -= kStepTowardsTheArt;
  return point;
}

Corners CornersOf(const Node& node, Vec2 size) {
  const Transform world = node.WorldTransform();
  const Vec2 half = size / 2.0f;
  return {world.Apply(-half), world.Apply(Vec2(half.x, -half.y)), world.Apply(half),
          world.Apply(Vec2(-half.x, half.y))};
}

// What is read on a card: its name, its text, its cost and its figures.
std::vector<Corners> ReadOn(const CardScript& card) {
  std::vector<Corners> read;
  for (const Text* words : {card.nameText, card.descText})
    if (words->IsActiveInTree() && !words->GetText().empty())
      read.push_back(CornersOf(*words, words->Measure()));
  for (const Sprite* badge : {card.manaIcon, card.attackFrame, card.healthFrame})
    if (badge->IsActiveInTree()) read.push_back(CornersOf(*badge, badge->Size()));
  return read;
}

// How far a point lies from a box; none inside it.
float DistanceTo(const Corners& box, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  int turnsLeft = 0, turnsRight = 0;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Vec2 from = box[i], edge = box[(i + 1) % box.size()] - from;
    const float along = std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, from + edge * along));
    const float cross = edge.x * (point - from).y - edge.y * (point - from).x;
    (cross >= 0 ? turnsLeft : turnsRight) += 1;
  }
  return turnsLeft == 4 || turnsRight == 4 ? 0 : nearest;
}

struct Grip {
  Vec2 point;
  float tapScale = 1;
};

// Where a press on a picture, or on a panel, sets the hand: as near the point wanted as it can, and
// where the hand, which hangs below its fingertip, leaves what is read there in sight, its words
// and its cost, and the costs of the cards of the hand too where it can. The ring that each press
// sets off keeps off its cost as well, drawn smaller where there is too little room for it. The
// point is one that a press reaches.
struct PressSearch {
  const TutorialPointer& pointer;
  PointerRelativePos facing;
  const Node& within;  // Searched over its area, as it is drawn.
  Vec2 size;
  Vec2 wanted;
  std::vector<Corners> read;  // Its own words and figures, its cost among them.
  std::vector<Corners> ownCost;
  std::vector<Corners> costs;  // Of the cards of the hand.
  std::function<bool(Vec2)> reaches;
};

Grip SearchPress(const PressSearch& search) {
  constexpr float kStep = 0.05f;
  const TutorialPointer& pointer = search.pointer;
  const Transform world = search.within.WorldTransform();
  const Vec2 half = search.size / 2.0f;
  std::vector<Vec2> points;
  for (float x = -half.x; x <= half.x; x += kStep)
    for (float y = -half.y; y <= half.y; y += kStep) points.push_back(world.Apply({x, y}));
  std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, search.wanted); });

  const auto clearOf = [&](Vec2 point, const std::vector<Corners>& inSight) {
    return std::ranges::none_of(pointer.ShapeAt(point, search.facing), [&](const Corners& part) {
      return std::ranges::any_of(inSight, [&](const Corners& read) { return Overlap(part, read); });
    });
  };
  const float reach = pointer.TapReach();
  const auto roomFor = [&](Vec2 point, const std::vector<Corners>& inSight) {
    float room = std::numeric_limits<float>::max();
    for (const Corners& read : inSight) room = std::min(room, DistanceTo(read, point));
    return room;
  };
  const auto ringClearOf = [&](Vec2 point, const std::vector<Corners>& inSight) {
    return roomFor(point, inSight) >= reach;
  };
  const Rect view = Screen::View();
  const auto inView = [&](Vec2 point) {
    return std::ranges::all_of(pointer.ShapeAt(point, search.facing), [&](const Corners& part) {
      return std::ranges::all_of(part, [&](Vec2 corner) { return view.Contains(corner); });
    });
  };
  bool keepInView = true;
  const auto first = [&](const auto& fits) -> std::optional<Vec2> {
    const auto found = std::ranges::find_if(points, [&](Vec2 point) {
      return (!keepInView || inView(point)) && fits(point) && search.reaches(point);
    });
    if (found == points.end()) return std::nullopt;
    return *found;
  };
  const auto grip = [&](Vec2 point) {
    return Grip{point, reach > 0 ? std::min(1.0f, roomFor(point, search.ownCost) / reach) : 1};
  };
  const auto& [own, ownCost, costs] = std::tie(search.read, search.ownCost, search.costs);
  const std::initializer_list<std::function<bool(Vec2)>> bestFirst{
      [&](Vec2 p) {
        return ringClearOf(p, ownCost) && ringClearOf(p, costs) && clearOf(p, own) &&
               clearOf(p, costs);
      },
      [&](Vec2 p) { return ringClearOf(p, ownCost) && clearOf(p, own) && clearOf(p, costs); },
      [&](Vec2 p) { return ringClearOf(p, ownCost) && clearOf(p, own); },
      [&](Vec2 p) { return clearOf(p, own) && clearOf(p, costs); },
      [&](Vec2 p) { return clearOf(p, own); }};
  // The whole hand on the screen first, where it leaves what is read in sight; then anywhere.
  for (const bool inSight : {true, false}) {
    keepInView = inSight;
    for (const auto& fits : bestFirst)
      if (const auto point = first(fits)) return grip(*point);
  }
  // Covered all but an edge: it must still be reached.
  if (const auto point = first([](Vec2) { return true; })) return grip(*point);
  return grip(search.wanted);
}

std::vector<Corners> CostsInHand(const BattleManager& manager, const CardScript* besides) {
  std::vector<Corners> costs;
  for (const CardScript* other : manager.GetCardsInHandList(true, true, true, true, false))
    if (other != besides && other->manaIcon->IsActiveInTree())
      costs.push_back(CornersOf(*other->manaIcon, other->manaIcon->Size()));
  return costs;
}

// Where a card of the hand is pressed, as it is drawn now, small in the fan or shown enlarged: on
// its art, so that the hand lies on the picture or beside the card.
Grip GripInHand(const BattleManager& manager, const CardScript& card) {
  const TutorialPointer& pointer = *manager.tutorial->tutorialPointer;
  constexpr auto kFacing = PointerRelativePos::right;
  std::vector<Corners> ownCost;
  if (card.manaIcon->IsActiveInTree())
    ownCost.push_back(CornersOf(*card.manaIcon, card.manaIcon->Size()));

  // The hand's middle over the middle of the art.
  Vec2 middleOfHand(0);
  for (const Corners& part : pointer.ShapeAt(Vec2(0), kFacing))
    for (const Vec2 corner : part) middleOfHand += corner / 16.0f;
  const Sprite& art = *card.cardImage;
  return SearchPress(
      {.pointer = pointer,
       .facing = kFacing,
       .within = art,
       .size = art.Size(),
       .wanted = art.WorldPosition() - middleOfHand,
       .read = ReadOn(card),
       .ownCost = ownCost,
       .costs = CostsInHand(manager, &card),
       .reaches = [&](Vec2 point) { return Collider::TopmostAt(point) == card.cardCollider; }});
}

// Where the ability's panel is pressed: on its picture, as near the usual point as leaves its cost,
// its name and its text in sight, and the costs of the hand's cards where it can. The panel may
// still be sliding in, so the point is found where it will stand once open.
Grip GripOnPanel(const BattleManager& manager) {
  ActiveSkillDisplay& display = *manager.activeSkillDesc;
  const PowerToDisplay& panel = *display.panel;
  Node& slides = *display.node;
  const Vec2 now = slides.WorldPosition();
  slides.SetWorldPosition(display.startPos);
  std::vector<Corners> read, ownCost;
  for (const Text* words : {panel.nameText, panel.descText})
    if (!words->GetText().empty()) read.push_back(CornersOf(*words, words->Measure()));
  ownCost.push_back(CornersOf(*panel.manaIcon, panel.manaIcon->Size()));
  read.push_back(ownCost.back());
  const auto* collider = slides.Get<Collider>();
  const Grip grip =
      SearchPress({.pointer = *manager.tutorial->tutorialPointer,
                   .facing = PointerRelativePos::left,
                   .within = *panel.powerImage,
                   .size = panel.powerImage->Size(),
                   .wanted = SkillPanelPoint(manager),
                   .read = read,
                   .ownCost = ownCost,
                   .costs = CostsInHand(manager, nullptr),
                   .reaches = [&](Vec2 point) { return Collider::TopmostAt(point) == collider; }});
  slides.SetWorldPosition(now);
  return grip;
}

Vec2 DropPoint(const CardScript& card, Vec2 from) {
  if (card.cardState != CardStateOptions::inHandShowing) return {from.x, kDropHeight};
  return {from.x, std::max(kDropHeight, card.AreaShownInHand().Max().y + kAboveTheShownCard)};
}

Grip GripOf(const BattleManager& manager, const CardScript& card) {
  if (!card.IsInHand()) return {PointOn(manager, &card)};
  return GripInHand(manager, card);
}

Vec2 HandAnchor(const BattleManager& manager, bool isPlayer, const RawCardScript* named) {
  const CardScript* card = AiScripted::GetChosenCard(
      manager.GetCardsInHandList(true, true, true, isPlayer, !isPlayer), named);
  if (!card) return manager.GetPlayerHand(isPlayer)->node->WorldPosition();
  const Vec2 frame = card->cardFrame->WorldPosition();
  return isPlayer ? Vec2(frame.x, HeightInHand(*card, card->descText)) : frame;
}

Vec2 Anchor(const BattleManager& manager, PositionReference reference, const RawCardScript* named) {
  using enum PositionReference;
  switch (reference) {
    case EnemyWarlord: return manager.GetHeroPos(false);
    case PlayerWarlord: return manager.GetHeroPos(true);
    case EnemyMinion:
      return ArtOf(AiScripted::GetChosenCard(manager.GetEnemyMinionsInPlay(), named));
    case PlayerMinion:
      return ArtOf(AiScripted::GetChosenCard(manager.GetPlayerMinionsInPlay(), named));
    case EnemyCardInHand: return HandAnchor(manager, false, named);
    case PlayerCardInHand: return HandAnchor(manager, true, named);
    case EnemyMana: return geometry::kEnemyMana;
    case PlayerMana: return geometry::kPlayerMana;
    case EndTurn: return geometry::kClock;
    case ActiveAbility: return SkillPanelPoint(manager);
    case ChatButton: return manager.hud->chatButton->node->WorldPosition() + Vec2(-0.7f, 0.5f);
    case Cemetery: return manager.cemeteryManager->node->WorldPosition() - Vec2(0.5f, 0);
    default: return {0, 0};
  }
}

// The panel may have been closed since the unit was tapped, and then nothing would be pointed at.
void PointAtAbility(BattleManager& manager, CardScript* unit, const CardScript* target) {
  if (manager.activeSkillDesc->IsShowing(unit)) {
    manager.activeSkillDesc->SetupActiveSkill(unit);  // Lights it, now that it may be used.
  } else {
    manager.inspector->DisplayActiveAbility(unit);
  }
  const Grip grip = GripOnPanel(manager);
  manager.tutorial->tutorialPointer->StartPointer(
      AiScripted::AimsAbility(*unit, target) ? clickAndDrag : clickInPosition, grip.point,
      PointOn(manager, target), PointerRelativePos::left, grip.tapScale);
}

}  // namespace

bool AiScripted::AimsAbility(const CardScript& unit, const CardScript* target) {
  const ActiveAbility* ability = unit.GetActiveAbility();
  return ability && ability->targeted && target;
}

Vec2 AiScripted::GetTipPosition(const BattleManager& manager, PositionReference positionReference,
                                PositionRelation positionRelation,
                                const RawCardScript* referenceUnit) {
  Vec2 position = Anchor(manager, positionReference, referenceUnit);
  if (positionRelation == PositionRelation::RightOf) position.x += kBesideAnchor;
  if (positionRelation == PositionRelation::LeftOf) position.x -= kBesideAnchor;
  return position;
}

AiScripted::TipPlace AiScripted::GetTipPlace(const BattleManager& manager,
                                             PositionReference positionReference,
                                             PositionRelation positionRelation,
                                             const RawCardScript* referenceUnit, Vec2 bubbleSize) {
  using enum PositionRelation;
  const auto standing = [&](PositionRelation side) {
    return GetTipPosition(manager, positionReference, side, referenceUnit);
  };
  const TipPlace authored{standing(positionRelation), positionRelation};
  if (positionRelation == Exact) return authored;
  const float outwards = positionRelation == RightOf ? 1 : -1;
  const PositionRelation otherSide = positionRelation == LeftOf ? RightOf : LeftOf;
  const TipPlace other{standing(otherSide), otherSide};
  const auto offTheBars = [&](Vec2 position) {
    const Rect bubble{position, bubbleSize};
    return bubble.Min().x >= -geometry::kSideBarsFrom && bubble.Max().x <= geometry::kSideBarsFrom;
  };

  std::vector<Rect> units;
  for (const CardScript* unit : manager.GetAllCardsInPlay())
    if (unit->node->IsActiveInTree()) units.push_back(unit->DrawnArea());
  const auto overUnits = [&](Vec2 position) {
    return std::ranges::any_of(units, [&](const Rect& unit) {
      return unit.Overlaps({position, bubbleSize});
    });
  };

  if (positionReference == PositionReference::PlayerCardInHand) {
    // The card may be looked at first, and grows towards the words; and the hand fans out under
    // them, with what each card costs at its top corner.
    std::vector<Rect> inTheWay;
    const CardList hand = manager.GetCardsInHandList(true, true, true, true, false);
    const CardScript* named = AiScripted::GetChosenCard(hand, referenceUnit);
    if (named) inTheWay.push_back(named->AreaShownInHand());
    for (const CardScript* card : hand)
      if (card->manaIcon->IsActiveInTree()) inTheWay.push_back(card->manaIcon->WorldArea());
    // Slid past a neighbour of the fan, the bubble would lie over that card and point at it. At an
    // end of the fan it stands on the open side instead, where it points at no other card.
    const auto hasNeighbour = [&](float way) {
      return named && std::ranges::any_of(hand, [&](const CardScript* card) {
               return card != named &&
                      (card->AreaShownInHand().centre.x - named->AreaShownInHand().centre.x) * way >
                          0;
             });
    };
    const bool turned = hasNeighbour(outwards) && !hasNeighbour(-outwards) &&
                        offTheBars(SlidClear(other.position, -outwards, bubbleSize, inTheWay));
    const TipPlace& chosen = turned ? other : authored;
    Vec2 position = SlidClear(chosen.position, turned ? -outwards : outwards, bubbleSize, inTheWay);
    // Beside its own card, the tail meets the card's edge below the cost, which stands out at the
    // top corner that faces it.
    if (turned && named->manaIcon->IsActiveInTree()) {
      position.y =
          std::min(position.y, named->manaIcon->WorldArea().Min().y - kTailHalfHeight - 0.05f);
      position.y = std::max(position.y, kit::View().Min().y + kBelowTheScreen + bubbleSize.y / 2);
    }
    // Lower too, below the units that stand above the hand, as far as the screen has room.
    const Rect bubble{position, bubbleSize};
    float top = bubble.Max().y;
    for (const Rect& unit : units)
      if (unit.Overlaps(bubble)) top = std::min(top, unit.Min().y);
    const float lowest = kit::View().Min().y + kBelowTheScreen + bubbleSize.y;
    position.y -= bubble.Max().y - std::max(top, std::min(lowest, bubble.Max().y));
    return {position, chosen.side};
  }

  const bool onTheField =
      IsOneOf(positionReference, PositionReference::PlayerWarlord, PositionReference::EnemyWarlord,
              PositionReference::PlayerMinion, PositionReference::EnemyMinion);
  if (!onTheField) return authored;
  const auto isClear = [&](Vec2 position) { return offTheBars(position) && !overUnits(position); };
  if (isClear(authored.position)) return authored;
  if (isClear(other.position)) return other;

  // Where neither side is clear the bubble still stands right beside the unit, over a neighbour if
  // it must: moved on past that neighbour, its tail would point at the neighbour instead. The
  // end-turn dial and the mana matter more than a unit that the step does not name.
  return !offTheBars(authored.position) && offTheBars(other.position) ? other : authored;
}

void AiScripted::ShowPlayerActionAnim(BattleManager& manager, const ScriptedAction& playerAction) {
  if (playerAction.scriptedActionData.empty()) return;
  const ScriptedActionData& entry = playerAction.scriptedActionData.front();
  manager.tutorial->PointerPresses(nullptr, nullptr);

  if (entry.actionType == ScriptedActionType::EndTurn) {
    manager.clockManager->NoActionsLeft();
    return manager.tutorial->tutorialPointer->StartPointer(
        clickInPosition, kBelowTheCaption, kBelowTheCaption, PointerRelativePos::left);
  }
  if (entry.actionType == ScriptedActionType::PlayCard) manager.playerHand->LightPlayableHand();
  PointAtCard(manager, playerAction);
}

void AiScripted::PointAtCard(BattleManager& manager, const ScriptedAction& playerAction) {
  const ScriptedActionData& entry = playerAction.scriptedActionData.front();
  TutorialPointer& pointer = *manager.tutorial->tutorialPointer;
  CardScript* card = GetActingCard(manager, entry, true);
  if (!card) return;  // Any card will do, so there is none to point at.
  const CardScript* target = GetActingCard(manager, entry, false);
  const Grip grip = GripOf(manager, *card);
  const Vec2 from = grip.point;
  const auto show = [&](TutorialPointerActions gesture, Vec2 to) {
    pointer.StartPointer(gesture, from, to, PointerRelativePos::right, grip.tapScale);
    // The card may grow under the player's pointer, or move along the fan: the hand goes with it.
    if (card->IsInHand()) manager.tutorial->PointerPresses(card, &playerAction);
  };

  switch (entry.actionType) {
    case ScriptedActionType::PlayCard:
      return show(clickAndDrag, target ? PointOn(manager, target) : DropPoint(*card, from));
    case ScriptedActionType::Attack:
      // The hand hangs below its fingertip, to the side that it faces. Facing left it leaves the
      // health of the unit that it lands on in sight: what an attack is about.
      return pointer.StartPointer(clickAndDrag, from, PointOn(manager, target),
                                  PointerRelativePos::left);
    case ScriptedActionType::ActiveAbility: return PointAtAbility(manager, card, target);
    case ScriptedActionType::ClickCard: return show(clickAndHold, from);
    case ScriptedActionType::TapCard: return show(clickInPosition, from);
    default: return;
  }
}

}  // namespace sb
