/*
 * Drives the developers' deck editor through its own screen: decks are typed in, saved, loaded
 * again and played against. The fixture starts a developer's game and walks to the editor; its
 * helpers act on whichever deck is current there. A played deck reaches the battle through
 * PracticeCopies, and a static index in GameStaticData remembers which deck to come back to, with
 * -1 for none. The last test leaves the screen out and hands odd decks straight to a battle rig.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "battle/battle_manager.h"
#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "support/battle_rig.h"
#include "support/log_capture.h"
#include "support/main_menu.h"
#include "tools/deck_creation/menu_deck_creation.h"
#include "tools/deck_creation/practice_copies.h"

namespace sb {
namespace {

using CustomEnemy = MenuDeckCreation::CustomEnemy;

// The callers use the result unchecked, so the id has to exist in the game's content.
const RawCardScript* Card(std::string_view id) { return GameContent::Get().FindCard(id); }

class DeckCreation : public testing::Test {
 protected:
  // As a developer gets there: the cards menu has a button for it.
  DeckCreation() {
    EnterMainMenu(game);
    game.Tap("Cards");
    game.WaitForScene("CardsMenu");
    game.Tap("Header/DeckCreation");
    game.WaitForScene("DeckCreation");
  }

  // Goes straight to a freshly loaded editor, which knows just what was saved or remembered
  // outside the scene.
  void Open() {
    game.LoadScene("DeckCreation");
    game.Step(2);
  }
  MenuDeckCreation& Editor() { return *game.Find<MenuDeckCreation>("MenuDeckCreation"); }
  void Enter(const char* field, std::string text) {
    // Emptied first, so that the typed text replaces the old one. The Enter key at the end
    // completes the entry.
    game.Find<TextField>(field)->SetText("");
    game.Tap(field);
    game.Type(std::move(text));
    game.PressKey(Key::Enter);
  }
  // The new deck becomes the current one, so the calls that follow edit it.
  void Create(std::string name) {
    Enter("NewDeckName", std::move(name));
    game.Tap("CreateDeck");
  }
  // Filtering by name brings the card into the list; tapping by id then picks the right one even
  // if the name matches several.
  void Pick(const char* id) {
    Enter("NameFilter", Card(id)->cardName);
    game.Tap(std::string("CardList/") + id);
  }
  void ChooseFirst(const char* dropdown) {
    game.Tap(dropdown);
    game.Tap("Option");
  }

  // Without the developer setting the cards menu has no button for the editor, and the constructor
  // could not get there.
  GameRig game{{.developer = true}};
};

TEST_F(DeckCreation, ADeckIsBuiltSavedReloadedAndPlayed) {
  Create("Brawlers");
  Pick("neutral_tavern_brawler");
  // Four copies added and one taken away leave the \"x 3\" looked for below, more than an ordinary
  // deck may hold.
  for (int i = 0; i < 4; ++i) game.Tap("AddCardToDeck");
  game.Tap("RemoveCardFromDeck");
  Pick("neutral_mud_giant");
  game.Tap("SetHero");
  Enter("HeroAttack", "3");
  Enter("HeroLife", "12");
  // Not a number, so it must do no lasting harm: the 7 entered next is the cost found in the
  // battle.
  Enter("HeroMana", "many");
  Enter("HeroMana", "7");
  ChooseFirst("Abilities");
  game.Tap("SaveDecks");
  // The saved text names the type of its entries, which is part of the file's format.
  EXPECT_THAT(*ReadFile(game.DataFolder() / "customDecks.dat"),
              testing::HasSubstr("MenuDeckCreation+CustomEnemy"));

  Open();
  // After a reload no deck is current until one is chosen from the list.
  EXPECT_FALSE(game.IsOn("CurrentDeck"));
  ChooseFirst("ExistingDecks");
  EXPECT_TRUE(game.Shows("x 3"));

  game.Tap("PlayCurrentDeck");
  game.WaitForScene("Battle");
  game.WaitForText("Brawlers");
  game.Tap("SelectEnemy");
  BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
  game.WaitUntil("the mulligan", [&] { return battle.GetUIState() == UIstateOptions::mulligan; });
  // The copy made for this battle is the last in the list. It carries the edited numbers but the
  // name of the card it was made from.
  const RawCardScript& warlord = *PracticeCopies::Find()->Decks().back()->deckHero;
  EXPECT_EQ(warlord.maxHealth, 12);
  EXPECT_EQ(warlord.activeAbilities.at(0).manaCost, 7);
  EXPECT_EQ(warlord.GetLocalizedCardName(), Card("neutral_mud_giant")->cardName);
  EXPECT_NE(warlord.GetLocalizedAbilityDesc(0), "");

  battle.DeadHero(false, BattleResult::BattleVictory);
  game.WaitUntil("the result", [&] { return battle.GetUIState() == UIstateOptions::postBattle; });
  game.Run(10);
  game.Tap(Vec2(4, -4));
  // A battle begun in the editor returns there, with the same deck open, and not to the main menu.
  game.WaitForScene("DeckCreation");
  EXPECT_EQ(Editor().renameDeckInputField->GetText(), "Brawlers");
  EXPECT_TRUE(game.Shows("x 3"));

  game.Tap("Header/Back");
  game.WaitForScene("CardsMenu");
  // Leaving the editor forgets the deck, or a later battle would lead back here.
  EXPECT_EQ(GameStaticData::customDeckCreationDeckIndex, -1);
}

TEST_F(DeckCreation, ABattleLeftAnotherWayNoLongerReturnsToTheEditor) {
  Create("Brawlers");
  Pick("neutral_mud_giant");
  game.Tap("SetHero");
  game.Tap("PlayCurrentDeck");
  game.WaitForScene("Battle");
  // Makes sure there is something to forget, or the check at the end would prove nothing.
  ASSERT_GE(GameStaticData::customDeckCreationDeckIndex, 0);

  game.LoadScene("GameMenu");
  WaitForMainMenu(game);
  EXPECT_EQ(GameStaticData::customDeckCreationDeckIndex, -1);
}

TEST(DeckCreationButton, ShowsOnlyToADeveloper) {
  GameRig game;
  EnterMainMenu(game);
  game.Tap("Cards");
  game.WaitForScene("CardsMenu");
  // Shows that the header is there, so the missing button is not just a missing header.
  EXPECT_TRUE(game.IsOn("Header/Back"));
  EXPECT_FALSE(game.IsOn("Header/DeckCreation"));
}

TEST_F(DeckCreation, DecksOfOneNameStayApart) {
  // The life tells the three decks apart, since their names cannot.
  for (const char* life : {"1", "2", "3"}) {
    Create("Twin");
    Enter("HeroLife", life);
  }
  Enter("DeckName", "Third");
  game.Tap("RenameCurrentDeck");
  // After the renaming the list is Twin, Twin, Third with lives 1, 2, 3. Index 1 is the middle
  // one, so lives 1 and 3 must remain.
  Editor().existingDecks->SetValue(1);
  game.Tap("DeleteCurrentDeck");

  EXPECT_THAT(Editor().existingDecks->Options(), testing::ElementsAre("Twin", "Third"));
  EXPECT_EQ(Editor().heroLifeField->GetText(), "3");
  EXPECT_EQ(Editor().enemyDecks.front().heroLife, 1);
}

TEST_F(DeckCreation, TheDeckThatWasPlayedComesBackThoughItSharesItsName) {
  for (const char* life : {"4", "5"}) {
    Create("Twin");
    Pick("neutral_mud_giant");
    game.Tap("SetHero");
    Enter("HeroLife", life);
  }
  game.Tap("SaveDecks");
  game.Tap("PlayCurrentDeck");
  game.WaitForScene("Battle");

  Open();
  // A search by name would stop at the first Twin and show 4.
  EXPECT_EQ(Editor().heroLifeField->GetText(), "5");
}

TEST_F(DeckCreation, AnUnreadableFileIsNotOverwritten) {
  // A false result means that the file was written.
  ASSERT_FALSE(WriteFileAtomically(game.DataFolder() / "customDecks.dat", "not a list of decks"));
  Open();
  game.Tap("SaveDecks");

  int keptCopies = 0;
  for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) {
    // Adds 1 for each file that still has the old text, whatever its name. One copy must be left
    // after the save.
    keptCopies += ReadFile(file.path()) == "not a list of decks";
  }
  EXPECT_EQ(keptCopies, 1);
}

TEST_F(DeckCreation, AFailedSaveIsReported) {
  // A folder that is not empty stands where the file should go, so the save cannot replace it.
  std::filesystem::create_directories(game.DataFolder() / "customDecks.dat" / "in the way");
  const LogCapture errors;
  game.Tap("SaveDecks");
  game.WaitFor("MessagePopup", 1);
  game.Run(0.5);
  game.Tap("MessagePopup/Ok");
  game.Run(0.5);
  EXPECT_FALSE(game.IsOn("MessagePopup"));
}

TEST(CustomDecks, TheBattleSurvivesWhateverTheEditorCanMake) {
  const RawCardScript* warlord = Card("knight_warlord");
  const RawCardScript* spell = Card("watcher_thunderbolt");
  const RawCardScript* skill = warlord->heroTrait.front();
  // Noted before the battles, because one of the decks below changes the cost of this same
  // ability.
  const int authoredCost = warlord->activeAbilities.front().manaCost;
  // Fields left out keep their defaults. The decks cover an empty library, negative numbers,
  // heroes that are not warlords and cards that do not belong in a hand.
  const CustomEnemy oddities[] = {
      {.hero = warlord, .deckName = "No cards and no life"},
      {.hero = warlord, .deckName = "Below zero", .heroAttack = -3, .heroLife = -5},
      {.cardLibrary = {spell},
       .hero = spell,
       .ability = warlord->activeAbilities.front(),
       .deckName = "A spell with a power that pays",
       .heroLife = 9,
       .heroMana = -2},
      {.cardLibrary = {warlord, skill, warlord, skill, warlord->defenseBonus.front(), warlord},
       .hero = skill,
       .deckName = "Warlords and skills in hand",
       .heroAttack = 1,
       .heroLife = 25}};

  BattleRig rig;
  for (const CustomEnemy& enemy : oddities) {
    PracticeCopies& copies = *PracticeCopies::Find();
    // The position of the new copy among the decks, which need not be the index in this loop.
    const int position = copies.Offer(enemy);
    rig.StartBattle({.start = BattleStart::ComputerMatch, .enemyDeck = *copies.Decks()[position]});
    EXPECT_TRUE(rig.RunToResult()) << enemy.deckName;
  }
  // The third deck sets the cost to -2. That must stay in its copy, since the warlord's card is
  // shared by the whole game.
  EXPECT_EQ(warlord->activeAbilities.front().manaCost, authoredCost)
      << "the deck's own copy costs -2";
}

}  // namespace
}  // namespace sb
