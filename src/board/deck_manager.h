// The pile of a deck, which tells its size while it is pressed. The cards lie under its node.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class BattleManager;
class Text;

class DeckManager : public Component {
 public:
  BattleManager* manager = nullptr;
  Node* deckSizeLabel = nullptr;
  Text* deckSizeText = nullptr;
  bool isPlayer = false;

  void DisplayDeckSize(int cardsLeft);
  void StopDisplayDeckSize();

  void OnPointerPress() override;
};

DeckManager* BuildDeckPile(Node* parent, BattleManager* manager, bool isPlayer);

}  // namespace sb
