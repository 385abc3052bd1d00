// Deals the cards of an opened pack face down, counts them as they are turned over, and gathers
// them up again.
#pragma once

#include <vector>

#include "engine/asset_id.h"
#include "engine/scene/node.h"
#include "protocol/records/card_army.h"

namespace sb {

class NewCardBought;
class RawCardScript;
class ShopManager;
struct VarsGlobal;

class NewCardsManager : public Component {
 public:
  ShopManager* manager = nullptr;
  const VarsGlobal* globalVars = nullptr;
  std::vector<NewCardBought*> newCardSlots;
  std::vector<Vec2> targetPos;  // One for each slot, in the world.
  Vec2 startReference{};        // Where recalled cards go.
  Picture cardBack;
  float timeToDraw = 0;
  Effect rareAnim, epicAnim, legendAnim;

  // Ends when every card is face up. Of too many cards it deals the rarest, and of too few none.
  Routine DisplayNewCards(std::vector<const RawCardScript*> newCards, Vec2 startPos, CardArmy army);
  // Whether there was a card left to turn over.
  bool AutoRevealCards();
  void RecallNewCards();
  void HideNewCards();

  void RevealedOneCard() { ++cardsRevealed; }
  void PlayRarityAnim(Vec2 position, int rarity);

 private:
  void Deal(int slot, const RawCardScript* card, Vec2 startPos, CardArmy army);
  void KillRarityAnims();

  std::vector<Ref<Node>> activeAnims;
  int cardsRevealed = 0;
};

NewCardsManager* BuildNewCardsManager(Node* parent, ShopManager* shop);

}  // namespace sb
