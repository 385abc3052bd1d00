// The card printing tool. Each of three keys starts a job: S saves the album's pages, T the cards'
// data as JSON in the current language, and D a sheet of the closed decks.
#pragma once

#include <optional>

#include "base/fields.h"
#include "collection/closed_deck/closed_deck_settings.h"
#include "tools/exporters/page_printer.h"

namespace sb {

struct CardData {
  int id = 0;
  std::string type, cardName, desc;
  int cost = 0, attack = 0, health = 0;
  std::string race;
  int rarity = 0;
  std::string sprite, spriteSmall, army;
  SB_FIELDS(id, type, cardName, desc, cost, attack, health, race, rarity, sprite, spriteSmall, army)
};

class PrintManager : public PagePrinter {
 public:
  std::optional<ClosedDeckSettings> arenaDecks;

  Routine GenerateTextAssets();
  Routine SaveArenaDecks();

  static CardData GenerateCardData(const RawCardScript& card, int cardId);
  // Semicolon-separated and unescaped. It switches the game to its first language.
  static std::string GetDeckCSV(const PrebuiltDeck& deck);

 private:
  void OnStarted() override { Prepare(); }
  void OnFrame() override;
  Routine SaveSection(std::string title, ClosedDeckSettings::Decks decks, bool newFile);
  void SaveStringToFile(const std::string& textBlob, const std::filesystem::path& path,
                        bool newFile);
};

void BuildCardPagesScene(Node* root);

}  // namespace sb
