/*
 * Lays out the deck summary: name, three figures with icons, and a row of bars for the mana curve.
 * It hands the labels and bars to DeckInfoManager, which fills them in later. The sizes given to
 * each ManaCounter must match its blocks, because the counter moves its number by them.
 */
#include "collection/deck_list/deck_info_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kWidth = 3.4f;
constexpr float kBlockStep = 0.2f;

// Its origin is the cost gem at its foot.
ManaCounter* AddBar(Node* curve, Vec2 at, std::string cost) {
  Node* root = kit::AddGroup(curve, "Cost" + cost, at);
  auto* bar = root->Add<ManaCounter>();
  kit::AddPicture(root, "Gem", {.size = Vec2(0.48f), .picture = "card/mana"});
  kit::AddLabel(root, "Cost", {.text = cost, .role = Role::Number, .fontSize = 0.27f});

  const float firstBlock = 0.38f;
  // Every block is created now, and showCardNumber later switches on as many as there are cards.
  // Each is 0.02 shorter than the step, which leaves a thin gap between them.
  for (int i = 0; i < ManaCounter::kFullBar; ++i) {
    bar->buildingBlocks.push_back(kit::AddPicture(root, "Block",
                                                  {.at = {0, firstBlock + i * kBlockStep},
                                                   .size = {0.36f, kBlockStep - 0.02f},
                                                   .picture = "album/curve_block",
                                                   .fit = Fit::Stretch}));
  }
  bar->verticalOffset = kBlockStep;
  // Where the number stands over a full bar. For fewer cards it drops one step per absent block,
  // so with 3 cards it comes to 0.38 + 3 * 0.2 + 0.08 = 1.06, just over the third block's top at
  // 0.87.
  bar->countStartPos = {0, firstBlock + ManaCounter::kFullBar * kBlockStep + 0.08f};
  bar->cardCount = kit::AddLabel(root, "Count", {.role = Role::Number, .fontSize = 0.28f});
  return bar;
}

Text* AddFigure(Node* parent, std::string name, float y, Icon icon) {
  kit::AddPicture(parent, "Icon", {.at = {-1.2f, y}, .size = Vec2(0.42f), .picture = icon});
  return kit::AddLabel(parent, std::move(name),
                       {.at = {-0.85f, y}, .size = {2.4f, 0}, .align = Align::Left});
}

}  // namespace

DeckInfoManager* BuildDeckSummary(Node* parent, Vec2 at, Text* nameText) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "Summary", at);
  auto* summary = root->Add<DeckInfoManager>();
  // A label passed in is used in place of a heading of its own, so the summary then writes the
  // deck's name wherever that label stands.
  summary->deckName =
      nameText ? nameText
               : kit::AddLabel(root, "Name",
                               {.at = {0, 2.6f}, .size = {kWidth, 0}, .role = Role::Heading});
  summary->minionCounter = AddFigure(root, "Minions", 2.05f, Icon::Swords);
  summary->spellCounter = AddFigure(root, "Spells", 1.58f, Icon::Scroll);
  summary->goldValueCounter = AddFigure(root, "GoldValue", 1.11f, Icon::Gold);

  Node* curve = kit::AddPanel(
      root, "Curve", {.at = {0, -0.75f}, .size = {kWidth, 3.1f}, .kind = PanelKind::Inset});
  const int bars = std::ssize(summary->manaCounterArray);
  for (int i = 0; i < bars; ++i) {
    // The last bar also takes the dearer cards, hence its plus sign: an array of seven would read
    // 1 to 6 and then 7+.
    summary->manaCounterArray[i] = AddBar(curve, {kit::Spread(i, bars, 0.46f), -1.2f},
                                          std::to_string(i + 1) + (i + 1 == bars ? "+" : ""));
  }
  return summary;
}

}  // namespace sb
