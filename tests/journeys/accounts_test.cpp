// From the first start to an account that follows its player to another device.
#include <gmock/gmock.h>

#include <thread>

#include "cards/decks/card_deck.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/localization.h"
#include "engine/ui/text_field.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "player/player_data_manager.h"
#include "support/faulty_transport.h"
#include "support/game_rig.h"
#include "support/log_capture.h"
#include "support/reach.h"
#include "support/test_server.h"
#include "support/tls_server.h"

namespace sb {
namespace {

// The singleton is looked up at each call, so a test never holds on to a manager across a restart.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// What must be the same wherever the account is played.
std::vector<std::string> Possessions() {
  // Each possession becomes a line of text, so that two states can be compared as a whole and a
  // failure names the difference. A hero or deck that was granted twice gives two lines.
  std::vector<std::string> all{fmt::format("gems {}", Profile().playerGems)};
  for (const OwnedCard& card : Profile().ownedCardsCollection.ownedCards) {
    // An entry without copies is the same as no entry, and must not make two devices differ.
    if (card.numberOfCopies == 0) continue;
    all.push_back(fmt::format("{} x{}", card.cardScript->uniqueId, card.numberOfCopies));
  }
  for (const auto& hero : Profile().ownedHeroCollection) all.push_back(hero->cardScript->uniqueId);
  for (const auto& deck : Profile().customDecks) {
    all.push_back(fmt::format("{} of {}", deck->deckId, deck->CardCount()));
  }
  // Sorting leaves the order in which things were granted or downloaded out of the comparison.
  std::ranges::sort(all);
  return all;
}

// The scenes that follow the login menu are left empty: the way to them is what counts here.
SceneTable EmptyScenes() {
  return {{"Battle", [](Node*) {}}, {"GameMenu", [](Node*) {}}};
}

// Time-outs follow the virtual clock, which would outrun a real server.
class PacedRig : public GameRig {
 public:
  using GameRig::GameRig;

 private:
  void RunFrame(float seconds) override {
    // Real time is spent only while a request is under way; other frames run at full speed.
    if (Connection::Backend().IsWaiting())
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    GameRig::RunFrame(seconds);
  }
};

class Accounts : public testing::Test {
 protected:
  explicit Accounts(ServerSettings settings = {}) : server(std::move(settings)) {}

  // Makes a fresh rig against the same server, so accounts made on an earlier device are still
  // there for the new one.
  void StartOnNewDevice() {
    // The old game has to be gone before the new one is built, since both would use the same
    // singletons. Assigning alone would build the new one first.
    game.reset();
    game = std::make_unique<GameRig>(
        GameRigOptions{.seed = ++devices,
                       .connect = [this](const auto&) { return server.Connect(faults); },
                       .extraScenes = EmptyScenes()});
  }

  // Tapping Play without signing in gives the device a guest account, which then goes to the
  // tutorial battle.
  void StartPlaying() {
    StartOnNewDevice();
    game->WaitForScene("LoginMenu");
    game->Tap("Play");
    game->WaitForScene("Battle");
  }

  // Runs one profile operation and steps the game until its answer arrives. The outcome is a local
  // that the callback writes to, so the wait must not be left out. A failed assertion returns from
  // this method alone, and the calling test goes on.
  void Await(const std::function<void(Completion)>& operation) {
    const Reach::Shortcut byTheTest;
    std::optional<bool> outcome;
    operation([&](bool ok, const BackendError&) { outcome = ok; });
    game->WaitUntil("an answer", [&] { return outcome.has_value(); });
    ASSERT_TRUE(*outcome);
  }

  void RegisterAsAlda() {
    // With the tutorial done, the next start or sign-in leads to GameMenu; otherwise it leads to
    // Battle.
    Profile().tutorialCompletedFlag = true;
    Profile().UploadOnlineTipsStatus(false);
    Await(
        [](auto done) { Profile().RegisterToBackend("Alda", "long secret", "a@b.example", done); });
  }

  // Accepts a name or an e-mail address. Typing adds to what a field already holds, so a caller
  // that tries again must clear both fields first.
  void SignIn(const std::string& name, const std::string& password) {
    // The page may still be open from an earlier try, and then there is no need for the Login
    // button.
    if (!game->IsOn("Username")) game->Tap("Login");
    game->Tap("Username");
    game->Type(name);
    game->Tap("Password");
    game->Type(password);
    game->Tap("Play");
  }

  // As after a log-out from the main menu, but with the profile still on the device.
  void ReturnToLoginMenu() {
    game->LoadScene("LoginMenu");
    game->WaitFor("Login");
  }

  // Members are destroyed in reverse order, so the game goes before the faults and the server that
  // its connection uses.
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  std::unique_ptr<GameRig> game;
  std::uint64_t devices = 0;
};

TEST_F(Accounts, TheFirstStartGrantsTheChosenWarlordWithAFullDeckThatIsOwned) {
  StartOnNewDevice();
  game->WaitForScene("LoginMenu");
  // Going back from the first warlord wraps round to the last, which is why the starter at the
  // back of the list is expected.
  game->Tap("PreviousHero");
  game->Tap("Play");
  game->WaitForScene("Battle");

  EXPECT_EQ(MatchContext::playMode, PlayModes::Tutorial);
  EXPECT_EQ(Profile().currentHero()->cardScript, Profile().GetStarterHeroes().back());
  const CardDeck& deck = *Profile().currentPlayerDeck();
  EXPECT_EQ(deck.CardCount(), 30);
  // Owning a card is not enough: there must be as many copies as the deck uses.
  for (const RawCardScript* card : deck.cardLibrary) {
    EXPECT_GE(Profile().ownedCardsCollection.GetOwnedCopies(card), deck.CardCopiesInDeck(card));
  }

  const auto before = Possessions();
  // The possessions must be the same after a restart, when the game no longer has them in memory.
  game->Restart();
  game->WaitForScene("Battle");
  EXPECT_EQ(Possessions(), before);
}

TEST_F(Accounts, AStartWithTheServerDownIsFinishedOnlineWithNothingLost) {
  // The whole first start takes place offline, and the player still gets a warlord and reaches the
  // battle.
  faults->serverSilent = true;
  StartPlaying();
  const RawCardScript* warlord = Profile().currentHero()->cardScript;
  Profile().tutorialCompletedFlag = true;
  EXPECT_FALSE(Profile().IsLoggedIn());

  // The first try at finishing it fails too, and must not wipe the device.
  faults->serverSilent = false;
  // The server answers again, but the grant of the warlord fails once. The player is told, gets to
  // the menu and stays signed out with the profile intact.
  faults->Next("grantNewWarlord", Fault::Fail);
  game->Restart();
  game->WaitFor("Ok");
  game->Tap("Ok");
  game->WaitForScene("GameMenu");
  EXPECT_FALSE(Profile().IsLoggedIn());

  game->Restart();
  game->WaitForScene("GameMenu");
  EXPECT_EQ(Profile().currentHero()->cardScript, warlord);
  EXPECT_EQ(Profile().currentPlayerDeck()->CardCount(), 30);
  // After two tries the server must hold exactly one warlord.
  EXPECT_EQ(Count(server.PlayerWithId(Profile().backendPlayerId).Characters()), 1);
}

TEST_F(Accounts, AGrantThatFailsAtAnyStepIsRepeatedWithoutDoubles) {
  for (const char* step :
       {"grantBasicHeroCards", "grantNewWarlord", "updateDecks", "updateHeroSkills"}) {
    SCOPED_TRACE(step);
    StartOnNewDevice();
    game->WaitForScene("LoginMenu");
    // When an answer is lost, the game cannot know whether the server did the step, so the second
    // Play has to repeat it without granting anything twice.
    faults->Next(step, Fault::LoseAnswer);
    game->Tap("Play");
    game->WaitForText("The server cannot be reached", 60);
    game->WaitFor("Ok");
    // The message is closed with the Back key here, where other tests tap its button.
    game->PressKey(Key::Back);
    game->Tap("Play");
    game->WaitForScene("Battle");
    const auto granted = Possessions();

    game->Restart();
    game->WaitForScene("Battle");
    EXPECT_EQ(Possessions(), granted);
    // A step that was carried out twice would show as a second hero, a second deck or more than
    // two copies of a card.
    EXPECT_EQ(Count(Profile().ownedHeroCollection), 1);
    EXPECT_EQ(Count(Profile().customDecks), 1);
    EXPECT_THAT(Profile().ownedCardsCollection.ownedCards,
                testing::Each(testing::Field(&OwnedCard::numberOfCopies, testing::Le(2))));
  }
}

TEST_F(Accounts, AHalfGrantedWarlordIsFinishedThoughThePlayerHasTurnedToAnother) {
  StartOnNewDevice();
  game->WaitForScene("LoginMenu");
  // The first warlord's grant is interrupted, and the player then selects the next one before
  // tapping Play again.
  faults->Next("grantNewWarlord", Fault::LoseAnswer);
  game->Tap("Play");
  game->WaitFor("Ok", 60);
  game->Tap("Ok");
  game->Tap("NextHero");
  game->Tap("Play");
  game->WaitForScene("Battle");
  // The grant that was begun is finished for the first warlord, whatever the selector shows now.
  EXPECT_EQ(Profile().currentPlayerDeck()->deckHero, Profile().GetStarterHeroes().front());
}

TEST_F(Accounts, AnAccountFollowsItsPlayerToASecondDataFolderOverTls) {
  // The connect function owns the TLS server through its capture. It is part of the rig's options,
  // so the server and its accounts outlast the Quit and Start below.
  game = std::make_unique<PacedRig>(GameRigOptions{
      .connect = [remote =
                      std::make_shared<TlsServer>()](const auto&) { return remote->Connect(); },
      .extraScenes = EmptyScenes()});
  game->WaitForScene("LoginMenu");
  game->Tap("Play");
  game->WaitForScene("Battle");
  RegisterAsAlda();
  const auto aldas = Possessions();

  game->Quit();
  // The folder is changed between Quit and Start, so the game starts with no profile, as on a
  // second device.
  game->options.dataFolder /= "second";
  game->Start();
  game->WaitForScene("LoginMenu");
  SignIn("Alda", "long secret");
  game->WaitForScene("GameMenu");
  EXPECT_EQ(Possessions(), aldas);
}

// The login menu's other pages: its switches, and the link that sets a new password, asked for by
// an address that no account has and then by Alda's.
TEST_F(Accounts, TheLoginMenuSwitchesSoundsAndSendsThePasswordLink) {
  StartPlaying();
  RegisterAsAlda();
  // The link is asked for on a device that has no account of its own; Alda's exists on the server
  // alone.
  StartOnNewDevice();
  game->WaitForScene("LoginMenu");
  game->Tap("Settings");
  // Both switches start on, so one tap each must turn them off.
  for (const char* button : {"SettingsGroup/Music", "SettingsGroup/SoundFx"}) game->Tap(button);
  EXPECT_FALSE(GameStaticData::musicOn || GameStaticData::soundFxOn);
  game->Tap("SettingsGroup/Back");
  game->WaitFor("WarlordSelector");

  game->Tap("Login");
  game->Tap("ForgotPassword");
  for (const auto& [address, answer] :
       {std::pair{"nobody@b.example", "BackendErrors/AccountNotFound"},
        {"a@b.example", "MenuLogin/Login/EmailSent"}}) {
    SCOPED_TRACE(address);
    // The address of the previous round is still in the field, and typing would add to it.
    game->Find<TextField>("Username")->SetText({});
    game->Tap("Username");
    game->Type(address);
    game->Tap("Play");
    game->WaitForText(Translate(answer));
    game->Run(0.6);
    game->Tap("MessagePopup/Ok");
    game->Run(0.6);
  }
  // The same button leads back from the page for the link, so the password field must show again.
  game->Tap("ForgotPassword");
  EXPECT_TRUE(game->IsOn("Password"));
}

// The developer's way past the login menu: the first starter warlord, and straight to the tutorial.
TEST(DeveloperStart, JumpsToTheTutorialWithTheFirstStarterWarlord) {
  GameRig game{{.developer = true, .extraScenes = EmptyScenes()}};
  game.Tap("JumpToTutorial");
  game.WaitForScene("Battle");
  EXPECT_EQ(MatchContext::playMode, PlayModes::Tutorial);
  // The next check goes through this pointer, so the test has to stop here if there is no warlord.
  ASSERT_TRUE(Profile().currentHero());
  EXPECT_EQ(Profile().currentHero()->cardScript->uniqueId,
            Profile().GetStarterHeroes().front()->uniqueId);
}

TEST_F(Accounts, ARegisteredAccountReplacesWhatASecondDeviceHad) {
  StartPlaying();
  RegisterAsAlda();
  const auto aldas = Possessions();

  StartOnNewDevice();
  game->WaitForScene("LoginMenu");
  // A different warlord makes the guest's possessions differ from Alda's; otherwise the comparison
  // could pass without any replacement.
  game->Tap("NextHero");
  game->Tap("Play");
  game->WaitForScene("Battle");
  ReturnToLoginMenu();
  // This sign-in uses the e-mail address, where others use the name.
  SignIn("a@b.example", "long secret");
  game->WaitForScene("GameMenu");
  EXPECT_EQ(Possessions(), aldas);
  EXPECT_FALSE(Stage::Find<BlockingOverlay>("BlockingOverlay")->isSpinning);

  // After a restart the game must come up as Alda without another sign-in.
  game->Restart();
  game->WaitForScene("GameMenu");
  EXPECT_EQ(Profile().playerName(), "Alda");
  EXPECT_EQ(Possessions(), aldas);
}

TEST_F(Accounts, ASignInWhoseDownloadFailsLeavesTheDevicesAccountAsItWas) {
  StartPlaying();
  RegisterAsAlda();
  // This starts a second device with a guest account of its own.
  StartPlaying();
  const auto guests = Possessions();
  const std::string guestId = Profile().backendPlayerId;

  ReturnToLoginMenu();
  // The name and password are right, and it is the download after them that fails.
  faults->Next("GetCharacterData", Fault::Fail);
  SignIn("Alda", "long secret");
  game->WaitForText("Error processing player data");
  EXPECT_FALSE(Profile().IsLoggedIn());
  EXPECT_EQ(GameStaticData::loginName, "");

  // The restart leads to Battle because the guest has not done the tutorial, while Alda would have
  // come to GameMenu.
  game->Restart();
  game->WaitForScene("Battle");
  EXPECT_EQ(Profile().backendPlayerId, guestId);
  EXPECT_EQ(Possessions(), guests);
}

// What the player typed wrong is explained on the screen, and is no fault of the game's.
TEST_F(Accounts, AMistypedSignInOrRegistrationIsExplainedAndNotLoggedAsAFault) {
  StartPlaying();
  RegisterAsAlda();
  StartPlaying();
  ReturnToLoginMenu();
  const LogCapture errors;  // Analytics warn that a signed-out device cannot record the attempt.
  // A name and an address are each tried once without an account and once with the wrong password,
  // and both kinds must give the same two messages.
  for (const auto& [name, password, shown] :
       {std::tuple{"Nobody", "long secret", "There is no such account."},
        {"Alda", "wrong secret", "The name or the password is wrong."},
        {"nobody@b.example", "long secret", "There is no such account."},
        {"a@b.example", "wrong secret", "The name or the password is wrong."}}) {
    SCOPED_TRACE(name);
    // The page has to be open before the fields can be found and cleared, so this check comes
    // before the one in SignIn.
    if (!game->IsOn("Username")) game->Tap("Login");
    for (const char* field : {"Username", "Password"}) game->Find<TextField>(field)->SetText({});
    SignIn(name, password);
    game->WaitForText(shown);
    game->Tap("MessagePopup/Ok");
    game->Run(0.5);
    EXPECT_FALSE(Profile().IsLoggedIn());
  }
  EXPECT_THAT(errors.Lines(), testing::IsEmpty());

  // The restart signs the guest in again, so from here on even warnings count as complaints.
  game->Restart();
  game->WaitForScene("Battle");
  const LogCapture complaints(LogLevel::Warning);
  std::optional<BackendErrorCode> refusal;
  const auto note = [&](bool, const BackendError& error) { refusal = error.code; };
  // The list's type is written out because each lambda has a type of its own and none could be
  // deduced for them together.
  for (const auto& [operation, code] :
       std::initializer_list<std::pair<std::function<void()>, BackendErrorCode>>{
           {[&] { Profile().SetBackendDisplayName("Alda", note); },
            BackendErrorCode::UsernameNotAvailable},
           {[&] { Profile().RegisterToBackend("Bea", "long secret", "a@b.example", note); },
            BackendErrorCode::EmailTaken},
           {[&] { Profile().ResetPassword("nobody@b.example", note); },
            BackendErrorCode::AccountNotFound}}) {
    // Without the reset, the wait would end at once on the previous refusal.
    refusal.reset();
    operation();
    game->WaitUntil("the refusal", [&] { return refusal.has_value(); });
    EXPECT_EQ(*refusal, code);
  }
  EXPECT_THAT(complaints.Lines(), testing::IsEmpty());
}

TEST_F(Accounts, OnlyAFailedSignInWithANameEndsTheSignInBeforeIt) {
  StartPlaying();
  RegisterAsAlda();
  std::optional<bool> signedIn;
  const auto note = [&](bool ok, const BackendError&) { signedIn = ok; };
  // The order matters: the failed device sign-in must find Alda signed in and leave her so, and
  // the wrong password then signs her out.
  for (const auto& [signIn, stillIn] :
       std::initializer_list<std::pair<std::function<void()>, bool>>{
           {[&] { Profile().LoginToBackendTesting("no such device", true, note); }, true},
           {[&] { Profile().LoginToBackend("Alda", "wrong secret", note); }, false}}) {
    signedIn.reset();
    signIn();
    game->WaitUntil("the answer", [&] { return signedIn.has_value(); });
    EXPECT_FALSE(*signedIn);
    EXPECT_EQ(Profile().IsLoggedIn(), stillIn);
  }
}

TEST_F(Accounts, OneSpaceIsAMissingFieldAndNotTheDevicesAccount) {
  StartOnNewDevice();
  game->WaitForScene("LoginMenu");
  // A space counts as an empty name, so the player is asked for both fields and no sign-in takes
  // place.
  SignIn(" ", "secret");
  game->WaitForText("Enter both");
}

TEST_F(Accounts, WritesOfUserDataArriveInTheirOrderThoughOneFails) {
  StartPlaying();
  // The first of the five writes fails. The last value on the server must still be 5: a failure
  // may not hold up the later writes, and an older value may not overtake a newer one.
  faults->Next("UpdateUserData", Fault::Fail);
  for (int i = 1; i <= 5; ++i) Profile().UpdateOnlineCounter("count", i);
  game->Run(1);
  EXPECT_EQ(server.PlayerWithId(Profile().backendPlayerId).UserData().Text("count"), "5");
}

class OutdatedGame : public Accounts {
 protected:
  OutdatedGame() : Accounts({.publishedVersion = "1.10.0"}) {}
};

TEST_F(OutdatedGame, StopsAtAHundredPerCentAndOnlyOpensTheStorePage) {
  StartOnNewDevice();
  game->WaitForText("A new version");
  // A tap in the middle of the screen is enough to open the store page.
  game->Tap(Vec2(0, 0));
  // Five more seconds would be time enough to go on to the next scene, yet the game must still be
  // in Intro.
  game->Run(5);
  EXPECT_TRUE(game->Shows("100%"));
  EXPECT_EQ(Stage::SceneName(), "Intro");
  EXPECT_EQ(Device::Current().desktop.lastOpenedUrl, Profile().storeUrl());
}

}  // namespace
}  // namespace sb
