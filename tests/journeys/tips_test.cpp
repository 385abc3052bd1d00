// The mascot's guides and the tutorial's bubbles as a newcomer meets them: every tip of a guide can
// be read, a tap on a tip is the tip's alone, and a tip goes with the screen that it explains.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <regex>
#include <sstream>

#include "base/content_file.h"
#include "battle/tutorial/battle_tutorial.h"
#include "collection/album/display_card.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/localization.h"
#include "engine/scene/game_time.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "menu/popups/popup_menu.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_stage.h"
#include "opponents/scripted_turns.h"
#include "player/player_data_manager.h"
#include "protocol/records/quests.h"
#include "support/battle_rig.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/reach.h"
#include "support/screen_reader.h"
#include "support/test_server.h"

namespace sb {
namespace {

PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

std::string Plain(const std::string& text) {
  return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

class MenuTips : public testing::Test {
 protected:
  TestServer server{{.grantsAnyWarlord = true}};
  GameRig game{
      {.connect = [this](const auto&) { return server.Connect(); },
       .extraScenes = {
           {"CardsMenu", [](Node*) {}}, {"ShopMenu", [](Node*) {}}, {"Battle", [](Node*) {}}}}};
};

TEST_F(MenuTips, ATipGoesWithThePopupThatTheBackKeyCloses) {
  const struct {
    const char* opener;
    const char* popup;
    bool PlayerDataManager::*seen;
    const char* tip;
  } popups[] = {
      {"Quests", "QuestPopup", &PlayerDataManager::questsTipSeenFlag, "Tips/QuestsIntro"},
      {"Skills", "SkillsMenu", &PlayerDataManager::skillsTipSeenFlag, "Tips/SkillsIntro"},
  };
  GameMenuManager& menu = EnterMainMenu(game);
  for (const auto& [opener, popup, seen, tip] : popups) {
    SCOPED_TRACE(popup);
    Profile().*seen = false;
    game.Tap(opener);
    game.WaitUntil(
        "the tip", [&] { return game.Shows(Plain(Translate(tip))); }, 3);
    game.PressKey(Key::Back);
    game.WaitUntil(
        popup, [&] { return !game.IsOn(popup); }, 3);
    EXPECT_FALSE(game.IsOn("VarorizTip"));
    EXPECT_FALSE(menu.tipsOpen);
    // The next tap is the menu's.
    EXPECT_TRUE(game.CanTap("Settings"));
    game.Tap("Settings");
    game.WaitFor("SettingsPopup", 1);
    game.Run(0.6);
    game.PressKey(Key::Back);
    game.WaitUntil(
        "the settings closed", [&] { return !game.IsOn("SettingsPopup"); }, 3);
  }
}

// A player who taps on and on, as on a button that seems not to answer, still reads every tip of
// the guide, and the tap that ends it does not start a match.
TEST_F(MenuTips, EveryTipOfTheFirstVisitGuideIsReadAndItsTapsReachNothingElse) {
  Ref<GameMenuManager> menu = &EnterMainMenu(game, {.firstVisit = true});
  game.WaitFor("ChooseNamePopup", 3);
  game.Tap("Username");
  game.Type("Alda");
  game.Tap("ChooseNamePopup/Ok");
  const std::vector<TutorialTip>& guide = MainMenuTipLibrary::Get().mainMenuFirstTimeTips;
  game.WaitUntil(
      "the guide", [&] { return menu->tipsOpen; }, 5);

  const Vec2 practice = game.Find("Practice")->WorldPosition();
  std::vector<double> secondsRead(guide.size());
  for (int taps = 0; menu->tipsOpen; ++taps) {
    if (taps == 100) game.Fail("The guide does not end");
    game.Tap(practice);
    for (int frame = 0; frame < 15; ++frame) {
      game.Step();
      for (size_t tip = 0; tip < guide.size(); ++tip) {
        if (game.Shows(Plain(guide[tip].GetLocalizedText()))) secondsRead[tip] += game.frameSeconds;
      }
    }
  }
  for (size_t tip = 0; tip < guide.size(); ++tip)
    EXPECT_GE(secondsRead[tip], 1.0) << guide[tip].uniqueId;

  game.Run(2);
  ASSERT_TRUE(menu) << "A match has started";
  EXPECT_FALSE(menu->animFlag) << "A match is starting";
  EXPECT_NE(MatchContext::playMode, PlayModes::Practice);
}

// Where a sprite is drawn, as an upright box: nothing here is turned.
Rect AreaOf(const Sprite& sprite) {
  const Transform world = sprite.WorldTransform();
  const Vec2 low = world.Apply(-sprite.Size() / 2.0f), high = world.Apply(sprite.Size() / 2.0f);
  return {(low + high) / 2.0f, glm::abs(high - low)};
}

// The words as they are laid out, about the text's middle.
Rect AreaOf(const Text& text) {
  const Transform world = text.WorldTransform();
  const Vec2 low = world.Apply(-text.Measure() / 2.0f), high = world.Apply(text.Measure() / 2.0f);
  return {(low + high) / 2.0f, glm::abs(high - low)};
}

bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 apart = glm::abs(a.centre - b.centre) * 2.0f;
  return apart.x < a.size.x + b.size.x && apart.y < a.size.y + b.size.y;
}

// "March on Events first" was said over the caption of the events tile, at both shapes.
TEST_F(MenuTips, TheGuideSpeaksBesideTheTileThatItNames) {
  const std::map<std::string, std::string> tileNamedBy{{"MenuEvents", "Events/Look/Face"},
                                                       {"MenuRanked", "Ranked/Look/Face"}};
  const std::vector<TutorialTip>& guide = MainMenuTipLibrary::Get().mainMenuFirstTimeTips;
  EnterMainMenu(game, {.firstVisit = true});
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    game.SetWindowSize(width, height);
    Profile().mainMenuTipSeenFlag = false;
    game.LoadScene("GameMenu");
    Ref<GameMenuManager> menu = &WaitForMainMenu(game);
    if (game.IsOn("ChooseNamePopup")) {
      game.Tap("Username");
      game.Type("Alda");
      game.Tap("ChooseNamePopup/Ok");
    }
    int named = 0;
    for (const TutorialTip& tip : guide) {
      game.WaitUntil(
          tip.uniqueId, [&] { return game.Shows(Plain(tip.GetLocalizedText())); }, 12);
      game.Run(1.2);
      const Sprite& speech = *menu->varorizTip->textBg;
      if (const auto tile = tileNamedBy.find(tip.uniqueId); tile != tileNamedBy.end()) {
        ++named;
        const auto* button = dynamic_cast<const Sprite*>(game.Find(tile->second));
        ASSERT_TRUE(button) << tile->second;
        EXPECT_FALSE(Overlap(AreaOf(speech), AreaOf(*button)))
            << tip.uniqueId << " is said over the tile " << tile->second;
      }
      game.Tap(speech.WorldPosition());
    }
    EXPECT_EQ(named, 2);
    game.WaitUntil(
        "the guide's end", [&] { return !menu->tipsOpen; }, 3);
  }
}

// Hears what the pointer does to the node that it is put on.
class PressProbe : public Component {
 public:
  int presses = 0;
  int clicks = 0;

 private:
  void OnPointerPress() override { ++presses; }
  void OnPointerReleaseOver() override { ++clicks; }
};

// What a press at the point would reach if the mascot were not there.
Collider* UnderTheMascot(const VarorizTipScript& mascot, Vec2 point) {
  Node* blocker = mascot.node->Find("Blocker");
  Collider* shield = blocker ? blocker->Get<Collider>() : nullptr;
  if (shield) shield->enabled = false;
  Collider* under = Collider::TopmostAt(point);
  if (shield) shield->enabled = true;
  return under;
}

PressProbe& ProbeOn(Collider& collider) {
  if (auto* probe = collider.node->Get<PressProbe>()) return *probe;
  return *collider.node->Add<PressProbe>();
}

// A press that closes a tip of a guide, the last one too, is the tip's alone: what lies under the
// words stays deaf to it, and hears the next press as ever. In the album that is a card, which
// must not open.
TEST(GuideEnds, ThePressThatClosesTheLastTipReachesNothingUnderItAndTheNextOneDoes) {
  TestServer server{{.grantsAnyWarlord = true}};
  GameRig game{{.connect = [&](const auto&) { return server.Connect(); },
                .extraScenes = {{"ShopMenu", [](Node*) {}}, {"Battle", [](Node*) {}}}}};
  const MainMenuTipLibrary& library = MainMenuTipLibrary::Get();
  PlayerDataManager* profile = nullptr;
  const auto menuWith = [&](bool PlayerDataManager::*flag, bool value, const char* opener) {
    return [&, flag, value, opener] {
      if (!opener) profile->*flag = value;
      game.LoadScene("GameMenu");
      WaitForMainMenu(game);
      if (opener) {
        profile->*flag = value;
        game.Tap(opener);
      }
    };
  };
  const struct {
    const char* name;
    std::function<void()> open;
    std::vector<TutorialTip> tips;
  } guides[] = {
      {"main menu",
       [&] {
         EnterMainMenu(game, {.firstVisit = true});
         profile = &Profile();
         game.WaitFor("ChooseNamePopup", 3);
         game.Tap("Username");
         game.Type("Alda");
         game.Tap("ChooseNamePopup/Ok");
       },
       library.mainMenuFirstTimeTips},
      {"quests", menuWith(&PlayerDataManager::questsTipSeenFlag, false, "Quests"),
       library.questsPopupTips},
      {"skills", menuWith(&PlayerDataManager::skillsTipSeenFlag, false, "Skills"),
       library.skillsPopupTips},
      {"mines", menuWith(&PlayerDataManager::firstMineUnlocked, true, nullptr), library.mineTips},
      {"warlords",
       [&] {
         game.LoadScene("GameMenu");
         GameMenuManager& menu = WaitForMainMenu(game);
         {
           const Reach::Shortcut byTheTest;
           profile->UnlockAllHeroes(menu.blockingOverlay());
         }
         game.WaitUntil("six warlords", [&] { return profile->ownedHeroCollection.size() == 6; });
         menuWith(&PlayerDataManager::changeWarlordTipSeenFlag, false, nullptr)();
       },
       library.changeWarlordTips},
      {"album",
       [&] {
         profile->deckTipSeenFlag = false;
         game.LoadScene("CardsMenu");
       },
       LoadContent<std::vector<TutorialTip>>("tutorial/deck_tips.json")},
  };
  for (const auto& guide : guides) {
    SCOPED_TRACE(guide.name);
    guide.open();
    Ref<VarorizTipScript> mascot;
    Vec2 point{};
    Ref<PressProbe> probe;
    for (size_t tip = 0; tip < guide.tips.size(); ++tip) {
      const std::string text = Plain(guide.tips[tip].GetLocalizedText());
      game.WaitUntil(
          guide.tips[tip].uniqueId, [&] { return game.Shows(text); }, 12);
      game.Run(1.2);
      mascot = game.Find<VarorizTipScript>("VarorizTip");
      const Rect speech = AreaOf(*mascot->textBg);
      // Somewhere on the words with something under it, from their middle outwards.
      Collider* under = nullptr;
      for (float along = 0; !under && along < 0.5f; along += 0.05f) {
        for (const float side : {1.0f, -1.0f}) {
          point = speech.centre + Vec2(side * along * speech.size.x, 0);
          if ((under = UnderTheMascot(*mascot, point))) break;
        }
      }
      ASSERT_TRUE(under) << "Nothing lies under " << guide.tips[tip].uniqueId;
      probe = &ProbeOn(*under);
      game.Tap(point);
      EXPECT_EQ(probe->presses + probe->clicks, 0) << PathOf(under->node) << " heard the press";
    }
    game.WaitUntil(
        "the guide's end", [&] { return !game.IsOn("VarorizTip"); }, 3);
    game.Run(1);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->presses + probe->clicks, 0) << "The press that ended the guide went through";
    CardsMenuManager* cards =
        game.IsOn("CardsMenuManager") ? game.Find<CardsMenuManager>("CardsMenuManager") : nullptr;
    if (cards) EXPECT_FALSE(cards->bigCardDisplay->IsActive()) << "A card has opened";

    // The screen, back in its place, answers the next press at the same point.
    Collider* under = Collider::TopmostAt(point);
    ASSERT_TRUE(under);
    PressProbe& next = ProbeOn(*under);
    const int before = next.presses;
    game.Tap(point);
    EXPECT_EQ(next.presses, before + 1) << PathOf(under->node) << " did not hear the next press";
    if (cards) {
      game.Run(0.5);
      EXPECT_TRUE(cards->bigCardDisplay->IsActive()) << "The next press opened no card";
    }
  }
}

// Every picture under the node that is shown.
void ShownSprites(const Node& node, std::vector<const Sprite*>& found) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
      sprite && sprite->GetPicture() && sprite->Alpha() > 0)
    found.push_back(sprite);
  for (const Node* child : node.Children())
    if (child->IsActive()) ShownSprites(*child, found);
}

// The mascot and its speech once covered the last row of skills, the chooser's arrow and name, a
// quest and the mine's words, and at 16:9 the third of three quests: what each guide explains stays
// in sight while it speaks. The quests popup keeps the size it opened to, and at 16:9, where the
// view is too short for it and the guide's band, only its words and numbers stay clear of the
// guide, and the top bar stands aside for it.
TEST_F(MenuTips, AGuideToAScreenSpeaksBelowWhatTheScreenShows) {
  const MainMenuTipLibrary& library = MainMenuTipLibrary::Get();
  // The guides of the warlords and the mines come as the menu opens, the others at a tap.
  const struct {
    const char* name;
    const std::vector<TutorialTip>& tips;
    bool PlayerDataManager::*due;
    bool dueWhen;
    const char* opener;
    std::vector<const char*> shows;
    const char* screen;
    bool isPopup = false;
    bool threeQuests = false;  // As for a player who first opens them days later.
  } guides[] = {
      {"skills",
       library.skillsPopupTips,
       &PlayerDataManager::skillsTipSeenFlag,
       false,
       "Skills",
       {"SkillsMenu/Board", "SkillsMenu/Warlord"},
       "SkillsMenu"},
      {"quests",
       library.questsPopupTips,
       &PlayerDataManager::questsTipSeenFlag,
       false,
       "Quests",
       {"QuestPopup/QuestManager", "QuestPopup/MineManager"},
       "QuestPopup",
       true},
      {"mines",
       library.mineTips,
       &PlayerDataManager::firstMineUnlocked,
       true,
       nullptr,
       {"QuestPopup/QuestManager", "QuestPopup/MineManager"},
       "QuestPopup",
       true},
      {"warlords",
       library.changeWarlordTips,
       &PlayerDataManager::changeWarlordTipSeenFlag,
       false,
       nullptr,
       {"ChooseHeroManager/Controls"},
       "ChooseHeroManager"},
      {"quests, three of them",
       library.questsPopupTips,
       &PlayerDataManager::questsTipSeenFlag,
       false,
       "Quests",
       {"QuestPopup/QuestManager", "QuestPopup/MineManager"},
       "QuestPopup",
       true,
       true},
      {"mines, with three quests",
       library.mineTips,
       &PlayerDataManager::firstMineUnlocked,
       true,
       nullptr,
       {"QuestPopup/QuestManager", "QuestPopup/MineManager"},
       "QuestPopup",
       true,
       true},
  };
  GameMenuManager& first = EnterMainMenu(game);
  {
    const Reach::Shortcut byTheTest;
    Profile().UnlockAllHeroes(first.blockingOverlay());
    game.WaitUntil("six warlords", [&] { return Profile().ownedHeroCollection.size() == 6; });
  }
  bool threeQuests = false;
  for (const auto& guide : guides) {
    if (guide.threeQuests && !threeQuests) {
      server.PlayerWithId(Profile().backendPlayerId)
          .UserData()
          .Set("activeQuests",
               std::vector<OnlineActiveQuest>{
                   {"FirstPractice", 0, 0, true}, {"PlayPractice3"}, {"WinPractice2"}});
      game.Restart();
      WaitForMainMenu(game);
      threeQuests = true;
    }
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", guide.name, width, height));
      game.SetWindowSize(width, height);
      PlayerDataManager& profile = Profile();
      if (!guide.opener) profile.*guide.due = guide.dueWhen;
      game.LoadScene("GameMenu");
      Ref<GameMenuManager> menu = &WaitForMainMenu(game);
      if (guide.opener) {
        profile.*guide.due = guide.dueWhen;
        game.Tap(guide.opener);
      }
      if (guide.isPopup) {
        game.WaitUntil(
            "the quests", [&] { return game.IsOn("QuestPopup/Quest1/Description"); }, 5);
        ASSERT_EQ(game.IsOn("QuestPopup/Quest3/Description"), guide.threeQuests);
      }
      const bool wordsOnly = guide.isPopup && width * 9 == height * 16;
      // How far the screen's title reaches under the top bar, as the bar stands.
      float titleUnderBar = -1e9f;
      const auto reachUnderBar = [&] {
        float under = -1e9f;
        const float barBottom = AreaOf(dynamic_cast<Sprite&>(*game.Find("Header/Bar"))).Min().y;
        for (Node* title : NodesAt(fmt::format("{}/TitleRibbon", guide.screen))) {
          std::vector<const Sprite*> ribbon;
          ShownSprites(*title, ribbon);
          for (const Sprite* sprite : ribbon) {
            EXPECT_LE(AreaOf(*sprite).Max().y, kit::View().Max().y) << PathOf(sprite);
            under = std::max(under, AreaOf(*sprite).Max().y - barBottom);
          }
        }
        return under;
      };
      for (const TutorialTip& tip : guide.tips) {
        game.WaitUntil(
            tip.uniqueId, [&] { return game.Shows(Plain(tip.GetLocalizedText())); }, 12);
        game.Run(1.2);
        const Sprite& mascot = *menu->varorizTip->bg;
        const Sprite& speech = *menu->varorizTip->textBg;
        for (const char* part : guide.shows) {
          std::vector<std::pair<Rect, const Node*>> shown;
          if (wordsOnly) {
            for (Text* text : VisibleTexts())
              if (PathOf(text).starts_with(PathOf(game.Find(part))) &&
                  !WithoutMarkup(*text).empty())
                shown.emplace_back(AreaOf(*text), text);
          } else {
            std::vector<const Sprite*> sprites;
            ShownSprites(*game.Find(part), sprites);
            for (const Sprite* sprite : sprites) shown.emplace_back(AreaOf(*sprite), sprite);
          }
          ASSERT_FALSE(shown.empty()) << part;
          for (const auto& [area, node] : shown) {
            EXPECT_FALSE(Overlap(AreaOf(mascot), area))
                << tip.uniqueId << ": the mascot covers " << PathOf(node);
            EXPECT_FALSE(Overlap(AreaOf(speech), area))
                << tip.uniqueId << ": the speech covers " << PathOf(node);
          }
        }
        titleUnderBar = std::max(titleUnderBar, reachUnderBar());
        game.Tap(speech.WorldPosition());
      }
      game.WaitUntil(
          "the guide's end", [&] { return !menu->tipsOpen; }, 3);
      game.Run(1);
      // The screen settles back where it stands without a guide.
      EXPECT_NEAR(game.Find(guide.shows.front())->WorldScale().x, 1, 1e-4);
      // Nor does the screen rise out of the view, or under the top bar, whose counters lie over a
      // popup's title, beyond where its title stands without a guide.
      EXPECT_LE(titleUnderBar, std::max(0.0f, reachUnderBar()) + 1e-4)
          << "the top bar covers " << guide.screen;
      game.PressKey(Key::Back);
      game.WaitUntil(
          guide.screen, [&] { return !game.IsOn(guide.screen); }, 3);
    }
  }
}

// At 16:9 the quests popup once stood at two thirds of its size while its guide spoke, and came
// back to its size in a jump as the guide ended; at 4:3 it kept its size.
TEST_F(MenuTips, TheQuestsPopupKeepsItsSizeWhileItsGuideSpeaks) {
  EnterMainMenu(game);
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    game.SetWindowSize(width, height);
    game.LoadScene("GameMenu");
    Ref<GameMenuManager> menu = &WaitForMainMenu(game);
    Profile().questsTipSeenFlag = false;
    game.Tap("Quests");
    game.WaitUntil(
        "the popup open", [&] { return menu->questPopup->isOpen(); }, 3);
    const Node& quests = *game.Find("QuestPopup/QuestManager");
    bool spoke = false;
    float smallest = 1, largest = 1;
    for (double waited = 0; waited < 30 && (!spoke || menu->tipsOpen);
         waited += game.frameSeconds) {
      game.Step();
      spoke = spoke || menu->tipsOpen;
      smallest = std::min(smallest, quests.WorldScale().x);
      largest = std::max(largest, quests.WorldScale().x);
    }
    ASSERT_TRUE(spoke);
    game.Run(1);
    EXPECT_NEAR(smallest, 1, 1e-4);
    EXPECT_NEAR(largest, 1, 1e-4);
    EXPECT_NEAR(quests.WorldScale().x, 1, 1e-4);
    game.PressKey(Key::Back);
    game.WaitUntil(
        "the popup closed", [&] { return !game.IsOn("QuestPopup"); }, 3);
  }
}

// The skills view and the warlord chooser, which fill the view, make room for their guides at 16:9
// by standing smaller above its band, and come back to their size as smoothly as they went.
TEST_F(MenuTips, TheFullViewsGrowBackWithoutAJumpAsTheirGuidesEnd) {
  GameMenuManager& first = EnterMainMenu(game);
  {
    const Reach::Shortcut byTheTest;
    Profile().UnlockAllHeroes(first.blockingOverlay());
    game.WaitUntil("six warlords", [&] { return Profile().ownedHeroCollection.size() == 6; });
  }
  const struct {
    const char* name;
    bool PlayerDataManager::*seen;
    const char* opener;
    const char* measured;
  } views[] = {
      {"skills", &PlayerDataManager::skillsTipSeenFlag, "Skills", "SkillsMenu/Board"},
      {"warlords", &PlayerDataManager::changeWarlordTipSeenFlag, nullptr,
       "ChooseHeroManager/Controls"},
  };
  for (const auto& view : views) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", view.name, width, height));
      game.SetWindowSize(width, height);
      if (!view.opener) Profile().*view.seen = false;
      game.LoadScene("GameMenu");
      Ref<GameMenuManager> menu = &WaitForMainMenu(game);
      if (view.opener) {
        Profile().*view.seen = false;
        game.Tap(view.opener);
      }
      game.WaitUntil(
          "the guide", [&] { return menu->tipsOpen; }, 10);
      Ref<Node> measured = game.Find(view.measured);
      // The largest change of size from one frame to the next, of all the way that it goes.
      float last = measured->WorldScale().x, smallest = last, steepest = 0;
      const auto measure = [&] {
        game.Step();
        ASSERT_TRUE(measured);
        const float now = measured->WorldScale().x;
        steepest = std::max(steepest, std::abs(now - last));
        smallest = std::min(smallest, now);
        last = now;
      };
      for (double waited = 0; waited < 30 && menu->tipsOpen; waited += game.frameSeconds) measure();
      ASSERT_FALSE(menu->tipsOpen);
      for (double waited = 0; waited < 1; waited += game.frameSeconds) measure();
      EXPECT_LE(steepest, (1 - smallest) / 3 + 1e-4) << "a jump in size";
      EXPECT_NEAR(last, 1, 1e-4);
      game.PressKey(Key::Back);
      game.Run(2);
    }
  }
}

// The bubble stands over a card of the hand. A pointer on the bubble is on the bubble: the card
// stays in the hand while it lies there, and after the tap that sends the bubble away, until the
// pointer moves onto the card.
TEST(BattleTips, ATapOnABubbleOverTheHandPicksUpNoCardAndTheNextClicksStillDo) {
  BattleRig rig;
  BattleTutorial& tutorial = *rig.manager->tutorial;
  BuildTutorialGuides(Stage::SceneRoot(), &tutorial);
  CardScript* card = rig.Give(kPlayer, R"({"attack": 2, "maxHealth": 2})");
  rig.Run(1);
  const Vec2 onBubble = card->node->WorldPosition();
  tutorial.ShowTutorialTip({.tipText = "A bubble", .tipPosition = onBubble, .tipDuration = 600},
                           false);
  rig.Hover(onBubble + Vec2(0.1f, 0));
  rig.Run(1.2);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);

  rig.Tap(onBubble + Vec2(0.1f, 0));
  rig.Run(1);
  EXPECT_FALSE(tutorial.tutorialTip->waitingForClickFlag);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);
  rig.MoveTo(onBubble, 0.1);
  EXPECT_EQ(card->cardState, CardStateOptions::inHandShowing);
  rig.MoveTo(Vec2(4, 1), 0.5);
  EXPECT_EQ(rig.manager->GetUIState(), UIstateOptions::normalBattle);
  EXPECT_NE(card->cardState, CardStateOptions::inHandMoving);

  // A real click on the card picks it up, and the next one puts it down on the field.
  rig.Run(1);
  rig.Tap(card);
  EXPECT_EQ(card->cardState, CardStateOptions::inHandMoving);
  rig.MoveTo(Vec2(4, -0.2f), 0.5);
  rig.Tap(Vec2(4, -0.2f));
  rig.Settle();
  EXPECT_EQ(rig.Units(kPlayer).size(), 1u);
}

// A newcomer takes a moment to find a tip and reads some 150 words a minute.
double SecondsToRead(const std::string& text) {
  std::istringstream words(Plain(text));
  return 1.5 + static_cast<double>(std::distance(std::istream_iterator<std::string>(words),
                                                 std::istream_iterator<std::string>())) /
                   2.5;
}

// The lessons' timed tips were gone before a slow reader had read the longer ones, in Spanish even
// more than in English. The longest of each presenter is watched untapped until it goes.
TEST(BattleTips, ATimedTipOfTheLessonsStaysUntilItsWordsCanBeRead) {
  BattleRig rig;
  BattleTutorial& tutorial = *rig.manager->tutorial;
  BuildTutorialGuides(Stage::SceneRoot(), &tutorial);
  const struct Restore {
    ~Restore() { Localization::SetLanguage("en"); }
  } restore;
  for (const char* language : {"en", "es"}) {
    Localization::SetLanguage(language);
    for (const bool byMascot : {false, true}) {
      const ScriptedAction* longest = nullptr;
      for (const TutorialStage* stage : Profile().tutorialStages) {
        for (const TurnScriptedData& turn : stage->turnScriptedData) {
          for (const ScriptedAction& step : turn.scriptedActions) {
            const bool timed = step.smallTipParams.tipDuration < 60 &&
                               !step.smallTipParams.preventSkipTip && !step.textReference.empty();
            if (!timed || (step.scriptedActionData.front().actionType ==
                           ScriptedActionType::VarorizlTip) != byMascot)
              continue;
            if (!longest ||
                SecondsToRead(step.GetLocalizedText()) > SecondsToRead(longest->GetLocalizedText()))
              longest = &step;
          }
        }
      }
      ASSERT_TRUE(longest);
      const std::string text = longest->GetLocalizedText();
      SCOPED_TRACE(fmt::format("{}: {}", language, text));
      TutorialTipScript* presenter = byMascot ? tutorial.varorizTip : tutorial.tutorialTip;
      tutorial.ShowTutorialTip(
          {.tipText = text, .tipDuration = longest->smallTipParams.tipDuration}, byMascot);
      rig.WaitUntil(
          "the words", [&] { return rig.Shows(Plain(text)); }, 2);
      double shown = 0;
      for (; presenter->waitingForClickFlag && shown < 60; shown += rig.frameSeconds) rig.Step();
      EXPECT_GE(shown, SecondsToRead(text));
      rig.Run(1);
    }
  }
}

// A timed tip goes once its fade-in and its authored time are over, however many words it has: it
// is the content's business to give each tip time enough. Twelve words authored for 3 s, untapped.
TEST(TipTimes, ATimedTipGoesAfterItsFadeAndItsAuthoredTime) {
  GameRig game({.scene = ""});
  TutorialTipScript* bubble = BuildTutorialTip(game.Root(), "Tip");
  VarorizTipScript* mascot = BuildVarorizTip(game.Root());
  const TutorialTip authored{.uniqueId = "MenuWelcome", .tipDuration = 3};
  const SmallTipData made{.tipText = authored.GetLocalizedText(), .tipDuration = 3};
  ASSERT_EQ(std::ranges::distance(std::views::split(made.tipText, ' ')), 12);
  const float bubbleFade = bubble->fadeDuration;
  const float mascotFade = mascot->fadeDuration + mascot->textDelay;
  const struct {
    const char* form;
    TutorialTipScript* presenter;
    std::function<Routine()> show;
    float seconds;  // From the start.
  } forms[] = {
      {"bubble, authored", bubble, [&] { return bubble->ShowTip(authored); }, bubbleFade + 3},
      {"bubble, made", bubble, [&] { return bubble->ShowTip(made); }, bubbleFade + 3},
      {"mascot, authored", mascot, [&] { return mascot->ShowTip(authored); }, mascotFade + 3},
      {"mascot, made", mascot, [&] { return mascot->ShowTip(made); }, mascotFade + 3},
      // A guide's clock starts with the tip, before the mascot speaks it.
      {"guide", mascot, [&] { return mascot->ShowTipSequence({authored}); },
       mascot->fadeDuration + 3},
  };
  for (const auto& [form, presenter, show, seconds] : forms) {
    SCOPED_TRACE(form);
    const double start = Time::Now();
    presenter->Start(show());
    game.Step();
    ASSERT_TRUE(presenter->waitingForClickFlag);
    while (presenter->waitingForClickFlag && Time::Now() - start < 30) game.Step();
    EXPECT_NEAR(Time::Now() - start, seconds, 1.5 * game.frameSeconds);
    game.Run(2);
  }
}

// Every tip that goes by itself is given time enough to be read, in every language, and a battle's
// tips at the pace of the fastest battle: its clock runs faster than the reader.
TEST(TipTimes, EveryTimedTipIsAuthoredLongEnoughToBeRead) {
  constexpr float kQuickestBattle = 1.3f;
  GameRig game({.scene = ""});
  const struct Restore {
    ~Restore() { Localization::SetLanguage("en"); }
  } restore;
  for (const std::string& language : {"en", "es"}) {
    Localization::SetLanguage(language);
    struct Timed {
      std::string name, text;
      float seconds, pace;
    };
    std::vector<Timed> tips;
    const auto add = [&](const TutorialTip& tip, float pace) {
      tips.push_back({tip.uniqueId, tip.GetLocalizedText(), tip.tipDuration, pace});
    };
    // The battle's opening shows its tips before the match's pace is set.
    const TutorialTipLibrary& battle = TutorialTipLibrary::Get();
    for (const TutorialTip* tip :
         {&battle.healthIconTip, &battle.attackIconTip, &battle.defeatEnemyTip})
      add(*tip, 1);
    add(battle.buildingVarorizTip, kQuickestBattle);
    const MainMenuTipLibrary& menu = MainMenuTipLibrary::Get();
    for (const auto* guide : {&menu.mainMenuFirstTimeTips, &menu.questsPopupTips,
                              &menu.skillsPopupTips, &menu.changeWarlordTips, &menu.mineTips})
      for (const TutorialTip& tip : *guide) add(tip, 1);
    for (const TutorialTip& tip : LoadContent<std::vector<TutorialTip>>("tutorial/deck_tips.json"))
      add(tip, 1);
    for (const TutorialStage* stage : AuthoredTutorialStages()) {
      for (const TurnScriptedData& turn : stage->turnScriptedData) {
        for (const ScriptedAction& step : turn.scriptedActions) {
          const ScriptedActionType kind = step.scriptedActionData.front().actionType;
          if (kind != ScriptedActionType::SmallTip && kind != ScriptedActionType::VarorizlTip)
            continue;
          for (const bool untargeted : {false, true}) {
            if (untargeted && step.untargetedTextReference.empty()) continue;
            tips.push_back({untargeted ? step.untargetedTextReference : step.textReference,
                            step.GetLocalizedText(untargeted), step.smallTipParams.tipDuration,
                            kQuickestBattle});
          }
        }
      }
    }
    ASSERT_GT(tips.size(), 40u);
    for (const Timed& tip : tips) {
      EXPECT_GE(tip.seconds, SecondsToRead(tip.text) * tip.pace)
          << language << " " << tip.name << ": " << tip.text;
    }
  }
}

}  // namespace
}  // namespace sb
