// A card out of a pack. It arrives face down, and a press turns it over.
#pragma once

#include "cards/faces/basic_card_script.h"
#include "engine/asset_id.h"

namespace sb {

class NewCardsManager;

class NewCardBought : public BasicCardScript {
 public:
  Sprite* cardBackLight = nullptr;
  Sprite* cardTouchedLight = nullptr;  // While a card that cannot be turned over is held.

  // Positions are in the world.
  void InitialSetup(NewCardsManager* dealer, Vec2 startPos, Vec2 targetPos, float timeToMove);
  void RecallCard(Vec2 targetPos, float timeToMove);
  void SetVisibility(bool showBack);
  void SetCardBack(Picture back, Picture icon);
  // A card that has just been turned over settles to its normal size.
  void AlreadyMovedOn();
  bool IsClickable() const { return clickableFlag; }

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void OnPointerLeave() override { OnPointerRelease(); }

 private:
  Tween FlyTo(Vec2 position, float scale, float seconds);
  Routine TurnOver();

  NewCardsManager* manager = nullptr;
  bool clickableFlag = false;
  bool displayingBigFlag = false;
};

}  // namespace sb
