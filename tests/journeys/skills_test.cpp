// Choosing a warlord's skills in the main menu, and what becomes of the choice.
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/skills/skills_manager.h"
#include "player/player_data_manager.h"
#include "server/functions/warlords.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/test_server.h"

namespace sb {
namespace {

using enum ChosenSkill;
using enum SkillState;
using testing::ElementsAre;

PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }
OwnedHero& Hero() { return *Profile().currentHero(); }

// The order is power, trait, defence, mercenaries, and the tests match it by position with
// ElementsAre.
std::array<ChosenSkill, 4> Choices() {
  return {Hero().chosenHeroPower, Hero().chosenHeroTrait, Hero().chosenDefenseBonus,
          Hero().chosenMercBonus};
}

class Skills : public testing::Test {
 protected:
  Skills() { EnterMainMenu(game); }

  // The experience is set both on the device's hero and in the server's account, so that the two
  // agree on the level whichever of them is read after a restart.
  void ReachLevel(int level) {
    Hero().expPoints = GameContent::Get().globalVars.GetHeroXP(level);
    const Player account = server.PlayerWithId(Profile().backendPlayerId);
    FindWarlord(account, Hero().cardScript->uniqueId)->data.Set("XP", Hero().expPoints);
  }

  void Open() {
    game.Tap("Skills");
    game.Run(0.7);
  }

  // A failed ASSERT here leaves only this helper: the test that called it goes on.
  void Close() {
    game.Tap("SkillsMenu/Close");
    game.Run(1);
    ASSERT_FALSE(game.IsOn("SkillsMenu"));
  }

  std::vector<SkillState> States(const std::string& group) {
    std::vector<SkillState> states;
    for (const char* slot : {"/Slot1", "/Slot2", "/Slot3"}) {
      states.push_back(game.Find<SkillSlot>(group + slot)->skillState);
    }
    return states;
  }

  // Counts since the fixture was built, so a test has to compare with a count that it took
  // earlier.
  int Uploads() const { return std::ranges::count(faults->requests, "updateHeroSkills"); }

  // The order of these members matters: the game connects through the server and the faults, so it
  // is built after them and destroyed before them.
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  GameRig game{{.connect = [this](const auto&) { return server.Connect(faults); }}};
};

TEST_F(Skills, AreChosenKeptOnTheBackEndAndUsedInTheNextBattle) {
  ReachLevel(12);
  const int uploadsBefore = Uploads();
  Open();
  // At level 12 the third trait and the third mercenary bonus are still locked, so the taps on
  // them must leave the second ones chosen.
  for (const char* slot : {"Power/Slot3", "Trait/Slot2", "Trait/Slot3", "Defence/Slot2",
                           "Mercenaries/Slot2", "Mercenaries/Slot3"}) {
    game.Tap(slot);
  }
  EXPECT_THAT(States("Power"), ElementsAre(Unblocked, Unblocked, Selected));
  EXPECT_THAT(States("Trait"), ElementsAre(Unblocked, Selected, Blocked));
  Close();
  Open();
  Close();
  // Six taps and two closings add a single request: opening and closing the view without a change
  // sends nothing.
  EXPECT_EQ(Uploads(), uploadsBefore + 1);

  // The device forgets, so whatever is known after the restart comes from the back end.
  Hero().chosenHeroPower = Hero().chosenHeroTrait = First;
  Hero().chosenDefenseBonus = Hero().chosenMercBonus = First;
  Profile().SavePlayerData();
  game.Restart();
  WaitForMainMenu(game);
  EXPECT_THAT(Choices(), ElementsAre(Third, Second, Second, Second));

  game.Tap("Practice");
  game.WaitForScene("Battle");
  game.Tap("SelectEnemy");
  game.WaitFor("MulliganDone");
  const BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
  // The battle counts abilities from zero, so Third is 2 here, just as Second is index 1 in the
  // lists below.
  EXPECT_EQ(battle.GetWarlordActiveAbility(true), 2);
  EXPECT_EQ(battle.GetHeroTrait(true), Hero().cardScript->heroTrait[1]);
  EXPECT_EQ(battle.GetWarlordDefenseBonus(true), Hero().cardScript->defenseBonus[1]);
}

TEST_F(Skills, ALockedOneCanBeReadButNotChosen) {
  Open();
  EXPECT_THAT(States("Power"), ElementsAre(Selected, Blocked, Blocked));
  EXPECT_THAT(States("Trait"), ElementsAre(Blocked, Blocked, Blocked));
  EXPECT_TRUE(game.Shows("Level 16"));

  const std::string name = Hero().cardScript->GetLocalizedAbilityName(1);
  EXPECT_FALSE(game.Shows(name));
  game.Press("Power/Slot2");
  game.Run(0.6);
  EXPECT_TRUE(game.Shows(name));
  game.Release();
  game.Run(0.3);
  EXPECT_FALSE(game.Shows(name));
  // First is also what a hero holds while nothing of a kind is unlocked, as with the traits here,
  // whose slots are all blocked.
  EXPECT_THAT(Choices(), testing::Each(First));
}

TEST_F(Skills, AChoiceSurvivesACrashWhileOffline) {
  ReachLevel(5);
  Open();
  game.Tap("Power/Slot2");
  // The view is never closed and the server stays down through the new start, so the choice has to
  // come from what the device stored at the tap.
  faults->serverDown = true;
  game.Kill();
  game.Start();
  WaitForMainMenu(game);
  EXPECT_EQ(Hero().chosenHeroPower, Second);
}

TEST_F(Skills, AChoiceIsKeptWhenTheGameIsLeftWithTheViewOpen) {
  ReachLevel(5);
  Open();
  game.Tap("Power/Slot2");
  game.Minimise(std::chrono::minutes(10));
  game.WaitForScene("Intro");
  WaitForMainMenu(game);
  EXPECT_EQ(Hero().chosenHeroPower, Second);

  // Going back to First makes the two halves differ: a stale Second from above would show.
  Open();
  game.Tap("Power/Slot1");
  game.Restart();
  WaitForMainMenu(game);
  EXPECT_EQ(Hero().chosenHeroPower, First);
}

TEST_F(Skills, TheBackKeyClosesTheViewOnceEvenAsItOpens) {
  game.Tap("Skills");
  // The first press comes while the view is still opening. The spare ones must neither close
  // anything else nor ask to quit, which is checked at the end.
  for (int presses = 0; presses < 3; ++presses) {
    game.PressKey(Key::Back);
    game.Run(0.2);
  }
  game.WaitUntil("the menu", [&] { return !game.IsOn("SkillsMenu"); });
  Open();
  EXPECT_TRUE(game.Shows("Warlord power"));
  EXPECT_FALSE(game.QuitRequested());
}

TEST_F(Skills, MissingOnesLeaveLockedPlaces) {
  // A copy, so that cutting its lists short leaves the profile's own script whole.
  RawCardScript novice = *Hero().cardScript;
  novice.activeAbilities.resize(1);
  novice.heroTrait.resize(2);
  const auto hero = std::make_shared<OwnedHero>(&novice);
  // The test at level 12 finds all three powers unlocked, so at level 20 a blocked power can only
  // be a missing one.
  hero->expPoints = GameContent::Get().globalVars.GetHeroXP(20);
  Open();
  game.Find<SkillsManager>("SkillsMenu/Board")->SetupSkills(hero);
  EXPECT_THAT(States("Power"), ElementsAre(Selected, Blocked, Blocked));
  EXPECT_THAT(States("Trait"), ElementsAre(Selected, Unblocked, Blocked));
  // Slot3 stands for index 2 of a list with one ability, so the hold must cope with having nothing
  // to describe.
  game.Hold("Power/Slot3", 0.6);
  EXPECT_EQ(hero->chosenHeroPower, First);
}

}  // namespace
}  // namespace sb
