/*
 * Assembles the preview's shade and enlarged card face, leaving the card hidden until Display is
 * called.
 */
#include "cards/faces/basic_card_script.h"
#include "collection/deck_list/card_preview.h"
#include "menu/kit/kit.h"

namespace sb {

CardPreview* BuildCardPreview(Node* parent, float x) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "CardPreview");
  auto* preview = root->Add<CardPreview>();
  preview->shade = kit::AddShade(root, "Shade", {.alpha = 0.5f, .blocksInput = false});

  BasicCardScript* card = preview->cardToDisplay = AddCardFace(root, "Card");
  card->node->SetLocalPosition({x, 0});
  card->node->SetScale(1.45f);
  // Lifts the card out of the shade, which would otherwise dim it too.
  card->node->SetObjectLayer(kAboveShadeLayer);
  card->cardLight->SetTint(theme::kGold);
  // Display compares against this state, so the first request to show a card is carried out.
  card->SetActive(false);
  return preview;
}

}  // namespace sb
