// One card of a deck with its cost and copies: a row of a list, or a tile of the full-deck view.
// A long press shows the card, and a sideways drag offers it to the list for removal.
#pragma once

#include <string>
#include <vector>

#include "collection/deck_list/card_list_item_data.h"
#include "engine/scene/node.h"

namespace sb {

class CardListHolderBase;
class Collider;
class ScrollView;
class Sprite;
class Text;
struct CardSprites;

class CardListItemScript : public Component {
 public:
  Text* cardNameText = nullptr;
  // A name stands on one line, in the same size as the others, and may run on over the art. Only a
  // name too long for all of that room is set smaller, and then as large as it fits: short of the
  // count of copies where that shows, else of the row's end.
  float nameWidthWithCopies = 0;
  float nameWidthAlone = 0;
  Text* manaCostText = nullptr;
  Text* multipleCopiesText = nullptr;
  Sprite* bg = nullptr;
  Sprite* cardIcon = nullptr;
  Sprite* manaIcon = nullptr;
  Sprite* multipleCopiesBg = nullptr;
  Sprite* bgLight = nullptr;
  Collider* itemCollider = nullptr;
  CardListHolderBase* cardListHolder = nullptr;  // Without one it ignores the pointer.

  const RawCardScript* rawCard = nullptr;
  int numberOfCopies = 0;
  bool beingDraggedFlag = false;

  void SetupCard(const RawCardScript* card, int copies, bool secondArmy,
                 const CardSprites& cardSprites);
  void UpdateDisplayData(const RawCardScript* card, int copies, bool secondArmy,
                         const CardSprites& cardSprites);
  void HighlightItem();
  void CancelAnims();
  void SetItemAlpha(float alpha, Color color);
  void BeingDeleted(Color color);
  // It takes the pointer no more.
  void ShowBeingRemoved(float seconds);

  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override { EndPress(); }
  void OnPointerLeave() override { EndPress(); }

 private:
  void OnDisabled() override { EndPress(); }
  void WatchLongPress(float clickedHeight);
  void EndPress();

  bool clickedFlag = false;
  bool displayingCardFlag = false;
};

inline constexpr float kCardRowWidth = 3.2f;
inline constexpr float kCardRowSeparation = 0.65f;

CardListItemScript* BuildCardListItem(Node* parent, std::string name, float width = kCardRowWidth);

// Replaces the rows of a list at least 3.5 wide. Each is named by its card's id.
std::vector<CardListItemScript*> FillCardList(ScrollView* list,
                                              const std::vector<CardListItemData>& entries,
                                              CardListHolderBase* holder);

}  // namespace sb
