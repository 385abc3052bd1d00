/*
 * Fills in everything on the enlarged card apart from its face, and plays the effects of a trade
 * over it. The definition must be set first, because the texts, the prices and the tints are all
 * read from rawCardData. DisplayFlavorText is the way in: it passes the number of owned copies to
 * ShowOffers, which picks between the trade buttons and a reason for their absence, and to
 * ShowOwnership, which picks the tints. After a trade it has to run again, since nothing here
 * watches the collection.
 */
#include "collection/album/display_card.h"

#include <fmt/format.h>

#include "board/displays/trait_definition_display.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/widgets/click_navigation.h"

namespace sb {
namespace {

// Rarity 0 is tested before the pack, so such a card gets the promo text whatever pack it is from.
const char* NoTradeTerm(const RawCardScript& card) {
  if (card.cardRarity == 0) return "MenuDeck/HUD/CantTradePromo";
  switch (card.expansionPack) {
    case CardExpansionType::Default: return "MenuDeck/HUD/CantBeSoldMsg";
    case CardExpansionType::ZevevAdi: return "MenuDeck/HUD/CantTradeZevevadi";
    case CardExpansionType::Verur1: return "MenuDeck/HUD/CantTradeVerur1";
    case CardExpansionType::Verur2: return "MenuDeck/HUD/CantTradeVerur2";
    case CardExpansionType::Verur3: return "MenuDeck/HUD/CantTradeVerur3";
    case CardExpansionType::Verur4: return "MenuDeck/HUD/CantTradeVerur4";
    default: return "MenuDeck/HUD/CantTradeExpansion";
  }
}

// The effect is hung beside the card, under the same parent, so it does not take on the card's own
// scale. When no particles are spawned, nothing happens.
void PlayOver(Node* card, Effect effect) {
  constexpr int kAboveTheFace = 30;
  if (Particles* particles = SpawnEffect(effect, card->WorldPosition(), card->Parent())) {
    particles->SetOrder(kAboveTheFace);
  }
}

void Enable(ClickButtonNavigationSwitchable* button, bool enabled) {
  button->SetPressedState(false);
  button->SetInactiveState(!enabled);
}

}  // namespace

void DisplayCard::DisplayFlavorText(int ownedCopies, bool allowTrading) {
  flavorText->SetText(rawCardData->GetLocalizedFlavourText());
  ownedText->SetText(fmt::format("{} {}", Translate("MenuDeck/HUD/OwnedLabel"), ownedCopies));
  ShowOffers(ownedCopies, allowTrading);
  ShowOwnership(ownedCopies > 0);
  cardToDisplayAbilities->DisplayRawCardAbilities(rawCardData);
}

// The copies that a deck can hold may be bought, and only those beyond them sold.
void DisplayCard::ShowOffers(int ownedCopies, bool allowTrading) {
  const RawCardScript& card = *rawCardData;
  const bool hasSpare = ownedCopies > GameStaticData::maxCardsCopiesInDeck;
  // A card that can be sold but not crafted shows no buttons until there is a spare. A craftable
  // one shows them at any count.
  const bool offered =
      allowTrading && card.cardRarity > 0 && (card.craftable || (card.sellable && hasSpare));

  priceButtonsBox->SetActive(offered);
  // Both prices are looked up even when the buttons are hidden, so rarity 0 is looked up too.
  sellPriceText->SetText(fmt::format("+{}", GameStaticData::cardSellValue.at(card.cardRarity)));
  buyPriceText->SetText(fmt::format("-{}", GameStaticData::cardBuyValue.at(card.cardRarity)));
  // The two conditions exclude each other. If the limit were 3, two copies would allow buying,
  // four would allow selling, and exactly three neither.
  Enable(sellButton, hasSpare);
  Enable(buyButton, card.craftable && ownedCopies < GameStaticData::maxCardsCopiesInDeck);

  priceInfoText->SetActive(!offered);
  priceInfoText->SetTerm(NoTradeTerm(card));
}

// An unowned card is dimmed, not made see-through: the art lies under the frame, and through a
// see-through frame it would show behind the card's name and text.
void DisplayCard::ShowOwnership(bool owned) {
  const auto dim = [](Color colour, float by) { return colour * Color{by, by, by}; };
  const float light = owned ? 1 : unownedAlpha;
  for (Sprite* part : {cardImage, cardFrameOver, racePlaque}) part->SetTint(dim(kWhite, light));
  cardFrame->SetTint(
      dim(GameContent::Get().cardSprites.GetCardColor(rawCardData->cardArmy), light));
  // With unownedAlpha at 0.55 this gives 0.275 for an unowned card.
  const float grey =
      owned ? 1 : unownedAlpha * 0.5f;  // The health and attack frames, darker still.
  for (Sprite* part : {attackFrame, healthFrame}) part->SetTint(dim(kWhite, grey));
}

void DisplayCard::PlayCardSellAnim() {
  PlayOver(node, rawCardData->IsMinion() ? sellMinionAnim : sellSpellAnim);
}

void DisplayCard::PlayCardBuyAnim() {
  PlayOver(node, rawCardData->IsMinion() ? buyMinionAnim : buySpellAnim);
}

}  // namespace sb
