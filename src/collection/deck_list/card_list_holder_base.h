// All that a row of a deck's card list knows of the list that holds it.
#pragma once

namespace sb {

class CardListItemScript;
class RawCardScript;

class CardListHolderBase {
 public:
  virtual void ClickedListItem() = 0;
  // True when a drag out of the list starts now.
  virtual bool DraggingListItem(CardListItemScript* row) = 0;
  // Without a drag. True when the card was removed.
  virtual bool RemoveListItem(CardListItemScript* row) = 0;
  // The card enlarged beside the list, at about that height of the world.
  virtual void DisplayCard(const RawCardScript* card, bool display, float yPos) = 0;
  virtual void canRemoveCard() = 0;
  virtual void EnableListScroll(bool enableScroll) = 0;

 protected:
  ~CardListHolderBase() = default;
};

}  // namespace sb
