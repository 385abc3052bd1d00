/*
 * Builds the fatigue card as a back and a face, with an emblem, two texts and a burst that carries
 * a number. The root is left switched off, so nothing shows until it is activated. The returned
 * component keeps hold of the back, the face and the number for later changes.
 */
#include "board/displays/fatigue_card.h"
#include "cards/faces/card_face.h"
#include "menu/kit/kit.h"

namespace sb {

FatigueCard* BuildFatigueCard(Node* parent) {
  BuildScope scope;
  Node* root = parent->AddChild("FatigueCard");
  root->SetSortingLayer(SortingLayer::Interface);
  root->SetOrder(100);
  root->SetActive(false);

  auto* card = root->Add<FatigueCard>();
  card->cardBack = root->AddChild<Sprite>("Back", Picture("card/back"));
  Node* face = card->fatigueImage =
      kit::AddPicture(root, "Face", {.size = kCardSize, .picture = "board/fatigue_card"});
  // The emblem, the texts and the burst hang from the face and not from the root, so they move and
  // hide together with it.
  kit::AddPicture(face, "Emblem",
                  {.at = {0, 0.85f}, .size = {1.9f, 1.9f}, .picture = "emblem/skull"});
  kit::AddLabel(face, "Title",
                {.at = {0, -0.16f},
                 .size = {2.1f, 0},
                 .term = "Battle/Fatigue/Title",
                 .role = Role::Label,
                 .fontSize = 0.32f});
  kit::AddLabel(face, "Description",
                {.at = {0, -0.85f},
                 .size = {2.04f, 0.82f},
                 .term = "Battle/Fatigue/Description",
                 .role = Role::Ink,
                 .fontSize = 0.26f});

  Node* burst = kit::AddPicture(
      face, "Damage", {.at = {0, -1.75f}, .size = {1.15f, 1.15f}, .picture = "board/damage_burst"});
  // No term is given here, because the amount is to be written through `damageText`.
  card->damageText =
      kit::AddLabel(burst, "Amount", {.size = {0.7f, 0}, .role = Role::Number, .fontSize = 0.56f});
  return card;
}

}  // namespace sb
