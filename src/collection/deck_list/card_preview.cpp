/*
 * Shows or hides one enlarged card together with the shade behind it, reusing the same face for
 * whichever card is asked for.
 */
#include "collection/deck_list/card_preview.h"

#include <algorithm>

#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "engine/draw/sprite.h"
#include "menu/scene/shade.h"

namespace sb {
namespace {

constexpr float kFurthestFromCentre = 2;

}  // namespace

void CardPreview::Display(const RawCardScript* card, bool display, float yPos) {
  // A repeated request changes nothing, not even the height.
  if (cardToDisplay->IsActive() == display && cardToDisplay->rawCardData == card) return;
  cardToDisplay->SetActive(display);
  shade->SwitchShade(display, display);
  if (!display) return;

  cardToDisplay->SetRawCardData(card, GameContent::Get().cardSprites, 0);
  cardToDisplay->cardLight->SetActive(true);
  Node* face = cardToDisplay->node;
  // Only the height follows the row, held within 2 of the centre: a row at 3.1 puts the card at 2.
  face->SetWorldPosition(
      {face->WorldPosition().x, std::clamp(yPos, -kFurthestFromCentre, kFurthestFromCentre)});
}

}  // namespace sb
