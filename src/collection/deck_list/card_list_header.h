// The head of the deck list: the deck's warlord and name, and its cards counted against a full
// deck.
#pragma once

#include "engine/asset_id.h"
#include "engine/scene/component.h"

namespace sb {

class CardDeck;
class Sprite;
class Text;

class CardListHeader : public Component {
 public:
  Sprite* bgLight = nullptr;
  Sprite* warlordImage = nullptr;
  Text* deckNameText = nullptr;
  Text* deckCardCountText = nullptr;
  TextStyle cardCountTextMatNormal, cardCountTextMatFull;
  float bumpSizeFactor = 1.35f;
  float bumpDuration = 0.12f;

  void SetDeckData(const CardDeck& deck);
  void HighlightCardCountText();
  // It flashes only for a complete deck.
  void ActivateDeckLight();

 private:
  bool isComplete = false;
};

}  // namespace sb
