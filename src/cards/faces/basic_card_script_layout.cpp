/*
 * Builds the tilted label, hidden until ShowCardFront finds the definition marked as new; order 19
 * lies above the face's texts at 18 and below its back at 20.
 */
#include "cards/faces/basic_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void BasicCardScript::AddNewLabel() {
  newText = node->AddChild<Sprite>("NewLabel", Picture("card/new_label"));
  newText->SetLocalPosition({0.82f, 1.62f});
  newText->SetRotation(-12);
  newText->SetOrder(19);
  newText->SetActive(false);

  auto* word = newText->AddChild<Text>("Word", TextStyle("card_figure"), 0.24f);
  word->SetTerm("Card_Face/New");
  word->SetMaxWidth(0.8f);
}

}  // namespace sb
