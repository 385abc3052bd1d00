// The cards that one side holds, its opening offer, and the effects that lie on the whole hand.
#pragma once

#include <vector>

#include "base/math.h"
#include "board/card_list.h"
#include "cards/model/hand_effect.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace sb {

class BattleManager;
class Text;

class PlayerHand : public Component {
 public:
  BattleManager* manager = nullptr;
  bool isPlayer = false;
  Node* handSizeLabel = nullptr;
  Text* cardsInHandText = nullptr;

  CardList currentHand;  // From the left; a move names a card by its index here.
  CardList currentMulligan;
  std::vector<HandEffectPtr> activeEffects;
  bool stopMulliganFlag = false;

  // A card that arrives in a full hand goes to the graveyard.
  Routine AddDrawnCardToHand(CardScript* card);
  Routine AddCardNotDrawnToHand(CardScript* card);
  Routine AddCardNotDrawnToHandAtIndex(CardScript* card, int indexInHand);
  // Only the second closes the gap.
  void RemoveCard(CardScript* card);
  void RemoveCardFromHand(CardScript* card);

  int NumCardsInHand() const { return static_cast<int>(currentHand.size()); }
  // -1 for a card that is not held.
  int GetIndexOfCard(const CardScript* card) const;
  CardScript* GetCardInPos(int indexInHand) const;

  bool IsDoingAnim() const;
  void HandCardReleased();
  void StartMovingHandCard(CardScript* card);
  void LightPlayableHand();
  void StopLightPlayableHand();
  void ShowEnemyHandSize();
  void StopShowingHandSize();
  bool IsShowingHandSize() const;
  void HideHand();

  Routine AddCardsToMulligan(int numCards);
  std::vector<bool> GetMulliganCardsToDiscard() const;
  void SetMulliganCardsToDiscard(const std::vector<bool>& cardsToDiscard);
  Routine FinishMulligan();
  Routine CompleteMulliganPhase();

  void AddHandEffect(HandEffectPtr handEffect);
  void CardPlayedWithEffects(const std::vector<CardEffectPtr>& effects);
  void UpdateCardEffects(bool endOfTurn);
  void RemoveFromGameCard(const CardScript* removedCard) { RemoveEffectsFromCard(removedCard); }
  void RemoveEffectsFromCard(const CardScript* cardRemoved);
  bool CanDrawTurnStartCard(bool removeEffectAfter);

 private:
  void OnFrame() override;
  bool IsFull() const;
  void SetupCardInHand(CardScript* card);
  Routine BurnCard(CardScript* card);

  RoutineHandle StartLayout();
  Routine DisplayHand();
  Routine DisplayHandMinusCard(CardScript* cardToExclude);
  void PositionCardInHand(CardScript* card, int cardIndex, int cardsInHand);
  Vec2 FanPosition(int cardIndex, int cardsInHand) const;
  // Where a card of the fan comes to rest: its place, its turn and its size.
  Transform RestPlace(int cardIndex, int cardsInHand, Vec2 at) const;
  float EndLift(int cardIndex, int cardsInHand) const;
  float DrawTime() const;

  void SetupCardInMulligan(CardScript* card);
  Routine DealToOffer(CardScript* card, int slot, int offerSize, float seconds);
  Routine ReturnToDeck(CardScript* card);

  void CheckEffectsOnNewCard(CardScript* card);
  bool HasExpired(const HandEffect& effect, bool endOfTurn) const;
  void SpendUseAt(int index);
  void RemoveHandEffectAt(int index);

  RoutineHandle lastCardDealt;
};

PlayerHand* BuildPlayerHand(Node* parent, BattleManager* manager, bool isPlayer);

}  // namespace sb
