// A card face that also tells how many copies are owned and how many are in the deck: a slot of the
// album, and the plain card of other screens.
#pragma once

#include "cards/faces/basic_card_script.h"
#include "engine/asset_id.h"

namespace sb {

class CardsMenuManager;

class AlbumCard : public BasicCardScript {
 public:
  CardsMenuManager* manager = nullptr;  // Without one it ignores the pointer.
  Sprite* multiCopies = nullptr;
  Sprite* inDeckPlaque = nullptr;
  Text* inDeckText = nullptr;
  bool beingDraggedFlag = false;
  bool cardOwned = false;
  int numCopies = 0;

  // After the definition has been set.
  void SetCardCopies(int copies);
  void SetCardInDeck(int numInDeck, TextStyle fontMat);
  void SetCardTransparency(float newAlpha) { node->SetAlpha(newAlpha); }

  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerReleaseOver() override;
  void OnPointerLeave() override;
};

// kCardSize large, with a label for new cards and without a collider.
AlbumCard* BuildAlbumCard(Node* parent, std::string name, Vec2 at = {}, float scale = 1);

}  // namespace sb
