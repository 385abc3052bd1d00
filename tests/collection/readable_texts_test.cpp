// The longest card names and skill texts, in every language, where the room for them is least.
#include <gtest/gtest.h>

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
// stands on one line, and ends before the count of copies.
TEST(ReadableTexts, EveryCardNameFitsADeckRow) {
  EngineRig rig;
  for (const auto& [width, copies] : {std::pair{kCardRowWidth, 2}, std::pair{3.0f, 1}}) {
    CardListItemScript* row = BuildCardListItem(rig.Root(), "Row", width);
    const Sprite& count = *row->multipleCopiesBg;
    const float room = copies > 1 ? count.LocalPosition().x - count.Size().x / 2 : width / 2;
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards()) {
        row->SetupCard(card, copies, false, GameContent::Get().cardSprites);
        const Text& name = *row->cardNameText;
        SCOPED_TRACE(fmt::format("{} {}: {}", width, language.code, name.GetText()));
        EXPECT_GE(TypeSize(name), kLeastType);
        EXPECT_LT(name.Measure().y, 1.5f * TypeSize(name));
        EXPECT_LE(name.LocalPosition().x + name.Measure().x, room);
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

// In a full hand each card lies over all but a strip of the one to its left. Every name is read
// whole on that strip, the narrowest of the fan.
TEST(ReadableTexts, EveryCardNameReadsInAFullHand) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    BattleRig rig({.game = {.width = width, .height = height}});
    while (rig.Hand(true).size() < 10) rig.Give(true, GameContent::Get().AllCards()[0]);
    rig.Run(1);
    const CardList& hand = rig.Hand(true);
    const float pixelsPerUnit = static_cast<float>(width) / kit::View().size.x;
    CardScript* narrowest = nullptr;
    float strip = kCardSize.x;
    for (int slot = 0; slot + 1 < Count(hand); ++slot) {
      const float left =
          (hand[slot + 1]->node->WorldPosition().x - hand[slot]->node->WorldPosition().x) /
          hand[slot]->node->WorldScale().x;
      if (left < strip) std::tie(narrowest, strip) = std::pair{hand[slot], left};
    }
    ASSERT_TRUE(narrowest);
    for (const Language& language : Localization::Languages()) {
      Localization::SetLanguage(language.code);
      for (const RawCardScript* card : GameContent::Get().AllCards()) {
        if (card->IsHeroSkill() || card->cardType == CardTypeOptions::hero) continue;
        narrowest->ShowDefinition(*card, GameContent::Get().cardSprites);
        hand[0]->ShowDefinition(*card, GameContent::Get().cardSprites);
        const Text& name = *narrowest->nameText;
        SCOPED_TRACE(fmt::format("{}: {}", language.code, name.GetText()));
        EXPECT_GE(TypeSize(name) * name.WorldScale().y * pixelsPerUnit, kLeastPixels);
        const float across = name.Rotation() == 0 ? name.Measure().x : name.Measure().y;
        EXPECT_GE(name.LocalPosition().x - across / 2, -kCardSize.x / 2);
        EXPECT_LE(name.LocalPosition().x + across / 2, strip - kCardSize.x / 2);
        // Where the fan droops most, the name is as big as anywhere, and its first letter is still
        // above the screen's edge.
        const Text& low = *hand[0]->nameText;
        EXPECT_GE(TypeSize(low) * low.WorldScale().y * pixelsPerUnit, kLeastPixels)
            << "on the most tilted card";
        if (low.Rotation() == 0) continue;
        const Transform fanned = hand[0]->node->WorldTransform();
        for (const float side : {-0.5f, 0.5f}) {
          const Vec2 start =
              fanned.Apply(low.LocalPosition() + Vec2(side * low.Measure().y, -low.Measure().x));
          EXPECT_GE(start.y, kit::View().Min().y + 0.05f) << "the name starts off the screen";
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
