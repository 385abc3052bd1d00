// The graveyard that both sides share, and the log of the latest moves.
#pragma once

#include <deque>
#include <vector>

#include "base/enums.h"
#include "board/card_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;
class CemeteryGroup;
class RawCardScript;
class Shade;
class Sprite;

enum class CemeteryActionType { undefined = 0, attack = 5, playCard = 10, cardAbility = 15 };
BOOST_DESCRIBE_ENUM(CemeteryActionType, undefined, attack, playCard, cardAbility)

// One entry of the log. An ability is an index into the card's active abilities.
struct CemeteryAction {
  CemeteryActionType actionType = CemeteryActionType::undefined;
  const RawCardScript* actingCard = nullptr;
  bool actingCardIsPlayer = false;
  int actingCardAbility = 0;
  const RawCardScript* targetCard1 = nullptr;
  bool targetCard1IsPlayer = false;
  int targetCard1CardDamage = 0;
  int targetCard1Ability = 0;
  const RawCardScript* targetCard2 = nullptr;
  bool targetCard2IsPlayer = false;
  int targetCard2CardDamage = 0;
  int targetCard2Ability = 0;
};

// The small picture of one entry in the log's column.
struct CemeterySlider {
  Node* node = nullptr;
  Sprite* cemeteryCardImage = nullptr;
  Sprite* cemeterySliderFrame = nullptr;
  float homeY = 0;
};

class CemeteryManager : public Component {
 public:
  BattleManager* manager = nullptr;
  CardList cemeteryCardList;  // In order of arrival.

  std::deque<CemeteryAction> newCemeteryActionList;  // Oldest first; one for each slider at most.
  std::vector<CemeterySlider> cemeteryCardImages;    // From the top, which shows the newest.
  float moveTime = 0.25f;

  // The pressed entry enlarged, between the one after it and the one before.
  Shade* cemeteryShade = nullptr;
  Node* cemeteryGroup = nullptr;
  CemeteryGroup* centralCemetery = nullptr;
  CemeteryGroup* upperCemetery = nullptr;
  CemeteryGroup* lowerCemetery = nullptr;

  Handlers GetHandlers() override;

  void AddCardToCemetery(CardScript* card);
  void RemoveFromCemeteryList(CardScript* card);
  int GetCemeterySize() const { return static_cast<int>(cemeteryCardList.size()); }

  void AddNewActionToCemetery(const CemeteryAction& newAction);
  // Shows the entry for as long as the pointer is held.
  void ClickCemeterySlider(int sliderIndex);
  // Before a popup covers the log, so that the entry does not wait behind it for a release.
  void PutAwayHeldEntry();

 private:
  const CemeteryAction* EntryOn(int sliderIndex) const;
  void FillSlider(const CemeterySlider& slider, const CemeteryAction& action);
  Routine SlideIn();
  Routine DisplayWhileHeld(int sliderIndex);
  void ReleaseCemeterySlider(int sliderIndex);

  RoutineHandle holding;
  int heldSlider = -1;
};

// The log's column goes on the bar, and the enlarged entries under `parent`.
CemeteryManager* BuildCemetery(Node* parent, Node* sideBar, BattleManager* manager);

}  // namespace sb
