// The enlarged card of the album, with its keywords, its lore, and what it can be traded for.
#pragma once

#include "cards/faces/basic_card_script.h"
#include "engine/asset_id.h"

namespace sb {

class CardsMenuManager;
class ClickButtonNavigationSwitchable;
class TraitDefinitionDisplay;

class DisplayCard : public BasicCardScript {
 public:
  float unownedAlpha = 0.55f;
  TraitDefinitionDisplay* cardToDisplayAbilities = nullptr;
  Text* flavorText = nullptr;
  Text* ownedText = nullptr;
  Text* priceInfoText = nullptr;  // Why there are no buttons.
  Node* priceButtonsBox = nullptr;
  ClickButtonNavigationSwitchable* sellButton = nullptr;
  ClickButtonNavigationSwitchable* buyButton = nullptr;
  Text* sellPriceText = nullptr;
  Text* buyPriceText = nullptr;
  Effect buyMinionAnim, buySpellAnim, sellMinionAnim, sellSpellAnim;

  // Everything but the face, for the definition that has been set.
  void DisplayFlavorText(int ownedCopies, bool allowTrading);
  void PlayCardSellAnim();
  void PlayCardBuyAnim();

 private:
  void ShowOffers(int ownedCopies, bool allowTrading);
  void ShowOwnership(bool owned);
};

// Switched off. It fills the view at the manager's bigDisplayCardSize.
DisplayCard* BuildDisplayCard(Node* parent, CardsMenuManager* manager);

}  // namespace sb
