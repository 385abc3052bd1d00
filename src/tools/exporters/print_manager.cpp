/*
 * Writes page pictures, card data as JSON and a sheet of deck lists, each started by a key.
 * OnFrame hands the chosen job to StartJob and takes no other key until it is done. The deck sheet
 * grows piece by piece: SaveArenaDecks goes through three groups, SaveSection through the decks of
 * one, and GetDeckCSV builds the text of a deck. The text files are written by SaveStringToFile.
 */
#include "tools/exporters/print_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <tuple>

#include "base/json.h"
#include "base/log.h"
#include "base/math.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/input/input.h"
#include "engine/localization.h"

namespace sb {
namespace {

// A card has to stay on one row of the sheet, even if its text spans several lines.
std::string RemoveLineBreaks(const std::string& text) { return boost::erase_all_copy(text, "\n"); }

std::string SkillLine(std::string_view title, const std::vector<const RawCardScript*>& skills,
                      ChosenSkill chosen) {
  const int index = static_cast<int>(chosen);
  // A choice that has no entry yields no line at all instead of a title without text.
  if (!HasIndex(skills, index)) return "";
  return fmt::format("{};{}\n", title, skills[index]->GetLocalizedCardDesc());
}

std::string WarlordLines(const PrebuiltDeck& deck) {
  const RawCardScript& warlord = *deck.deckHero;
  std::string lines = fmt::format("Warlord;{}\n", warlord.cardName);
  // The ability's line drops out likewise; its cost stands in front in brackets, as in
  // "Ability;(3) ...".
  if (const int power = static_cast<int>(deck.chosenHeroPower);
      HasIndex(warlord.activeAbilities, power)) {
    lines += fmt::format("Ability;({}) {}\n", warlord.activeAbilities[power].manaCost,
                         warlord.GetLocalizedAbilityDesc(power));
  }
  return lines + SkillLine("Passive", warlord.heroTrait, deck.chosenHeroTrait) +
         SkillLine("Defensive", warlord.defenseBonus, deck.chosenDefenseBonus);
}

// Sorting brings the copies of a card together, so a row is written only where the card changes:
// three copies give one row that begins with 3. The list is taken by value, so the deck keeps its
// own order.
std::string CardRows(std::vector<const RawCardScript*> cards) {
  std::ranges::stable_sort(cards, {}, [](const RawCardScript* card) {
    return std::tie(card->manaCost, card->cardName);
  });
  std::string rows;
  const RawCardScript* previous = nullptr;
  for (const RawCardScript* card : cards) {
    if (std::exchange(previous, card) == card) continue;
    // Eight columns, in the order of the heading in GetDeckCSV; the two must change together.
    rows +=
        fmt::format("{};{};{};{};{};{};{};{};\n",
                    std::ranges::count(cards, card->cardName, &RawCardScript::cardName),
                    card->cardName, card->cardRace, card->manaCost, card->attack, card->maxHealth,
                    card->cardRarity, RemoveLineBreaks(card->GetLocalizedCombinedCardDesc(0)));
  }
  return rows;
}

}  // namespace

void PrintManager::OnFrame() {
  if (workingFlag) return;
  if (Input::KeyPressed(Key::S)) return StartJob(TakeScreenshots());
  if (Input::KeyPressed(Key::T)) return StartJob(GenerateTextAssets());
  if (Input::KeyPressed(Key::D)) return StartJob(SaveArenaDecks());
}

CardData PrintManager::GenerateCardData(const RawCardScript& card, int cardId) {
  // A card named "King's Guard" gives "Kings-Guard.jpg" and "Kings-Guard_cemetery.jpg".
  const std::string stem =
      boost::erase_all_copy(boost::replace_all_copy(card.cardName, " ", "-"), "'");
  return {.id = cardId,
          .type = card.IsSpell() ? "spell" : boost::to_lower_copy(EnumName(card.cardType)),
          .cardName = card.GetLocalizedCardName(),
          .desc = boost::replace_all_copy(card.GetLocalizedCombinedCardDesc(0), "\n", "<br>"),
          .cost = card.manaCost,
          .attack = card.attack,
          .health = card.maxHealth,
          .race = GameStaticData::CardRaceToString(card.cardRace),
          .rarity = card.cardRarity,
          .sprite = stem + ".jpg",
          .spriteSmall = stem + "_cemetery.jpg",
          .army = boost::to_lower_copy(EnumName(card.cardArmy))};
}

Routine PrintManager::GenerateTextAssets() {
  std::vector<CardData> cardDataList;
  for (int id = 0; id < Count(cardCollection); ++id) {
    const RawCardScript& card = *cardCollection[id];
    // The id is the position in the whole collection, so leaving out card 1 gives 0, 2, 3 and does
    // not renumber the rest.
    if (!card.placeholderArt) cardDataList.push_back(GenerateCardData(card, id));
  }
  const std::string name = fmt::format("card_text_{}.json", Localization::CurrentLanguage().code);
  SaveStringToFile(JsonText(ToJson(cardDataList)), screenshotsPath / name, true);
  co_await Seconds(0.3f);
}

std::string PrintManager::GetDeckCSV(const PrebuiltDeck& deck) {
  // Comes first, because the lines below fetch their localized texts after it.
  Localization::SetLanguage(Localization::Languages().front().code);
  return deck.deckId + "\n" + WarlordLines(deck) + "#;Card;Type;Mana;Attack;Health;Rarity;Text\n" +
         CardRows(deck.cardLibrary);
}

Routine PrintManager::SaveArenaDecks() {
  if (!arenaDecks) co_return Log::Error("arenaDecks = null");
  // Only this section starts the file anew; the others add to it, so it has to be written first.
  co_await SaveSection("Starter warlord decks\n", arenaDecks->starterWarlordDecks, true);
  co_await SaveSection("\nAdvanced warlord decks\n", arenaDecks->advancedWarlordDecks, false);
  co_await SaveSection("\nBoss decks\n", arenaDecks->nonWarlordDecks, false);
}

Routine PrintManager::SaveSection(std::string title, ClosedDeckSettings::Decks decks,
                                  bool newFile) {
  const std::filesystem::path sheet = screenshotsPath / "arenadecks.csv";
  SaveStringToFile(title, sheet, newFile);
  for (const PrebuiltDeck* deck : decks) {
    SaveStringToFile(GetDeckCSV(*deck), sheet, false);
    co_await Seconds(0.2f);
  }
}

void PrintManager::SaveStringToFile(const std::string& textBlob, const std::filesystem::path& path,
                                    bool newFile) {
  std::ofstream file(path, newFile ? std::ios::trunc : std::ios::app);
  // The added line break makes an empty line after a text that already ends with one, which sets
  // titles and decks apart.
  file << textBlob << '\n';
  file.close();
  if (!file) FailToWrite(path, std::strerror(errno));
}

}  // namespace sb
