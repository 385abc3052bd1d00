/*
 * Builds the reveal of a pack: a manager on its own group, and one face-down card slot for each
 * card a pack holds. Slots and target positions are added in the same loop, because the manager
 * pairs them by index when it deals.
 */
#include "cards/content/game_content.h"
#include "collection/reveal/new_card_bought.h"
#include "collection/reveal/new_cards_manager.h"
#include "menu/kit/kit.h"
#include "protocol/records/card_rules.h"

namespace sb {
namespace {

NewCardBought* AddSlot(Node* parent, int index) {
  auto* card = AddCardFace<NewCardBought>(parent, "NewCard" + std::to_string(index));
  // Above the rarity effects, and each card whole above the one before.
  card->node->SetOrder(30 * (index + 1));
  card->node->Add<Collider>(kCardSize);
  card->AddNewLabel();
  card->cardBackLight = card->node->AddChild<Sprite>("BackLight", Picture("card/light_plain"));
  card->cardBackLight->SetTint(theme::kGold);
  // The light swings between its starting alpha and 0.35 for as long as the card exists, 0.8
  // seconds each way.
  card->cardBackLight->FadeTo(0.35f, 0.8f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
  card->cardTouchedLight =
      card->node->AddChild<Sprite>("TouchedLight", Picture("card/light_plain"));
  return card;
}

}  // namespace

NewCardsManager* BuildNewCardsManager(Node* parent, ShopManager* shop) {
  BuildScope scope;
  auto* reveal = kit::AddGroup(parent, "NewCards")->Add<NewCardsManager>();
  reveal->node->SetObjectLayer(kAboveShadeLayer);
  reveal->node->SetScale(1.12f);
  reveal->manager = shop;
  reveal->globalVars = &GameContent::Get().globalVars;
  reveal->startReference = kit::Bottom(0, -1);
  reveal->cardBack = Picture("card/back");
  reveal->timeToDraw = 0.6f;
  reveal->rareAnim = Effect("shop/reveal_rare");
  reveal->epicAnim = Effect("shop/reveal_legendary");
  reveal->legendAnim = Effect("shop/reveal_mythic");
  for (int i = 0; i < kCardsInPack; ++i) {
    const float x = kit::Spread(i, kCardsInPack, 3.36f);
    // The row bends into a shallow arch: a card at x = 0 lies at 0.7, and one at x = 3.36 at about
    // 0.52. These are world positions, so the group's scale of 1.12 does not widen the row.
    reveal->targetPos.emplace_back(x, 0.7f - 0.016f * x * x);
    reveal->newCardSlots.push_back(AddSlot(reveal->node, i));
  }
  return reveal;
}

}  // namespace sb
