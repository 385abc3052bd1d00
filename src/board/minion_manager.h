// The minions and buildings of one side, packed outwards from its warlord in two halves.
#pragma once

#include "base/math.h"
#include "board/card_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;

class MinionManager : public Component {
 public:
  BattleManager* manager = nullptr;
  // From the warlord outwards, at 16:9.
  std::vector<Vec2> leftSlotPos;
  std::vector<Vec2> rightSlotPos;
  float buildingsOffset = 0;

  CardList leftMinions;  // By slot. A dying unit is listed until it is removed.
  CardList rightMinions;

  Routine PlayMinionFromHand(CardScript* card, Vec2 pos, float timeToMove);
  Routine SummonMinion(CardScript* card, Vec2 pos, float timeToMove);
  Routine TakeOverMinion(CardScript* card, Vec2 pos, float timeToMove);
  Routine ReassembleMinions();
  void ReplaceUnit(CardScript* originalCard, CardScript* newCard);
  void RemoveMinion(CardScript* deadMinion);

  // The first, second or third free slot for a unit that arrives at `pos`.
  Vec2 GetNextSlot(Vec2 pos, bool isPlayer, int nextSlotRequired) const;
  Vec2 GetLeftSlotPos(int index) const;
  Vec2 GetRightSlotPos(int index) const;
  int GetLeftMinionCount() const { return Count(leftMinions); }
  int GetRightMinionCount() const { return Count(rightMinions); }
  bool IsAvailableSlot(int numberOfSlotsNeeded) const;
  int AvailableSlotsCount() const;

  // Those in play, in order of arrival.
  CardList GetMinionList() const;
  CardList GetUnitList(bool inclMinions, bool inclBuildings) const;
  bool IsThereBlocker() const;
  bool IsThereBodyguard() const;
  bool IsThereBodyguardForAttack(const CardScript* attacker) const;

  // A board index counts from -1 to the left and from 1 to the right; 0 is the warlord.
  int GetIndexOfCard(const CardScript* card) const;
  CardScript* GetCardInPos(int indexInPlay) const;

  void BroadcastTurnStart(bool playerTurn);
  void BroadcastTurnEnd(bool playerTurn);
  void ActivateMinions(bool isPlayerTurn);

 private:
  // Lists the card in the half that it joins, and gives its place there.
  Vec2 Seat(CardScript* card, Vec2 pos);
  Vec2 PlaceOn(Vec2 slot, const CardScript* card) const;
  Vec2 GetFirstFreeSlot(Vec2 pos, bool isPlayer) const;
  float InPlayScale(const CardScript* card) const;
  CardList BothHalves(bool leftFirst = true) const;
  template <class Predicate>
  bool AnyUnit(Predicate matches) const;
};

MinionManager* BuildMinionBoard(Node* parent, BattleManager* manager, bool isPlayer);

}  // namespace sb
