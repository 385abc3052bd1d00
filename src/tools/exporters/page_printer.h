// Lays a collection out as album pages, one copy of each card, and saves a picture of each page.
#pragma once

#include <vector>

#include "engine/asset_id.h"
#include "tools/exporters/exporter.h"

namespace sb {

class AlbumCard;
class RawCardScript;
struct CardSprites;

class PagePrinter : public Exporter {
 public:
  std::vector<AlbumCard*> cardSlots;  // One page, in reading order.
  std::vector<const RawCardScript*> cardCollection;
  const CardSprites* cardSprites = nullptr;
  TextStyle fontMaterial;

  void DisplayCollection();
  // False on the last page.
  bool MoveToNextPage();
  // From the page that is shown.
  Routine TakeScreenshots();

 protected:
  // Shows the first page and creates the folder.
  bool Prepare();
  virtual void UpdateCardsDisplayed();

 private:
  void UpdateCardsToBrowse();

  std::vector<const RawCardScript*> cardsToBrowse;
  int pagesPerFilteredArmy = 0;
  int currentGroupDisplayed = 0;
};

}  // namespace sb
