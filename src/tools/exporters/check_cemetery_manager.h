// Prints the album's pages with each card's picture for the battle log, as soon as it starts.
#pragma once

#include "tools/exporters/page_printer.h"

namespace sb {

class Sprite;

class CheckCemeteryManager : public PagePrinter {
 public:
  std::vector<Sprite*> cardCemeteryImages;  // One for each slot.

 private:
  void OnStarted() override;
  void UpdateCardsDisplayed() override;
};

void BuildLogSpritesScene(Node* root);

}  // namespace sb
