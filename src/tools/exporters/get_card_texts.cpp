/*
 * Exports card, quest and tip texts into dated files. A method for a file names its sections, and
 * SaveFile opens the file, awaits the sections in turn and reports a failure. A section walks
 * through the collections and writes through the small helpers, which wait before each line, so an
 * export spreads over many frames. CreateFolder must have run before, as SaveFile builds its path
 * from the folder and the date set there.
 */
#include "tools/exporters/get_card_texts.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/math.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/type/markup.h"
#include "engine/localization.h"
#include "menu/tips/tutorial_tip.h"
#include "meta/quests/quest.h"

namespace sb {
namespace {

// Sets the pace of an export: 200 lines take at least ten seconds.
constexpr float kSecondsPerLine = 0.05f;
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kFiveColumns = "Key;Type;Desc;English;Spanish\n";
constexpr std::string_view kSourceLanguage = "en";

// `line` is taken by value, because WriteTwice returns before the wait is over and its formatted
// text would be gone.
Routine WriteLine(std::ostream* writer, std::string line) {
  co_await Seconds(kSecondsPerLine);
  *writer << line << '\n';
}

// The text fills both of the last columns, so "k" and "t" give "k;t;t".
Routine WriteTwice(std::ostream* writer, std::string key, std::string text) {
  return WriteLine(writer, fmt::format("{0};{1};{1}", key, text));
}

// The key carries the first three of the five columns: "T", "N" and "x" give "T;Text;N;x;x".
Routine WriteTerm(std::ostream* writer, std::string term, std::string note, std::string text) {
  return WriteTwice(writer, fmt::format("{};Text;{}", term, note), std::move(text));
}

}  // namespace

void GetCardTexts::OnStarted() {
  if (CreateFolder("Grennmark Card Texts")) StartJob(SaveCardFiles());
}

Routine GetCardTexts::SaveCardFiles() {
  return SaveFile("CardsTexts-", "",
                  {&GetCardTexts::SaveCardName, &GetCardTexts::SaveCardDesc,
                   &GetCardTexts::SaveCardFlavour, &GetCardTexts::SaveCardActiveAbilities},
                  "\n");
}

Routine GetCardTexts::SaveQuestFiles() {
  return SaveFile("Quests-", kFiveColumns, {&GetCardTexts::SaveQuestDesc}, "");
}

Routine GetCardTexts::SaveTipFiles() {
  return SaveFile("Tips-", kFiveColumns, {&GetCardTexts::SaveTipDesc}, "");
}

Routine GetCardTexts::SaveEventFiles() { return SaveFile("Events-", kFiveColumns, {}, ""); }

Routine GetCardTexts::SaveFile(std::string title, std::string header, std::vector<Section> sections,
                               std::string afterSection) {
  const std::filesystem::path path = screenshotsPath / (title + timeNow + ".txt");
  // `ate` moves to the end at once, so that tellp gives the size of the file and the byte-order
  // mark goes only into an empty one.
  std::ofstream file(path, std::ios::app | std::ios::ate);
  if (!file) co_return FailToWrite(path, std::strerror(errno));

  if (file.tellp() == 0) file << kByteOrderMark;
  file << header;
  for (const Section section : sections) {
    // Awaited one by one: the section writes to a local stream, which must not close before it is
    // done.
    co_await (this->*section)(&file);
    file << afterSection;
  }
  co_await NextFrame();
  // Closing flushes what is still buffered, so only after it does the state of the stream tell
  // whether the writing failed.
  file.close();
  if (!file) FailToWrite(path, std::strerror(errno));
}

// Joins the lists in their order; a card that stands in two of them comes twice.
std::vector<const RawCardScript*> GetCardTexts::AllCards() const {
  std::vector<const RawCardScript*> cards;
  for (const CardList& list : cardCollections) {
    cards.insert(cards.end(), list.cardLibrary.begin(), list.cardLibrary.end());
  }
  return cards;
}

Routine GetCardTexts::SaveCardName(std::ostream* writer) {
  for (const RawCardScript* card : AllCards()) {
    co_await WriteTwice(writer, card->uniqueId, card->cardName);
  }
}

Routine GetCardTexts::SaveCardDesc(std::ostream* writer) {
  for (const RawCardScript* card : AllCards()) {
    co_await WriteTwice(writer, card->uniqueId, card->cardDesc);
  }
}

Routine GetCardTexts::SaveCardFlavour(std::ostream* writer) {
  for (const RawCardScript* card : AllCards()) {
    const std::string text =
        card->flavorText.empty() ? "Flavor text coming soon" : card->flavorText;
    // The last column holds the card's name in place of a second copy of the text, hence no
    // WriteTwice.
    co_await WriteLine(writer, fmt::format("{};{};{}", card->uniqueId, text, card->cardName));
  }
}

Routine GetCardTexts::SaveCardActiveAbilities(std::ostream* writer) {
  for (const RawCardScript* card : AllCards()) {
    if (!card->hasActiveAbility) continue;
    for (int index = 0; index < Count(card->activeAbilities); ++index) {
      const ActiveAbility& ability = card->activeAbilities[index];
      // Counted from 0, so the second ability of a card "c" is "c-1". An unnamed ability gets no
      // name line, but its description is still written.
      const std::string id = fmt::format("{}-{}", card->uniqueId, index);
      if (!ability.abilityName.empty()) {
        co_await WriteTwice(writer, "Ability_Name" + id, ability.abilityName);
      }
      co_await WriteTwice(writer, "Ability_Desc" + id, ability.abilityDesc);
    }
  }
}

Routine GetCardTexts::SaveChatMessages(std::ostream* writer) {
  for (const CardList& list : cardCollections) {
    for (const RawCardScript* card : list.cardLibrary) {
      if (card->cardType != CardTypeOptions::hero) continue;
      const std::string term = "Chat_Messages/" + card->uniqueId;
      co_await WriteTerm(writer, term + "-Forfeit",
                         fmt::format("{}, forfeit chat, {}", card->cardName, list.name),
                         card->forfeitChatMessage);
      for (int index = 0; index < Count(card->chatMessages); ++index) {
        co_await WriteTerm(writer, fmt::format("{}-Chat{}", term, index),
                           fmt::format("{} {}, {}", card->cardName, index, list.name),
                           card->chatMessages[index]);
      }
    }
  }
}

Routine GetCardTexts::SaveQuestDesc(std::ostream* writer) {
  for (const QuestCollection* quests : questCollections) {
    for (const BasicQuestScript& quest : quests->questCollection) {
      co_await WriteTerm(writer, "Quest_Description/" + quest.uniqueId, quest.uniqueId,
                         "Coming soon");
    }
  }
}

Routine GetCardTexts::SaveTipDesc(std::ostream* writer) {
  for (const TipAsset& asset : tipCollection) {
    const std::string term = "Tips/" + asset.tip->uniqueId;
    // As written, in the language that the game is written in.
    co_await WriteTerm(writer, term, asset.name,
                       WithoutMarkup(Localization::TranslateIn(kSourceLanguage, term)));
  }
}

}  // namespace sb
