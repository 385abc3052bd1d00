// The main menu as a player meets it: notices, the back key, settings and a lost connection.
#include <gmock/gmock.h>

#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "collection/warlords/choose_hero_manager.h"
#include "device/device.h"
#include "engine/draw/effect.h"
#include "engine/draw/effects/emission.h"
#include "engine/draw/renderer.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "engine/ui/text_field.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"
#include "menu/news/balance_changes_popup.h"
#include "menu/news/rebalanced_displays.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/settings/settings_popup.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/widgets/click_navigation.h"
#include "meta/events/menu_timed_events.h"
#include "net/backend_client.h"
#include "net/connection.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"
#include "support/game_rig.h"
#include "support/log_capture.h"
#include "support/main_menu.h"
#include "support/reach.h"
#include "support/test_server.h"

namespace sb {
namespace {

using enum IngameNotification::EType;
using testing::IsEmpty;
using namespace std::chrono_literals;

// Drives the running main menu by taps, key presses and simulated time, and checks both what the
// player sees and the profile, device and connection state behind it. Most tests share a fixture
// that joins a game rig to a test server through one set of network faults, so a test can take the
// server away and bring it back while the menu runs. A test enters the menu first, since that
// fills the reference its checks read, then opens something, gives it time to settle and closes
// it. Many finish by proving that the menu is idle and still answers.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// Without an address the piece is expected in a plain message popup; with one, in a confirmation
// popup whose OK opens the address.
NewsPieceData News(std::string text, std::string url = {}) {
  return {.messageEn = std::move(text), .messageUrl = std::move(url)};
}

// GoogleTest builds a new fixture for each test, so faults set and players changed through these
// members start afresh every time.
class MainMenu : public testing::Test {
 protected:
  void Enter(const MenuPlayer& player = {}) { menu = &EnterMainMenu(game, player); }

  // Fails if the popup does not come or does not go. The pause lets the opening settle, so that
  // the key meets an open popup and not one still on its way in.
  void GoBackFrom(const char* popup) {
    game.WaitFor(popup, 3);
    game.Run(0.6);
    game.PressKey(Key::Back);
    game.WaitUntil(
        popup, [&] { return !game.IsOn(popup); }, 3);
  }

  void Open(const char* button) {
    game.Tap(button);
    game.Run(0.7);
  }

  // Uses the settings popup as a probe: it opens and closes only if nothing left behind still
  // blocks the menu. The flags are read after that round trip, and the quit check shows that no
  // earlier Back fell through a popup and reached the menu itself.
  void ExpectMenuWorks() {
    game.Run(0.7);
    Open("Settings");
    GoBackFrom("SettingsPopup");
    EXPECT_FALSE(menu->animFlag || menu->popupOpen || menu->currentNotification);
    EXPECT_FALSE(game.QuitRequested());
  }

  // The server and the faults are declared before the rig because its connect callback uses both;
  // members are destroyed in reverse order, so the rig goes first.
  TestServer server{{.grantsAnyWarlord = true}};
  // Every connection is given this same object, so a field changed in mid-test also governs
  // connections made later, as after a restart.
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  // The extra scenes have empty builders: a test can leave the menu for them and check the
  // arrival, without their contents playing a part.
  GameRig game{
      {.connect = [this](const auto&) { return server.Connect(faults); },
       .extraScenes = {
           {"CardsMenu", [](Node*) {}}, {"ShopMenu", [](Node*) {}}, {"Battle", [](Node*) {}}}}};
  // Take it again from WaitForMainMenu after a scene load or restart, before calling
  // ExpectMenuWorks, which reads the flags through it.
  Ref<GameMenuManager> menu;
};

// Every kind of notice, with the popup that shows it and the button of that popup which only
// closes it.
struct NoticeCase {
  IngameNotification notice;
  const char* popup;
  // A path that starts at the popup. Where the popup has two answers it names the one that
  // declines, such as Cancel for news with an address.
  const char* closeButton;
};

// Call it only after Enter, as it reads the current hero, the first quest and the first balance
// news from the loaded profile. The request to register has to stay last, because its answer opens
// the name popup, which would come between it and a following notice.
std::vector<NoticeCase> EveryKindOfNotice() {
  const RawCardScript* hero = Profile().currentHero()->cardScript;
  BalanceNewsData onePage = Profile().onlinePlayerData->BalanceNews.at(0);
  // Trims a copy, so the profile keeps its full news. With a single page the first OK closes the
  // popup instead of turning to another page.
  onePage.balanceChangeSeries.resize(1);
  return {
      {{QuestComplete, QuestProgress{&Profile().questCollection->questCollection.at(0)}},
       "FinishedQuestPopup",
       "FinishedQuestPopup/Ok"},
      {{NewSkill, hero, 1}, "NewSkillPopup", "NewSkillPopup/Ok"},
      {{TextMessage, std::string("Hail")}, "MessagePopup", "MessagePopup/Ok"},
      {{NewsPiece, News("Read on", "https://news.example/")},
       "ConfirmationPopup",
       "ConfirmationPopup/Cancel"},
      {{NewsPiece, News("Tidings")}, "MessagePopup", "MessagePopup/Ok"},
      {{BalanceChanges, onePage}, "BalanceChangesPopup", "BalanceChangesPopup/Ok"},
      {{RankUp, 4}, "RankUpPopup", "RankUpPopup/Ok"},
      {{TournamentReward, OnlineTournamentReward{}},
       "TournamentResultPopup",
       "TournamentResultPopup/Close"},
      {{TimedOffer}, "TimedOfferPopup", "TimedOfferPopup/Close"},
      {{Prize, PrizeData{"Spoils", Picture("shop/xp_boost"), 2}}, "PrizePopup", "PrizePopup/Ok"},
      {{WatchAd}, "ShowAdPopup", "ShowAdPopup/Cancel"},
      // Its only answer leads to registering, which begins with a name.
      {{PleaseRegisterMessage, std::string("Enlist")}, "MessagePopup", "MessagePopup/Ok"},
  };
}

// All the notices are queued before the first is dismissed, so each must wait for its predecessor
// to close and they must come in the order they were added.
TEST_F(MainMenu, TheBackKeyDismissesEveryKindOfNotice) {
  Enter();
  const std::vector<NoticeCase> notices = EveryKindOfNotice();
  for (const NoticeCase& kind : notices) Profile().AddIngameNotification(kind.notice);

  for (const NoticeCase& kind : notices) {
    game.WaitFor(kind.popup, 3);
    // The popup alone does not identify the notice: MessagePopup serves a text message, news
    // without an address and the request to register.
    EXPECT_EQ(menu->currentNotification->notificationType, kind.notice.notificationType);
    GoBackFrom(kind.popup);
  }
  // Back on the request to register counts as its only answer, so the name popup follows.
  GoBackFrom("ChooseNamePopup");
  // For news with an address Back must mean Cancel, so nothing may have been opened.
  EXPECT_EQ(Device::Current().desktop.lastOpenedUrl, "");
  ExpectMenuWorks();
  // With no popup left, the same key asks to quit; ExpectMenuWorks has just shown that it had not
  // done so before.
  game.PressKey(Key::Back);
  EXPECT_TRUE(game.QuitRequested());
}

TEST_F(MainMenu, EveryKindOfNoticeClosesByItsOwnButton) {
  Enter();
  const std::vector<NoticeCase> notices = EveryKindOfNotice();
  for (const NoticeCase& kind : notices) Profile().AddIngameNotification(kind.notice);

  for (const NoticeCase& kind : notices) {
    SCOPED_TRACE(kind.closeButton);
    game.WaitFor(kind.closeButton, 3);
    game.Run(0.6);
    EXPECT_EQ(menu->currentNotification->notificationType, kind.notice.notificationType);
    game.Tap(kind.closeButton);
    game.WaitUntil(
        kind.popup, [&] { return !game.IsOn(kind.popup); }, 3);
  }
  GoBackFrom("ChooseNamePopup");
  EXPECT_EQ(Device::Current().desktop.lastOpenedUrl, "");
  // Proves that none of the buttons led on to another scene, as an offer's or a prize's might.
  EXPECT_EQ(Stage::SceneName(), "GameMenu");
  ExpectMenuWorks();
}

TEST_F(MainMenu, ARewardLeftUncollectedIsOfferedOnceOnTheNextVisit) {
  Enter();
  // Put straight into the pending list, as a reward that the player has earned but not collected.
  Profile().pendingTournamentRewards.emplace_back().tournamentDataId = "spring";
  Profile().AnnouncePendingRewards();
  // Back closes the popup without collecting, so the reward stays pending for the next visit. The
  // check that follows would fail if it were offered again at once.
  GoBackFrom("TournamentResultPopup");
  ExpectMenuWorks();

  game.Tap("Cards");
  game.WaitForScene("CardsMenu");
  game.LoadScene("GameMenu");
  // The popup opens by itself as the scene loads, so it is dismissed before the menu is awaited.
  GoBackFrom("TournamentResultPopup");
  menu = &WaitForMainMenu(game);
  ExpectMenuWorks();
}

TEST_F(MainMenu, NewsOpensOnlyWebAddressesAndLeavesTheNextNoticeAlone) {
  Enter();
  for (const char* url : {"file:///etc/passwd", "https://news.example/"}) {
    Profile().AddIngameNotification({NewsPiece, News("Read on", url)});
    Profile().AddIngameNotification({TextMessage, std::string("Next")});
    Open("ConfirmationPopup/Ok");
    // Long enough for the first popup to finish closing. That ending must not clear the open flag,
    // which by now belongs to the next notice.
    game.Run(2);
    EXPECT_TRUE(game.Shows("Next"));
    EXPECT_TRUE(menu->popupOpen);
    // The file address comes first in the loop, so nothing has been opened yet and the expected
    // value is empty; the web address, which begins with 'h', must then be recorded whole.
    EXPECT_EQ(Device::Current().desktop.lastOpenedUrl, url[0] == 'h' ? url : "");
    GoBackFrom("MessagePopup");
  }
}

TEST_F(MainMenu, NoNoticeIsTakenOnceTheSceneIsBeingLeft) {
  Enter();
  game.Tap("Cards");
  // Added between the tap and the change of scene. The menu must leave it in the queue, or it
  // would be lost with the popup that showed it.
  Profile().AddIngameNotification({TextMessage, std::string("Later")});
  game.WaitForScene("CardsMenu");
  EXPECT_EQ(Profile().notificationQueue.size(), 1u);
}

TEST_F(MainMenu, AnOvertakenOpeningChangesNothing) {
  Enter();
  for (const bool skipAnim : {false, true}) {
    menu->ClickSettings();
    // Two frames are too few for the opening to finish, so the close overtakes it, once animated
    // and once skipped. If the opening carried on afterwards it would leave a flag set or a popup
    // on screen.
    game.Step(2);
    menu->CloseSettingsPopup(skipAnim);
    ExpectMenuWorks();
  }
}

TEST_F(MainMenu, TheInboxShowsABalanceNoticePageByPage) {
  Enter();
  Profile().currentHero()->expPoints = 100'000;
  const LogCapture errors;
  Open("Settings");
  Open("InboxTab");
  // Looks for the button inside the second message's own node, so the tap opens that message and
  // not another with a button of the same name.
  game.Tap(menu->settingsPopup->inboxMessageElements.at(1)->node->Find("Read"));
  game.Run(1);
  // The notice has three pages: Next leads from the first to the second and on to the third, where
  // the button reads OK and closes the popup.
  for (const char* label : {"Next", "Next", "OK"}) {
    game.Tap(Label(label));
    game.Run(0.5);
  }
  EXPECT_THAT(errors.Lines(), testing::IsEmpty());
  ExpectMenuWorks();
}

TEST_F(MainMenu, ABalanceNoticeHidesWhatDoesNotExist) {
  Enter();
  // The card data is shared by pointer, so the list is saved here and put back right after the
  // call; otherwise later tests in this process would meet a hero with an ability missing.
  auto* hero = const_cast<RawCardScript*>(Profile().currentHero()->cardScript);
  const auto abilities = hero->activeAbilities;
  hero->activeAbilities.pop_back();
  const LogCapture errors;
  menu->balanceChangesPopup->ShowBalanceChanges(
      {.balanceChangeSeries = {{{{BalanceChangeType::activeAbility3}, hero->uniqueId},
                                {{}, "no such card"},
                                {{}, hero->uniqueId}}}},
      {});
  hero->activeAbilities = abilities;

  // One error is for the third ability, just removed, and one for the unknown card. The last entry
  // names an existing hero and no ability, so only slot 2 stays active.
  EXPECT_EQ(errors.Lines().size(), 2u);
  for (const int slot : {0, 1, 2})
    EXPECT_EQ(menu->balanceChangesPopup->abilitySlots[slot]->IsActive(), slot == 2);
}

// The name is all that the popup asks for, so a click on its question, or OK or Enter with too
// short a name, leaves the typing in the field: a newcomer never has to find the field first.
TEST_F(MainMenu, ANewcomerTypesANameWithoutClickingTheField) {
  Enter({.firstVisit = true});
  game.WaitFor("ChooseNamePopup", 3);
  game.Run(0.6);
  game.Type("Al");
  // Clicks the sheet rather than the field. If that took the focus away, "da" would be lost and
  // the field would hold only "Al".
  game.Tap(game.Find("ChooseNamePopup/Sheet")->WorldPosition());
  game.Type("da");
  EXPECT_EQ(menu->inputFieldUsername->GetText(), "Alda");

  // End puts the caret behind "Alda", so four Backspaces empty the field and Enter is then refused
  // for an empty name.
  game.PressKey(Key::End);
  for (int i = 0; i < 4; ++i) game.PressKey(Key::Backspace);
  game.PressKey(Key::Enter);
  game.WaitForText("That name is too short");
  // Two letters are still too few. The refusal must keep both the text and the focus, so that
  // "isa" completes it to "Brisa".
  game.Type("Br");
  game.Tap("ChooseNamePopup/Ok");
  game.WaitForText("That name is too short");
  game.Type("isa");
  game.Tap("ChooseNamePopup/Ok");
  game.WaitUntil(
      "the name popup closed", [&] { return !game.IsOn("ChooseNamePopup"); }, 5);
  EXPECT_EQ(GameStaticData::playerNameOnline, "Brisa");
}

// The caret stands just after the last letter typed, with clear space between the two, on either
// shape of screen: the letters as drawn end before the first column of the caret.
TEST(NameField, TheCaretStandsClearOfTheLastLetter) {
  // One wide and one nearly square window, 16:9 and 4:3, because the layout differs between them.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    GameRig game({.width = width, .height = height});
    GameMenuManager& menu = EnterMainMenu(game, {.firstVisit = true});
    game.WaitFor("ChooseNamePopup", 3);
    game.Run(0.6);
    game.Type("Brannoc");
    const TextField& field = *menu.inputFieldUsername;
    const auto& caret = dynamic_cast<const Sprite&>(*field.caret);
    // The caret is hidden in both pictures, so its own pixels can never be counted as part of a
    // letter.
    const auto shoot = [&](bool letters) {
      field.label->SetActive(letters);
      field.caret->SetActive(false);
      return Renderer::Current().Snapshot(Stage::Current());
    };
    // No frame runs between the two pictures, so they differ only where the label has drawn
    // something.
    const Bitmap bare = shoot(false), written = shoot(true);
    const Transform world = caret.WorldTransform();
    // Takes two opposite corners of the caret. Window coordinates may run the other way from world
    // ones, so the code below uses the smaller and larger of each pair instead of trusting their
    // names.
    const Vec2 low = Screen::WorldToWindow(world.Apply(-caret.Size() / 2.0f));
    const Vec2 high = Screen::WorldToWindow(world.Apply(caret.Size() / 2.0f));
    int inked = -1;  // The last column of the letters beside the caret.
    // Scans only the rows that the caret covers, over the full width, and keeps the rightmost
    // column that differs.
    for (int y = static_cast<int>(std::min(low.y, high.y)); y < std::max(low.y, high.y); ++y)
      for (int x = 0; x < written.size.x; ++x)
        if (written.At(x, y) != bare.At(x, y)) inked = std::max(inked, x);
    // With no letter found the value would stay -1 and the comparison below would pass without
    // proving anything.
    ASSERT_GE(inked, 0) << "no letter is drawn";
    // Demands a whole empty column: if the letters end in column 640, a caret that begins in 641
    // fails and one in 642 passes.
    EXPECT_GT(std::floor(std::min(low.x, high.x)), inked + 1.0f)
        << "the caret stands at " << low.x << ", the letters end at " << inked;
  }
}

TEST_F(MainMenu, ANewcomerChoosesANameHearsTheMascotAndRegisters) {
  Enter({.firstVisit = true});
  {
    // The scope ends the capture after the refused name, so warnings from later steps do not
    // count.
    const LogCapture errors(LogLevel::Warning);
    game.WaitFor("ChooseNamePopup", 3);
    game.Tap("ChooseNamePopup/Ok");
    game.WaitForText("That name is too short, too long, or has signs that a name cannot have.");
    EXPECT_THAT(errors.Lines(), IsEmpty()) << "An empty name is the player's mistake";
  }
  EXPECT_TRUE(game.IsOn("ChooseNamePopup"));
  game.Tap("Username");
  game.Type("Alda");
  game.Tap("ChooseNamePopup/Ok");
  game.WaitForText("Welcome to your war camp");
  EXPECT_TRUE(game.Shows("Alda"));
  // The menu stays blocked while the mascot speaks.
  EXPECT_FALSE(game.CanTap("Practice"));
  game.WaitFor("FirstSessionAnim", 40);

  Open("Settings");
  Open("SettingsPopup/Register");
  // First the registration is abandoned, to show that the menu recovers and that the form can be
  // opened a second time.
  game.Tap("RegisterPopup/Close");
  game.WaitUntil(
      "the registration closed", [&] { return !game.IsOn("RegisterPopup"); }, 3);
  ExpectMenuWorks();
  Open("Settings");
  Open("SettingsPopup/Register");
  game.Tap("Email");
  game.Type("alda@b.example");
  // Without a password OK brings a message instead of registering. The address is not typed again
  // afterwards, so the form must have kept it.
  Open("RegisterPopup/Ok");
  Open("MessagePopup/Ok");
  game.Tap("Password");
  game.Type("long secret");
  game.Tap("RegisterPopup/Ok");
  game.WaitUntil("the registration", [] { return !Profile().isGuestAccount; });
}

TEST_F(MainMenu, EveryPopupOfTheMenuClosesByItsOwnButton) {
  Enter();
  const struct {
    // Tapped in turn, for a popup that is reached through another: Settings, then Language.
    std::vector<const char*> openers;
    const char* popup;
    const char* closeButton;
  } popups[] = {
      {{"Achievements"}, "AchievementsPopup", "AchievementsPopup/Close"},
      {{"Quests"}, "QuestPopup", "QuestPopup/Close"},
      {{"Friends"}, "FriendsPopup", "FriendsPopup/Close"},
      {{"Skills"}, "SkillsMenu", "SkillsMenu/Close"},
      {{"Events"}, "EventsPopup", "EventsPopup/Close"},
      {{"Settings", "Language"}, "LanguagesPopup", "LanguagesPopup/Close"},
      // A guest without a name is asked for one before registering.
      {{"Settings", "SettingsPopup/Register"}, "ChooseNamePopup", "ChooseNamePopup/Close"},
  };
  for (const auto& [openers, popup, closeButton] : popups) {
    SCOPED_TRACE(popup);
    for (const char* opener : openers) Open(opener);
    game.WaitFor(closeButton, 3);
    game.Tap(closeButton);
    game.WaitUntil(
        popup, [&] { return !game.IsOn(popup); }, 3);
    // Also catches a settings popup left open beneath the one just closed.
    ExpectMenuWorks();
  }
}

TEST_F(MainMenu, TheAchievementsPopupOpensTheGameServicesOwnList) {
  Enter();
  Open("Achievements");
  // Cleared first, so that the notice found below can only come from this tap.
  Device::Current().desktop.lastNotice.reset();
  game.Tap("AchievementsPopup/GameService");
  ASSERT_TRUE(Device::Current().desktop.lastNotice);
  EXPECT_EQ(Device::Current().desktop.lastNotice->title,
            Translate("MainMenu/Buttons/Achievements"));
}

TEST_F(MainMenu, TheLanguageIsKeptBetweenRuns) {
  Enter();
  Open("Settings");
  Open("Language");
  game.Tap("Spanish");
  EXPECT_TRUE(game.Shows("Nivel 1"));
  // The text before this shows that the choice takes effect at once, the one after it that a new
  // run reads it back.
  game.Restart();
  WaitForMainMenu(game);
  EXPECT_TRUE(game.Shows("Tienda"));
}

// Before the back end has ever handed out quests, the badge promises as many as there will be.
TEST_F(MainMenu, TheQuestsBadgeCountsNewQuestsOnceTheyAreKnown) {
  Enter();
  while (Profile().GetHighestWarlordLevel() < 2) Profile().currentHero()->expPoints += 100;
  Profile().newQuestAvailable = 1;
  struct Case {
    bool signedIn, tipSeen;
    std::string badge;
  };
  for (const Case& test : std::vector<Case>{
           {true, false, "1"}, {true, true, "1"}, {false, true, "1"}, {false, false, "3"}}) {
    // Nothing in the loop signs in again, so the signed-out cases have to come last. Only a player
    // who is signed out and has not seen the tip gets the promised 3; the other three combinations
    // show the known count of 1.
    if (!test.signedIn) Connection::Backend().ForgetCredentials();
    Profile().mainMenuTipSeenFlag = test.tipSeen;
    menu->UpdateUnseenQuestsCounter();
    EXPECT_EQ(menu->unseenQuestsCounter->label->GetText(), test.badge)
        << test.signedIn << test.tipSeen;
  }
}

// The events popup's motes drift over the menu around it. Falling across the top bar's small,
// dimmed texts, they made them misread: an "n" over a mote looked like a "p".
TEST_F(MainMenu, TheEventsPopupsMotesStayOffTheTopBar) {
  game.SetWindowSize(1280, 720);  // Where the top bar comes lowest.
  Enter();
  Open("Events");
  const auto* motes = dynamic_cast<const Particles*>(menu->eventsMenuAnim);
  ASSERT_TRUE(motes && motes->IsActive());
  const Text* rating = menu->ratingDescLabel;
  const float textBottom = rating->WorldPosition().y - rating->Measure().y / 2;
  // Starts far below the motes, in heights relative to the effect, whose own position is added at
  // the end.
  float highest = -100;
  for (const Emitter& emitter : FindEffect(motes->GetEffect()).emitters) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      // Computes the particles directly instead of watching frames: four seeds over thirty seconds
      // in steps of a tenth, so the result does not hang on one lucky moment.
      for (double time = 0; time < 30; time += 0.1) {
        std::vector<Particle> particles;
        Emit(emitter, seed, time, 1e9, particles);
        for (const Particle& particle : particles) {
          // The upper edge counts, not the centre: a mote at height 3 with size 0.2 and stretch 1
          // reaches 3.1.
          highest = std::max(highest, particle.position.y + particle.size * emitter.stretch.y / 2);
        }
      }
    }
  }
  EXPECT_LT(motes->WorldPosition().y + highest, textBottom);
}

TEST_F(MainMenu, GoesOfflineAndComesBack) {
  Enter();
  faults->serverDown = true;
  // The menu has to notice the loss by itself; until it does, a tap on Shop would not show the
  // offline popup.
  game.WaitUntil("offline", [] { return MatchContext::currentlyOffline; });
  EXPECT_FALSE(game.IsOn("GemCounter"));
  game.Tap("Shop");
  GoBackFrom("OfflinePopup");
  ExpectMenuWorks();

  faults->serverDown = false;
  game.Tap("Shop");
  game.WaitForScene("ShopMenu");
}

// The popup's own buttons: trying while the server is still away leaves it open, trying once the
// server answers closes it and the menu is online, and its close button only closes it.
TEST_F(MainMenu, TheOfflinePopupTriesAgainUntilTheServerAnswers) {
  Enter();
  faults->serverDown = true;
  game.WaitUntil("offline", [] { return MatchContext::currentlyOffline; });
  // Makes one attempt and returns when it is over. The short run lets the spinner start, or the
  // wait would end before the attempt began; the last one lets the popup finish closing if it is
  // going to.
  const auto tryAgain = [&] {
    game.WaitFor("OfflinePopup/Ok", 3);
    game.Run(0.6);
    game.Tap("OfflinePopup/Ok");
    game.Run(0.2);
    game.WaitUntil(
        "the attempt", [&] { return !menu->blockingOverlay()->isSpinning; }, 60);
    game.Run(1);
  };

  game.Tap("Shop");
  tryAgain();
  EXPECT_TRUE(game.IsOn("OfflinePopup"));
  EXPECT_TRUE(MatchContext::currentlyOffline);

  game.Tap("OfflinePopup/Close");
  game.WaitUntil(
      "the popup closed", [&] { return !game.IsOn("OfflinePopup"); }, 3);
  ExpectMenuWorks();

  game.Tap("Shop");
  game.WaitFor("OfflinePopup/Ok", 3);
  // The server returns while the popup is already open, so it is the popup's own button that must
  // restore the connection.
  faults->serverDown = false;
  tryAgain();
  EXPECT_FALSE(game.IsOn("OfflinePopup"));
  EXPECT_FALSE(MatchContext::currentlyOffline);
  game.Tap("Shop");
  game.WaitForScene("ShopMenu");
}

TEST_F(MainMenu, AReconnectionNeedsTheRelayAsWellAsTheVersion) {
  Enter();
  faults->serverDown = true;
  game.WaitUntil("offline", [] { return MatchContext::currentlyOffline; });
  // Empty until the callback runs, which keeps "no answer yet" apart from a refusal.
  std::optional<bool> connected;
  faults->serverDown = false;
  // Holds the answer back for three seconds, so the switch to offline after one second falls
  // within the attempt. The late answer alone must not count as a connection.
  faults->answerDelay = 3;
  menu->Start(menu->ReconnectToRelay([&](bool ok) { connected = ok; }));
  game.Run(1);
  menu->SwitchToOfflineMode(true);
  game.WaitUntil("the answer", [&] { return connected.has_value(); });
  EXPECT_FALSE(*connected);
}

TEST_F(MainMenu, ARelayEventLeavesOtherSpinnersAlone) {
  Enter();
  // Stands for work that has nothing to do with the relay; losing the relay must not end its
  // spinner.
  menu->blockingOverlay()->StartSpinning();
  faults->CutRelay();
  game.Run(3);
  EXPECT_TRUE(menu->blockingOverlay()->isSpinning);
}

TEST_F(MainMenu, TheBackKeyAnswersTheDemandForAConnection) {
  Enter();
  // An unseen tip and a signed-out profile make the menu, when loaded again, demand a connection
  // instead of starting offline.
  Profile().mainMenuTipSeenFlag = false;
  Profile().LogoutBackend();
  game.LoadScene("GameMenu");
  game.WaitForText("needs a connection");
  game.Run(0.6);
  game.PressKey(Key::Back);
  game.WaitForScene("Intro", 1);
  EXPECT_TRUE(GameStaticData::firstLaunch);
}

TEST_F(MainMenu, RestartsAfterALongPauseOrAnOldSignIn) {
  Enter();
  // One second short of the limit: the menu survives. At 300 seconds exactly the game starts over.
  game.Minimise(299s);
  game.Run(1);
  EXPECT_TRUE(menu);
  game.Minimise(300s);
  game.WaitForScene("Intro", 1);
  WaitForMainMenu(game);

  // Makes the sign-in sixteen hours older; the age is noticed when the menu loads, which sends the
  // game back to its start.
  Profile().loginTime = Profile().loginTime - 16h;
  game.LoadScene("GameMenu");
  game.WaitForScene("Intro", 1);
  menu = &WaitForMainMenu(game);
  ExpectMenuWorks();
}

// The restart comes as the game resumes, and the menu's routines and timers still run for the rest
// of that frame: what they read of the profile must still be there, as an event's result animation
// that ends in that frame reads it.
TEST_F(MainMenu, WorkThatEndsAsALongPauseRestartsTheGameStillFindsTheProfile) {
  Enter();
  // Stays -1 if the timer never fires, since a count of quests cannot be negative.
  int questsSeen = -1;
  Open("Events");
  auto* events = game.Find<MenuTimedEvents>("EventsPopup");
  // Shorter than a frame, so it falls due in the very frame in which the game resumes and
  // restarts.
  events->After(0.001f,
                [&] { questsSeen = events->manager->playerData->GetNumberOfActiveQuests(); });
  game.Minimise(300s);
  // Checked before waiting for the next scene, because the work must already have run by then.
  EXPECT_GE(questsSeen, 0);
  game.WaitForScene("Intro", 1);
  WaitForMainMenu(game);
}

// Each switch of the settings popup flips its setting and names the new state, and a second press
// flips it back.
TEST_F(MainMenu, EverySettingsSwitchFlipsAndSaysWhatItIsNow) {
  Enter();
  Open("Settings");
  SettingsPopup& settings = *menu->settingsPopup;
  // Needs a signed-in profile: value() throws when there is no advert data. The reference lets the
  // table's last entry read the current choice after each tap.
  int& adverts = Profile().adsPlayerData.value().playerEnabled;
  const struct {
    const char* button;
    ClickButtonNavigation* control;
    std::function<bool()> isOn;
    const char* onTerm;
    const char* offTerm;
  } switches[] = {
      {"Music", settings.musicButton, [] { return GameStaticData::musicOn; }, "Music_On",
       "Music_Off"},
      {"SoundFx", settings.soundFxButton, [] { return GameStaticData::soundFxOn; }, "Music_On",
       "Music_Off"},
      {"Notifications", settings.notificationsButton,
       [] { return GameStaticData::notificationsOn; }, "Notifications_On", "Notifications_Off"},
      {"Adverts", settings.disableAdsButton, [&] { return adverts == AdsPlayerData::kAlways; },
       "Enabled", "Disabled"},
  };
  for (const auto& setting : switches) {
    SCOPED_TRACE(setting.button);
    const bool wasOn = setting.isOn();
    // A switch found on is expected off and then on again, so every setting ends as it began.
    for (const bool on : {!wasOn, wasOn}) {
      game.Tap(std::string("SettingsPopup/") + setting.button);
      EXPECT_EQ(setting.isOn(), on);
      EXPECT_EQ(setting.control->buttonText->GetText(),
                Translate(std::string("MainMenu/Settings/ButtonLabel/") +
                          (on ? setting.onTerm : setting.offTerm)));
    }
  }

  Open("InboxTab");
  EXPECT_TRUE(settings.InboxGroup->IsActive());
  EXPECT_FALSE(settings.SettingsGroup->IsActive());
  Open("SettingsTab");
  EXPECT_TRUE(settings.SettingsGroup->IsActive());
  game.Tap("SettingsPopup/Close");
  game.WaitUntil(
      "the popup closed", [&] { return !game.IsOn("SettingsPopup"); }, 3);
  ExpectMenuWorks();
}

// The advert choice is the account's, so after a start without the server, before any sign-in,
// there is none to show or to change.
TEST_F(MainMenu, WithoutASignInTheAdvertSwitchIsOffAndStaysSo) {
  Enter();
  // Set before the restart, so the new run never reaches the server and has no account data.
  faults->serverDown = true;
  game.Restart();
  menu = &WaitForMainMenu(game);
  Open("Settings");
  const Text& label = *menu->settingsPopup->disableAdsButton->buttonText;
  const std::string disabled = Translate("MainMenu/Settings/ButtonLabel/Disabled");
  EXPECT_EQ(label.GetText(), disabled);
  game.Tap("SettingsPopup/Adverts");
  EXPECT_EQ(label.GetText(), disabled);
}

// The game service's button signs in, and once signed in offers to sign out.
TEST_F(MainMenu, TheGameServiceButtonSignsInAndThenOut) {
  Enter();
  // Starts from a known state, so that the first press has to sign in.
  Profile().SignOutGameService();
  Open("Settings");
  Open("SettingsPopup/GameService");
  game.WaitUntil("the sign-in", [] { return Profile().IsCurrentlySignedInToGameService(); });
  EXPECT_FALSE(game.IsOn("SettingsPopup"));

  Open("Settings");
  Open("SettingsPopup/GameService");
  EXPECT_TRUE(game.Shows(Translate("MainMenu/GameService/ConfirmSignOut")));
  Open("ConfirmationPopup/Ok");
  EXPECT_FALSE(Profile().IsCurrentlySignedInToGameService());
  EXPECT_TRUE(game.Shows(Translate("MainMenu/GameService/SignedOut")));
  Open("MessagePopup/Ok");
  ExpectMenuWorks();
}

TEST_F(MainMenu, TheSettingsLeadToTheTutorialAndOutOfTheGame) {
  Enter();
  // Any stage but 0 would do: it shows that replaying sets the stage back.
  Profile().tutorialStageIndex = 3;
  Open("Settings");
  game.Tap("SettingsPopup/ReplayTutorial");
  game.WaitForScene("Battle");
  EXPECT_EQ(MatchContext::playMode, PlayModes::Tutorial);
  EXPECT_EQ(Profile().tutorialStageIndex, 0);

  game.LoadScene("GameMenu");
  menu = &WaitForMainMenu(game);
  Open("Settings");
  game.Tap("SettingsPopup/ExitGame");
  EXPECT_TRUE(game.QuitRequested());
}

// Only a developer sees them: one unlinks the game service from the account, one hands the next
// battle's side to the computer.
TEST_F(MainMenu, TheDeveloperSettingsUnlinkTheGameServiceAndLetTheComputerPlay) {
  game.options.developer = true;
  // The option is set before a new start, so that the menu is built with the developer's controls.
  game.Restart();
  Enter();
  Open("Settings");
  // Without this the later wait for an empty id could end at once, before anything had been
  // unlinked.
  game.WaitUntil("the game service", [] { return !GameStaticData::gameServiceId.empty(); });
  const bool computerPlays = MatchContext::AIBattle;
  game.Tap("Developer/AIBattle");
  EXPECT_NE(MatchContext::AIBattle, computerPlays);
  game.Tap("Developer/Unlink");
  game.WaitUntil("the unlinking", [] { return GameStaticData::gameServiceId.empty(); });
  EXPECT_FALSE(Profile().IsCurrentlySignedInToGameService());
}

TEST_F(MainMenu, SwitchingAccountLeadsToTheSignIn) {
  Enter();
  Open("Settings");
  game.Tap("SwitchAccount");
  game.WaitForScene("LoginMenu");
  EXPECT_TRUE(MatchContext::isFirstMenuLoad);
}

TEST_F(MainMenu, TheChooserTakesTheWarlordThatItsArrowsShow) {
  Enter();
  {
    const Reach::Shortcut byTheTest;
    Profile().UnlockAllHeroes(menu->blockingOverlay());
    game.WaitUntil("six warlords", [] { return Profile().ownedHeroCollection.size() == 6; });
  }
  game.Run(2);
  const RawCardScript* first = Profile().currentPlayerDeck()->deckHero;
  Open("Warlords");
  // Two steps forward and one back leave the chooser one warlord away from where it began, so both
  // arrows have to work.
  game.Tap("ChooseHeroManager/Next");
  game.Run(1);
  game.Tap("ChooseHeroManager/Next");
  game.Run(1);
  game.Tap("ChooseHeroManager/Previous");
  game.Run(1);
  const ChooseHeroManager& chooser = *menu->chooseHeroManager;
  const RawCardScript* shown = chooser.heroCollection.at(chooser.heroListIndex)->cardScript;
  // Otherwise the final check would pass even if the arrows had done nothing.
  EXPECT_NE(shown, first);
  game.Tap("ChooseHeroManager/Choose");
  game.WaitUntil(
      "the chooser closed", [&] { return !game.IsOn("ChooseHeroManager/Choose"); }, 5);
  EXPECT_EQ(Profile().currentPlayerDeck()->deckHero, shown);
  ExpectMenuWorks();
}

TEST_F(MainMenu, TheCarouselStopsAtItsEndHoweverFastTheTaps) {
  Enter();
  {
    const Reach::Shortcut byTheTest;
    Profile().UnlockAllHeroes(menu->blockingOverlay());
    game.WaitUntil("six warlords", [] { return Profile().ownedHeroCollection.size() == 6; });
  }
  game.Run(2);
  Open("Warlords");
  // Two hundred clicks, one per frame, for six warlords: most come during a move or at the end,
  // and must not carry the index past the last one.
  for (int frame = 0; frame < 200; ++frame) {
    menu->chooseHeroManager->ClickNextHero();
    game.Step();
  }
  GoBackFrom("ChooseHeroManager");
  const RawCardScript* last = Profile().ownedHeroCollection.back()->cardScript;
  // Leaving with Back takes the warlord shown, just as the Choose button does.
  EXPECT_EQ(Profile().currentPlayerDeck()->deckHero, last);
  EXPECT_TRUE(game.Shows(last->GetLocalizedCardName()));
  ExpectMenuWorks();
}

TEST_F(MainMenu, CountsTheExperienceBoostDown) {
  Enter();
  // Below an hour the text is minutes and seconds, so 425 seconds give 07:05. From an hour it is
  // hours and minutes, up to 95:59, and from 96 hours whole days.
  const std::vector<std::pair<TimeSpan, const char*>> cases{
      {425s, "07:05"}, {1h, "01:00"}, {96h - 1s, "95:59"}, {96h, "4 d"}};
  for (const auto& [left, text] : cases) {
    Profile().xpBoostUntil = Clock::UtcNow() + left;
    menu->SetupXpTimer();
    EXPECT_TRUE(game.Shows(text)) << text;
  }
  Profile().xpBoostUntil = Clock::UtcNow() + 2s;
  menu->SetupXpTimer();
  // Runs past the two seconds left, so the counter must disappear without another call.
  game.Run(3);
  EXPECT_FALSE(game.IsOn("XpBoost"));
}

TEST_F(MainMenu, ABubbleTipEndsByATapOnlyAfterItsFirstSecondAndWhenNotLocked) {
  Enter();
  TutorialTipScript* bubble = BuildTutorialTip(game.Root(), "Tip");
  for (const bool locked : {false, true}) {
    bubble->Start(bubble->ShowTip(SmallTipData{.tipDuration = 4, .preventSkipTip = locked}));
    // Comes within the first second, so even an unlocked tip must ignore it.
    game.Tap(Vec2(-3, 0));
    EXPECT_TRUE(bubble->waitingForClickFlag);
    game.Run(1.2);
    game.Tap(Vec2(-3, 0));
    EXPECT_EQ(bubble->waitingForClickFlag, locked);
    // With the 1.2 seconds before it this exceeds the duration of 4, so the locked tip must have
    // ended by itself.
    game.Run(4);
    EXPECT_EQ(bubble->node->Alpha(), 0);
  }
}

}  // namespace

}  // namespace sb
