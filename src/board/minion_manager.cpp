/*
 * Keeps the units of one side in two lists, where the index of a unit is also its slot, counted
 * outwards. Arriving units go through Seat, which picks the slot and lists the card before any
 * animation is awaited. RemoveMinion shortens a list and so shifts the units further out to new
 * slots, and ReassembleMinions then moves them there. The queries, board indices and turn
 * broadcasts all read these same two lists.
 */
#include "board/minion_manager.h"

#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

// On the centre line each side leans to its own right hand, which keeps the boards of two devices
// mirror images.
bool LeansRight(Vec2 pos, bool isPlayer) { return pos.x > 0 || (pos.x == 0 && isPlayer); }

// A bodyguard in stealth does not guard.
bool Guards(const CardScript* unit) { return unit->currentBodyguard() && !unit->stealth; }

}  // namespace

Routine MinionManager::PlayMinionFromHand(CardScript* card, Vec2 pos, float timeToMove) {
  // The card is listed before the wait below, so another unit arriving meanwhile is given a
  // different slot.
  card->node->MoveTo(PlaceOn(Seat(card, pos), card), timeToMove);
  co_await card->node->ScaleTo(manager->globalVars.unitSummonedSizeFactor, timeToMove);
}

Routine MinionManager::SummonMinion(CardScript* card, Vec2 pos, float timeToMove) {
  // The unit appears at its place at once, and only its size is animated.
  card->node->SetWorldPosition(PlaceOn(Seat(card, pos), card));
  co_await card->node->ScaleTo(InPlayScale(card), timeToMove).Ease(Ease::OutElastic);
}

Routine MinionManager::TakeOverMinion(CardScript* card, Vec2 pos, float timeToMove) {
  card->node->MoveTo(Seat(card, pos), timeToMove).Ease(Ease::InOutCubic);
  co_await card->node->ScaleTo(InPlayScale(card), timeToMove).Ease(Ease::InOutCubic);
}

Vec2 MinionManager::Seat(CardScript* card, Vec2 pos) {
  // The slot must be found before the card is listed, as the search reads the current counts. The
  // half follows from the slot and not from `pos`, because a full half sends the unit to the other
  // side. The board must have a free slot.
  const Vec2 slot = GetNextSlot(pos, card->isPlayer, 1);
  (LeansRight(slot, card->isPlayer) ? rightMinions : leftMinions).push_back(card);
  card->node->SetParent(node);
  return slot;
}

Vec2 MinionManager::PlaceOn(Vec2 slot, const CardScript* card) const {
  // Only the place on screen is shifted for a building; its slot stays the same.
  return card->cardType() == CardTypeOptions::building ? slot + Vec2(0, buildingsOffset) : slot;
}

float MinionManager::InPlayScale(const CardScript* card) const {
  return manager->globalVars.minionInPlayScale * manager->GetUnitSizeRatio(card->isPlayer);
}

Routine MinionManager::ReassembleMinions() {
  if (!AnyUnit(&CardScript::IsInPlay)) co_return;

  Tween lastMove;
  const auto moveHome = [&](CardScript* unit, Vec2 slot) {
    const Vec2 home = PlaceOn(slot, unit);
    lastMove = unit->node->MoveTo(home, manager->globalVars.minionReassembleTime);
    // The unit is told where it will come to rest, not where it is during the move.
    unit->UpdateMinionInPlayPosition(home);
  };
  for (int i = 0; i < GetLeftMinionCount(); ++i) moveHome(leftMinions[i], GetLeftSlotPos(i));
  for (int i = 0; i < GetRightMinionCount(); ++i) moveHome(rightMinions[i], GetRightSlotPos(i));
  // All the moves start together and last equally long, so waiting for the last one covers them
  // all.
  co_await lastMove;
}

// The new card takes over the list entry, and with it the slot and board index of the old one, so
// no other unit has to move.
void MinionManager::ReplaceUnit(CardScript* originalCard, CardScript* newCard) {
  newCard->node->SetParent(node);
  for (CardList* half : {&leftMinions, &rightMinions}) {
    if (const auto place = std::ranges::find(*half, originalCard); place != half->end()) {
      *place = newCard;
      return;
    }
  }
  Log::Error("{} cannot be replaced: it is not on this board", originalCard->cardName());
}

void MinionManager::RemoveMinion(CardScript* deadMinion) {
  // A unit stands in one half, and erasing it from the other does nothing. Those further out drop
  // one index at once, but stay where they are on screen until ReassembleMinions.
  std::erase(leftMinions, deadMinion);
  std::erase(rightMinions, deadMinion);
}

Vec2 MinionManager::GetNextSlot(Vec2 pos, bool isPlayer, int nextSlotRequired) const {
  if (!IsAvailableSlot(1)) {
    Log::Error("A slot was asked of a full board");
    return pos;
  }
  if (nextSlotRequired <= 1) return GetFirstFreeSlot(pos, isPlayer);

  const bool rightFirst = LeansRight(pos, isPlayer);
  Vec2 slot{};
  // Goes outwards column by column, the preferred side first. With one unit on the right, none on
  // the left and an arrival from the right, the first free slot is the innermost on the left, and
  // the second is the next one on the right.
  for (int column = 0; column < std::max(Count(leftSlotPos), Count(rightSlotPos)); ++column) {
    for (const bool right : {rightFirst, !rightFirst}) {
      const bool taken = column < Count(right ? rightMinions : leftMinions);
      if (taken || !HasIndex(right ? rightSlotPos : leftSlotPos, column)) continue;
      slot = right ? GetRightSlotPos(column) : GetLeftSlotPos(column);
      if (--nextSlotRequired == 0) return slot;
    }
  }
  // With fewer free slots than were asked for, the last one found is given.
  return slot;
}

Vec2 MinionManager::GetFirstFreeSlot(Vec2 pos, bool isPlayer) const {
  const int left = GetLeftMinionCount();
  const int right = GetRightMinionCount();
  // On the centre line the emptier half wins: with two on the left and one on the right, the unit
  // goes right. With equal halves, or away from the centre, LeansRight decides.
  bool goesRight = pos.x == 0 && left != right ? right < left : LeansRight(pos, isPlayer);
  // A full half overrides the choice. GetNextSlot has already made sure that the two are not both
  // full.
  if (left >= Count(leftSlotPos)) goesRight = true;
  if (right >= Count(rightSlotPos)) goesRight = false;
  return goesRight ? GetRightSlotPos(right) : GetLeftSlotPos(left);
}

Vec2 MinionManager::GetLeftSlotPos(int index) const {
  // The lift is added on each request and not stored in the slot. An index beyond the slots makes
  // `at` throw.
  return leftSlotPos.at(index) + Vec2(0, geometry::BoardLift(*manager));
}

Vec2 MinionManager::GetRightSlotPos(int index) const {
  return rightSlotPos.at(index) + Vec2(0, geometry::BoardLift(*manager));
}

bool MinionManager::IsAvailableSlot(int numberOfSlotsNeeded) const {
  return AvailableSlotsCount() >= numberOfSlotsNeeded;
}

int MinionManager::AvailableSlotsCount() const {
  return Count(leftSlotPos) + Count(rightSlotPos) - GetLeftMinionCount() - GetRightMinionCount();
}

// Gives a new list, each half running outwards, so callers may filter or sort it without touching
// the board.
CardList MinionManager::BothHalves(bool leftFirst) const {
  CardList units;
  units.reserve(leftMinions.size() + rightMinions.size());
  for (const bool left : {leftFirst, !leftFirst}) {
    const CardList& half = left ? leftMinions : rightMinions;
    units.insert(units.end(), half.begin(), half.end());
  }
  return units;
}

template <class Predicate>
bool MinionManager::AnyUnit(Predicate matches) const {
  // The algorithms invoke the predicate through std::invoke, which lets callers pass a member
  // function such as `&CardScript::IsInPlay` as well as a lambda.
  return std::ranges::any_of(leftMinions, matches) || std::ranges::any_of(rightMinions, matches);
}

CardList MinionManager::GetMinionList() const {
  CardList units = BothHalves();
  std::erase_if(units, [](const CardScript* unit) { return !unit->IsInPlay(); });
  // BothHalves lists by side, so the order of arrival has to be restored here.
  std::ranges::stable_sort(units, {}, &CardScript::orderInPlay);
  return units;
}

// The result is left unsorted: the left half outwards, then the right half outwards.
CardList MinionManager::GetUnitList(bool inclMinions, bool inclBuildings) const {
  CardList units = BothHalves();
  std::erase_if(units, [=](const CardScript* unit) {
    const bool wanted = (inclMinions && unit->cardType() == CardTypeOptions::minion) ||
                        (inclBuildings && unit->cardType() == CardTypeOptions::building);
    return !wanted || !unit->IsInPlay();
  });
  return units;
}

bool MinionManager::IsThereBlocker() const { return AnyUnit(&CardScript::IsBlocker); }

bool MinionManager::IsThereBodyguard() const { return AnyUnit(Guards); }

bool MinionManager::IsThereBodyguardForAttack(const CardScript* attacker) const {
  return AnyUnit([=](const CardScript* unit) {
    // A bodyguard for which SuffersFear holds with this attacker is not counted, so the answer can
    // differ from that of IsThereBodyguard.
    return Guards(unit) && !BattleManager::SuffersFear(attacker, unit);
  });
}

// The second unit on the left gives -2, and the first on the right gives 1. A card that is not
// listed gives 0, the same as the warlord, so a caller cannot tell the two apart.
int MinionManager::GetIndexOfCard(const CardScript* card) const {
  for (int i = 0; i < GetLeftMinionCount(); ++i) {
    if (leftMinions[i] == card) return -(i + 1);
  }
  for (int i = 0; i < GetRightMinionCount(); ++i) {
    if (rightMinions[i] == card) return i + 1;
  }
  return 0;
}

// The index may come from another device, so it is known to be in range before it is negated.
CardScript* MinionManager::GetCardInPos(int indexInPlay) const {
  // Undoes GetIndexOfCard: -2 becomes entry 1 of the left half. The warlord's 0 matches neither
  // line and ends in the error, since he is in neither list.
  if (indexInPlay < 0 && indexInPlay >= -GetLeftMinionCount()) return leftMinions[-indexInPlay - 1];
  if (indexInPlay > 0 && indexInPlay <= GetRightMinionCount()) return rightMinions[indexInPlay - 1];
  Log::Error("There is no unit {} on a board with {} on the left and {} on the right", indexInPlay,
             GetLeftMinionCount(), GetRightMinionCount());
  return nullptr;
}

// The other device sees both the turn and the halves the other way round, so the order is the same.
void MinionManager::BroadcastTurnStart(bool playerTurn) {
  // The loop runs over a copy, so a unit may join or leave the board during a call without
  // upsetting it. A unit removed meanwhile still gets its call.
  for (CardScript* unit : BothHalves(playerTurn)) unit->OnTurnStart(playerTurn);
}

void MinionManager::BroadcastTurnEnd(bool playerTurn) {
  for (CardScript* unit : BothHalves(playerTurn)) unit->OnTurnEnd(playerTurn);
}

void MinionManager::ActivateMinions(bool isPlayerTurn) {
  // These loops run over the lists themselves, so ActivateMinion must not add or remove units.
  for (CardScript* unit : leftMinions) unit->ActivateMinion(isPlayerTurn);
  for (CardScript* unit : rightMinions) unit->ActivateMinion(isPlayerTurn);
}

}  // namespace sb
