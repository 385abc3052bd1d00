// The exporters' scenes, and what each is given to export.
#include <fmt/format.h>

#include "base/content_file.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "menu/kit/kit.h"
#include "menu/tips/tutorial_tip.h"
#include "meta/quests/quest.h"
#include "player/profile/player_content.h"
#include "tools/exporters/check_cemetery_manager.h"
#include "tools/exporters/get_card_texts.h"
#include "tools/exporters/print_manager.h"

namespace sb {
namespace {

constexpr int kRows = 2;

// Works on a copy of the list, so the game's own stays whole. `wanted` is a plain function pointer
// and takes only lambdas that capture nothing.
std::vector<const RawCardScript*> CardsWhere(bool (*wanted)(const RawCardScript&)) {
  auto cards = GameContent::Get().AllCards();
  std::erase_if(cards, [wanted](const RawCardScript* card) { return !wanted(*card); });
  return cards;
}

// Fills in what a PagePrinter needs before it can show a page: cards, sprites, style and slots.
// The number of slots sets the size of a page, so 5 columns give 10 cards and 4 give 8. `shift`
// moves the whole grid sideways.
template <class Printer>
Printer* AddPrinter(Node* root, int columns, Vec2 step, float scale, float shift = 0) {
  kit::AddSceneFurniture(root, {.backdrop = "landscape/wooden_table", .fadesIn = false});
  auto* printer = root->AddChild("Exporter")->Add<Printer>();
  printer->cardCollection =
      CardsWhere([](const RawCardScript& card) { return !card.IsHeroSkill(); });
  printer->cardSprites = &GameContent::Get().cardSprites;
  printer->fontMaterial = kit::StyleOf(Role::Number);
  for (int slot = 0; slot < columns * kRows; ++slot) {
    const Vec2 at = kit::GridCell(slot, columns, kRows, step) + Vec2(shift, 0);
    printer->cardSlots.push_back(BuildAlbumCard(root, "Slot", at, scale));
  }
  return printer;
}

}  // namespace

void BuildCardTextsScene(Node* root) {
  auto* tool = root->AddChild("Exporter")->Add<GetCardTexts>();
  tool->cardCollections = {
      {"Cards", GameContent::Get().cardCollection.cardLibrary},
      {"Warlords", CardsWhere([](auto& card) { return card.cardType == CardTypeOptions::hero; })},
      {"Skills", CardsWhere([](auto& card) { return card.IsHeroSkill(); })}};
  tool->questCollections = {&QuestCollection::OneOff(), &QuestCollection::Repeatable()};

  const auto& menu = MainMenuTipLibrary::Get();
  // Static, because the tool keeps pointers to the tips and reads them after this function has
  // returned.
  static const auto deckTips = LoadContent<std::vector<TutorialTip>>("tutorial/deck_tips.json");
  const std::pair<const char*, const std::vector<TutorialTip>*> lists[] = {
      {"mainMenuFirstTimeTips", &menu.mainMenuFirstTimeTips},
      {"questsPopupTips", &menu.questsPopupTips},
      {"skillsPopupTips", &menu.skillsPopupTips},
      {"changeWarlordTips", &menu.changeWarlordTips},
      {"mineTips", &menu.mineTips},
      {"deckTips", &deckTips}};
  for (const auto& [name, tips] : lists) {
    for (std::size_t index = 0; index < tips->size(); ++index) {
      // Counted from 1, so the first of `mineTips` is named "mineTips 1".
      tool->tipCollection.push_back({fmt::format("{} {}", name, index + 1), &(*tips)[index]});
    }
  }
  // These are single tips and not lists, so each goes in under its bare name, without a number.
  const auto& battle = TutorialTipLibrary::Get();
  for (const auto& [name, tip] : {std::pair{"healthIconTip", &battle.healthIconTip},
                                  {"attackIconTip", &battle.attackIconTip},
                                  {"defeatEnemyTip", &battle.defeatEnemyTip},
                                  {"buildingVarorizTip", &battle.buildingVarorizTip}}) {
    tool->tipCollection.push_back({name, tip});
  }
}

void BuildCardPagesScene(Node* root) {
  // The decks are handed over after the printer is built; SaveArenaDecks copes with null by
  // logging it.
  AddPrinter<PrintManager>(root, 5, {3.4f, 4.75f}, 1.12f)->arenaDecks =
      PlayerContent::Load().closedDeckSettings;
}

void BuildLogSpritesScene(Node* root) {
  // The grid moves by -0.65 to make room for the pictures, which are placed at 2.05 along the x
  // axis of their slots.
  auto* checker = AddPrinter<CheckCemeteryManager>(root, 4, {4.3f, 4.6f}, 1, -0.65f);
  for (AlbumCard* slot : checker->cardSlots) {
    // One picture for each slot and in the same order, as UpdateCardsDisplayed pairs the two lists
    // by index.
    checker->cardCemeteryImages.push_back(
        kit::AddPortrait(slot->node, "LogPicture", {.at = {2.05f, 0}, .size = {1.25f, 1.25f}}));
  }
}

}  // namespace sb
