// The longest card names and skill texts, in every language, where the room for them is least.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>

#include "battle/battle_manager.h"
#include "battle/hud/battle_hud.h"
#include "board/card/card_script.h"
#include "board/displays/active_skill_display.h"
#include "cards/content/game_content.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "collection/album/card_album_manager.h"
#include "collection/closed_deck/closed_deck_manager.h"
#include "collection/deck_list/card_list_item_script.h"
#include "engine/engine.h"
#include "menu/kit/kit.h"
#include "player/player_data_manager.h"
#include "support/battle_rig.h"
#include "support/engine_rig.h"
#include "support/game_rig.h"
#include "support/main_menu.h"

namespace sb {
namespace {

// At 1024 pixels across, the narrowest window, 0.19 world units are 11 pixels.
constexpr float kLeastType = 0.19f;
constexpr float kLeastPixels = 11;

float TypeSize(const Text& text) { return text.FontSize() * text.ShrinkFactor(); }

// The rows of the deck list, and the narrow tiles of a full deck of thirty different cards. A name
// stands on one line, and ends a clear gap before the count of copies or the row's frame. The names
// of one list share one size, and only a name that has not the room for it is smaller.
TEST(ReadableTexts, EveryCardNameFitsADeckRow) {
  // Past the dark rims of the letters and of the count's ring: some 9 pixels; and of the frame.
  constexpr float kClearOfTheCount = 0.12f;
  constexpr float kClearOfTheEnd = 0.1f;
  EngineRig rig;
  for (const auto& [width, copies] : {std::pair{kCardRowWidth, 2}, std::pair{3.0f, 1}}) {
    CardListItemScript* row = BuildCardListItem(rig.Root(), "Row", width);
    const Sprite& count = *row->multipleCopiesBg;
    const float room = copies > 1 ? count.LocalPosition().x - count.Size().x / 2 - kClearOfTheCount
                                  : width / 2 - kClearOfTheEnd;
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards()) {
        row->SetupCard(card, copies, false, GameContent::Get().cardSprites);
        const Text& name = *row->cardNameText;
        SCOPED_TRACE(fmt::format("{} {}: {}", width, language.code, name.GetText()));
        EXPECT_GE(TypeSize(name), kLeastType);
        EXPECT_LT(name.Measure().y, 1.5f * TypeSize(name));
        const float left = name.LocalPosition().x;
        EXPECT_LE(left + name.Measure().x, room + 1e-4f);
        const float wholeWidth = name.Measure().x / name.ShrinkFactor();
        if (left + wholeWidth <= room - 0.01f)
          EXPECT_EQ(name.ShrinkFactor(), 1) << "smaller than the others, with room for their size";
      }
    }
  }
}

// The album's pages hold the smallest card faces that show a name.
TEST(ReadableTexts, EveryCardNameFitsAnAlbumFace) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    GameRig game({.width = width, .height = height});
    EnterMainMenu(game);
    game.LoadScene("CardsMenu");
    game.Run(1.1);
    AlbumCard& face = *game.Find<CardAlbumManager>("Album")->cardSlots[0];
    const float pixelsPerUnit = static_cast<float>(width) / kit::View().size.x;
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards()) {
        if (card->IsHeroSkill()) continue;
        face.SetRawCardData(card, GameContent::Get().cardSprites, 0);
        const Text& text = *face.nameText;
        EXPECT_GE(TypeSize(text) * text.WorldScale().y * pixelsPerUnit, kLeastPixels)
            << TypeSize(text) * text.WorldScale().y * pixelsPerUnit << language.code << ": "
            << text.GetText();
      }
    }
  }
}

// The boxes of the three offered decks share the width of the screen with the card list.
TEST(ReadableTexts, EveryArenaSkillFitsItsBox) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    GameRig game({.width = width, .height = height});
    EnterMainMenu(game);
    game.LoadScene("ClosedDeckMenu");
    game.Run(1.1);
    const ClosedDeckWarlord& shown =
        game.Find<ClosedDeckManager>("ClosedDeckManager")->offeredWarlords[0];
    const float pixelsPerUnit = static_cast<float>(width) / kit::View().size.x;
    const PlayerDataManager& playerData = *PlayerDataManager::singletonManager;
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const PrebuiltDeck* deck : playerData.closedDeckSettings.GetAllAvailableDecks()) {
        shown.Show(*deck);
        for (const PowerToDisplay* box : shown.powers) {
          if (!box->node->IsActive()) continue;
          const Text& text = *box->descText;
          EXPECT_GE(TypeSize(text) * text.WorldScale().y * pixelsPerUnit, kLeastPixels)
              << TypeSize(text) * text.WorldScale().y * pixelsPerUnit << language.code << ' '
              << deck->deckName << ": " << text.GetText();
        }
      }
    }
  }
}

// In a hand of any size each card lies over all but a strip of the one to its left. Every name is
// drawn alike: upright on one line on the card's ribbon, inside the strip left in sight, readable,
// and cut short with an ellipsis where it is too long for the strip. A name that the strip shows
// whole where it stands on the whole ribbon, and any name of the last, uncovered card, is drawn as
// on a card alone in the hand. The narrowest strip of the fan, the most tilted card and the last
// card are the hardest.
TEST(ReadableTexts, EveryCardNameReadsInAFullHand) {
  const std::string ellipsis = "\u2026";
  // The name's ribbon ends this far inside the card's sides.
  constexpr float kRibbonEnd = 0.1f;
  const auto named = [](const RawCardScript* card) {
    return !card->IsHeroSkill() && card->cardType != CardTypeOptions::hero;
  };
  struct Alone {
    float pixels;
    Vec2 place;
    Vec2 size;
  };
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    BattleRig rig({.game = {.width = width, .height = height}});
    const float pixelsPerUnit = static_cast<float>(width) / kit::View().size.x;
    const auto pixels = [&](const Text& text) {
      return TypeSize(text) * text.WorldScale().y * pixelsPerUnit;
    };
    // Each name on the whole ribbon of a card alone in the hand.
    std::map<std::pair<std::string, const RawCardScript*>, Alone> alone;
    rig.Give(true, GameContent::Get().AllCards()[0]);
    rig.Run(1);
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards() | std::views::filter(named)) {
        rig.Hand(true)[0]->ShowDefinition(*card, GameContent::Get().cardSprites);
        const Text& name = *rig.Hand(true)[0]->nameText;
        alone[{language.code, card}] = {pixels(name), name.LocalPosition(), name.Measure()};
      }
    }
    for (int cards = 1; cards <= 10; ++cards) {
      while (Count(rig.Hand(true)) < cards) rig.Give(true, GameContent::Get().AllCards()[0]);
      rig.Run(1);
      SCOPED_TRACE(fmt::format("{}x{}, {} cards", width, height, cards));
      const CardList& hand = rig.Hand(true);
      const auto strip = [&](int slot) {
        if (slot + 1 == Count(hand)) return kCardSize.x;
        return (hand[slot + 1]->node->WorldPosition().x - hand[slot]->node->WorldPosition().x) /
               hand[slot]->node->WorldScale().x;
      };
      // Whether a box of a card's face, where the card lies in the fan, is above the screen's
      // bottom edge.
      const auto onScreen = [&](int slot, Vec2 centre, Vec2 box) {
        const Transform fanned = hand[slot]->node->WorldTransform();
        return std::ranges::all_of(std::array{-0.5f, 0.5f}, [&](float side) {
          const Vec2 foot = centre + Vec2(side * box.x, -box.y / 2);
          return fanned.Apply(foot).y >= kit::View().Min().y - 1e-3f;
        });
      };
      // Where the fan droops at its ends, each ribbon still lies on the screen as far as the next
      // card leaves it in view, and the last card's whole ribbon does.
      const Alone& ribbon = alone.begin()->second;
      int narrowest = 0;
      for (int slot = 0; slot < Count(hand); ++slot) {
        if (strip(slot) < strip(narrowest)) narrowest = slot;
        const float left = -kCardSize.x / 2 + kRibbonEnd;
        const float right = strip(slot) - kCardSize.x / 2 - kRibbonEnd;
        EXPECT_TRUE(
            onScreen(slot, {(left + right) / 2, ribbon.place.y}, {right - left, ribbon.size.y}))
            << "the ribbon of slot " << slot << " runs off the screen";
      }
      for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.code);
        for (const RawCardScript* card :
             GameContent::Get().AllCards() | std::views::filter(named)) {
          const Alone& whole = alone[{language.code, card}];
          const std::string fullName = card->GetLocalizedCardName();
          for (const int slot : {narrowest, 0, Count(hand) - 1}) {
            hand[slot]->ShowDefinition(*card, GameContent::Get().cardSprites);
            const Text& name = *hand[slot]->nameText;
            SCOPED_TRACE(fmt::format("{} in slot {}: {}", language.code, slot, name.GetText()));
            const Vec2 size = name.Measure();
            EXPECT_EQ(name.Rotation(), 0) << "the name leaves its ribbon";
            EXPECT_LT(size.y, 1.5f * TypeSize(name)) << "the name is on two lines";
            EXPECT_NEAR(name.LocalPosition().y, whole.place.y, 1e-4f)
                << "the name is off its ribbon";
            EXPECT_GE(pixels(name) + 1e-3f, std::min(kLeastPixels, whole.pixels));
            EXPECT_GE(name.LocalPosition().x - size.x / 2, -kCardSize.x / 2);
            EXPECT_LE(name.LocalPosition().x + size.x / 2, strip(slot) - kCardSize.x / 2)
                << "the next card covers the name";
            EXPECT_TRUE(onScreen(slot, name.LocalPosition(), size))
                << "the name runs off the screen at "
                << hand[slot]->node->WorldTransform().Apply(name.LocalPosition() - size * 0.5f).y
                << " below " << kit::View().Min().y;
            const float stripEnd = strip(slot) - kCardSize.x / 2;
            const std::string& shown = name.GetText();
            if (shown != fullName) {
              ASSERT_TRUE(shown.ends_with(ellipsis)) << "the name is cut without an ellipsis";
              const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
              EXPECT_TRUE(fullName.starts_with(kept));
              const auto letters = std::ranges::count_if(
                  kept, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
              EXPECT_GE(letters, 3) << "too little of the name is left to read";
            }
            // Where it stands on a lone card, the whole name is in sight.
            if (whole.place.x + whole.size.x / 2 + 0.1f <= stripEnd) {
              EXPECT_EQ(shown, fullName);
              EXPECT_NEAR(pixels(name), whole.pixels, 1e-3f);
              EXPECT_NEAR(name.LocalPosition().x, whole.place.x, 1e-4f)
                  << "the name is not on its whole ribbon";
            }
          }
        }
      }
    }
  }
  Localization::SetLanguage("en");
}

// Beside the hand, the battle's panel is smaller on a wide screen.
TEST(ReadableTexts, EveryActiveSkillFitsTheBattlePanel) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    BattleRig rig({.game = {.width = width, .height = height}});
    PowerToDisplay& panel = *rig.manager->activeSkillDesc->panel;
    const float pixelsPerUnit = static_cast<float>(width) / kit::View().size.x;
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards()) {
        for (int ability = 0; ability < Count(card->activeAbilities); ++ability) {
          panel.SetupActiveAbility(card, ability, &GameContent::Get().cardSprites);
          const Text& text = *panel.descText;
          EXPECT_GE(TypeSize(text) * text.WorldScale().y * pixelsPerUnit, kLeastPixels)
              << TypeSize(text) * text.WorldScale().y * pixelsPerUnit << language.code << ' '
              << card->uniqueId << ": " << text.GetText();
        }
      }
    }
  }
}

// A language with a long word makes the whole bar smaller, not that one button.
TEST(ReadableTexts, TheMainMenusBottomBarSpeaksInOneSize) {
  GameRig game;
  EnterMainMenu(game);
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    game.Step();
    std::vector<float> sizes;
    for (const char* button : {"Warlords", "Skills", "Cards", "Quests", "Shop"})
      sizes.push_back(
          TypeSize(dynamic_cast<Text&>(*game.Find(fmt::format("BottomBar/{}/Label", button)))));
    EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes)) << language.code;
    EXPECT_GE(std::ranges::min(sizes), kLeastType) << language.code;
  }
  Localization::SetLanguage("en");
}

// The two buttons that a lesson adds to the battle's settings stand side by side in one size.
TEST(ReadableTexts, TheLessonsSettingsButtonsSpeakInOneSize) {
  BattleRig rig;
  BattleHud& hud = *rig.manager->hud;
  hud.settingsPopup->node->SetActive(true);
  hud.settingsTutorialButtons->SetActive(true);
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    rig.Step();
    const float skip = TypeSize(*hud.skipTutorialButton->buttonText);
    EXPECT_EQ(skip, TypeSize(*hud.loginTutorialButton->buttonText)) << language.code;
    EXPECT_GE(skip, kLeastType) << language.code;
  }
  Localization::SetLanguage("en");
}

}  // namespace
}  // namespace sb
