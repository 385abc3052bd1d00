/*
 * Runs the exporter tools in a rigged game and checks the files they leave under the data folder's
 * Desktop, and in places the card slots on the stage. Open registers a scene with test cards,
 * restarts the game on it and waits for the job that the scene sets off. The tests then begin
 * further jobs with Start or a key press, and wait for them with Finish or a fixed run of time.
 * The last test goes through RunTool instead, without the rig.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/tool_run.h"
#include "base/files.h"
#include "base/json.h"
#include "cards/content/game_content.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "device/device.h"
#include "engine/draw/sprite.h"
#include "engine/localization.h"
#include "menu/tips/tutorial_tip.h"
#include "support/game_rig.h"
#include "tools/exporters/check_cemetery_manager.h"
#include "tools/exporters/get_card_texts.h"
#include "tools/exporters/print_manager.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// The cards are static, so pointers to them hold for the whole test run. The order matters, as
// tests take chief as [0] and ogre as [1]. The ogre's text contains a semicolon and a line break,
// the same characters that separate fields and rows in the exports.
const std::vector<const RawCardScript*>& Fixture() {
  static const RawCardScript ogre = [] {
    RawCardScript card;
    card.uniqueId = "ogre", card.cardName = "King's Old Ogre", card.cardDesc = "Big;\nslow";
    card.cardArmy = CardArmy::Orcs, card.manaCost = 5, card.attack = 6, card.maxHealth = 7;
    card.placeholderArt = false, card.hasActiveAbility = true;
    card.activeAbilities = {{.abilityDesc = "Stomp", .manaCost = 2}};
    card.RegisterTerms();
    return card;
  }();
  static const RawCardScript chief = [] {
    RawCardScript card;
    card.uniqueId = "chief", card.cardName = "Chief", card.flavorText = "Loud.";
    card.cardType = CardTypeOptions::hero, card.hasActiveAbility = true;
    card.activeAbilities = {{.abilityName = "Shout", .abilityDesc = "Scare", .manaCost = 1}};
    card.forfeitChatMessage = "Bah", card.chatMessages = {"Hi"};
    card.RegisterTerms();
    return card;
  }();
  static const std::vector<const RawCardScript*> cards{&chief, &ogre};
  return cards;
}

class Exporters : public testing::Test {
 protected:
  // The scene as the game builds it, with the fixture in place of the game's cards.
  template <class Tool>
  Tool& Open(SceneBuilder build, std::function<void(Tool&)> arrange) {
    // Captures by copy, because the function is stored in the options and can be called after
    // Open's parameters are gone. arrange must follow build, which puts the "Exporter" it looks
    // for on the stage.
    game.options.extraScenes["Tool"] = [=](Node* root) {
      build(root);
      arrange(*Stage::Find<Tool>("Exporter"));
    };
    game.Restart();
    game.LoadScene("Tool");
    Tool& tool = *game.Find<Tool>("Exporter");
    Finish(tool);
    return tool;
  }
  void Finish(const Exporter& tool, double seconds = 30) {
    // Gives a job that was just asked for the steps to begin. Without them the wait could find
    // workingFlag still false and end too early.
    game.Step(2);
    game.WaitUntil(
        "the job's end", [&] { return !tool.workingFlag; }, seconds);
  }
  // An unreadable file yields a text that matches no expected export, so the comparison fails and
  // shows the reason.
  std::string Written(const fs::path& file) const {
    return ReadFile(game.DataFolder() / "Desktop" / file).value_or("no such file");
  }

  GameRig game{{.scene = "", .width = 640, .height = 360}};
};

// Each Open exports once, so opening the scene twice must leave one byte order mark followed by
// the same run twice: the second export appends and does not write the mark again.
TEST_F(Exporters, CardTextsAreAddedToTheDaysFile) {
  const auto arrange = [](GetCardTexts& tool) { tool.cardCollections = {{"Set", Fixture()}}; };
  Open<GetCardTexts>(BuildCardTextsScene, arrange);
  GetCardTexts& tool = Open<GetCardTexts>(BuildCardTextsScene, arrange);

  // The blocks are names, descriptions, flavor texts and abilities. An empty description still
  // gets its row ("chief;;"), and a missing flavor text gets a placeholder. The ogre's ability has
  // no name, so it has a Desc row but no Name row. The ogre's line break is kept, so its
  // description row spans several lines.
  const std::string run =
      "chief;Chief;Chief\nogre;King's Old Ogre;King's Old Ogre\n\n"
      "chief;;\nogre;Big;\nslow;Big;\nslow\n\n"
      "chief;Loud.;Chief\nogre;Flavor text coming soon;King's Old Ogre\n\n"
      "Ability_Namechief-0;Shout;Shout\nAbility_Descchief-0;Scare;Scare\n"
      "Ability_Descogre-0;Stomp;Stomp\n\n";
  EXPECT_EQ(Written("27-01-13 Grennmark Card Texts/CardsTexts-27-01-13.txt"),
            "\xEF\xBB\xBF" + run + run);

  // The chat rows go to this stream and the quests to a file. Chat messages are numbered from 0,
  // and the ogre, which has none, adds no row.
  std::ostringstream chat;
  tool.Start(tool.SaveChatMessages(&chat));
  tool.Start(tool.SaveQuestFiles());
  game.Run(5);
  EXPECT_EQ(chat.str(),
            "Chat_Messages/chief-Forfeit;Text;Chief, forfeit chat, Set;Bah;Bah\n"
            "Chat_Messages/chief-Chat0;Text;Chief 0, Set;Hi;Hi\n");
  EXPECT_THAT(Written("27-01-13 Grennmark Card Texts/Quests-27-01-13.txt"),
              testing::HasSubstr("Key;Type;Desc;English;Spanish\nQuest_Description/"));
}

TEST_F(Exporters, TipsAreWrittenAsAuthoredWithoutTheirMarkupWhateverTheLanguage) {
  Localization::AddTerm("en", "Tips/ExportedTip", "Tap <b>Fight</b>; <i>then</i> wait");
  Localization::AddTerm("es", "Tips/ExportedTip", "Pulsa <b>Luchar</b>");
  static const TutorialTip tip{.uniqueId = "ExportedTip"};
  GetCardTexts& tool = Open<GetCardTexts>(BuildCardTextsScene, [](GetCardTexts& tool) {
    Localization::SetLanguage("Spanish");
    tool.cardCollections = {};
    tool.tipCollection = {{"questsPopupTips 2", &tip}};
  });
  // Makes sure Spanish is really in force. Otherwise the English text expected in both language
  // columns below would prove nothing.
  ASSERT_EQ(Translate("Tips/ExportedTip"), "Pulsa <b>Luchar</b>");
  tool.Start(tool.SaveTipFiles());
  game.Run(2);
  EXPECT_EQ(Written("27-01-13 Grennmark Card Texts/Tips-27-01-13.txt"),
            "\xEF\xBB\xBFKey;Type;Desc;English;Spanish\n"
            "Tips/ExportedTip;Text;questsPopupTips 2;Tap Fight; then wait;Tap Fight; then wait\n");
}

TEST_F(Exporters, ThePrintersKeysWritePagesDataAndTheDeckSheet) {
  const RawCardScript *chief = Fixture()[0], *ogre = Fixture()[1];
  const PrebuiltDeck deck{.deckId = "horde", .deckHero = chief, .cardLibrary = {ogre, ogre}};
  PrintManager& tool = Open<PrintManager>(BuildCardPagesScene, [&](PrintManager& printer) {
    // Eleven cards with the ogre at index 4. Sorting puts it behind the ten neutral chiefs, so it
    // stands alone on page 2, in slot 0, with slot 1 switched off.
    printer.cardCollection.assign(11, chief);
    printer.cardCollection[4] = ogre;
    printer.arenaDecks = ClosedDeckSettings{.nonWarlordDecks = {&deck}};
  });
  Localization::SetLanguage("es");
  // Each job is waited out before the next key, so that no key press falls into a running job.
  for (const Key key : {Key::S, Key::D, Key::T}) {
    game.PressKey(key);
    Finish(tool);
  }

  EXPECT_TRUE(fs::exists(tool.screenshotsPath / "page2.png"));
  EXPECT_FALSE(fs::exists(tool.screenshotsPath / "page3.png"));
  EXPECT_EQ(tool.cardSlots[0]->rawCardData, ogre) << "orcs come after the neutral cards";
  EXPECT_FALSE(tool.cardSlots[1]->IsActive());
  // The deck's two ogres fold into one row with the count 2. The line break in the description is
  // dropped here, while the JSON below turns it into <br>.
  EXPECT_EQ(Written("27-01-13 Grennmark Cards/arenadecks.csv"),
            "Starter warlord decks\n\n\nAdvanced warlord decks\n\n\nBoss decks\n\n"
            "horde\nWarlord;Chief\nAbility;(1) Scare\n#;Card;Type;Mana;Attack;Health;Rarity;Text\n"
            "2;King's Old Ogre;none;5;6;7;0;Big;slow<b>(2)</b> Stomp;\n\n");
  // Only the ogre is listed, as the chief is a hero. Its id is 4, its index in cardCollection as
  // the test filled it, not its place after sorting.
  EXPECT_EQ(Json::parse(Written("27-01-13 Grennmark Cards/card_text_en.json")), Json::parse(R"([{
    "id": 4, "type": "minion", "cardName": "King's Old Ogre", "desc": "Big;<br>slow<br><b>(2)</b> Stomp",
    "cost": 5, "attack": 6, "health": 7, "race": "", "rarity": 0, "sprite": "Kings-Old-Ogre.jpg",
    "spriteSmall": "Kings-Old-Ogre_cemetery.jpg", "army": "orcs"}])"));
}

TEST_F(Exporters, ARunOfPicturesStopsAtAHundredPagesAndFreesTheKeys) {
  PrintManager& tool = Open<PrintManager>(BuildCardPagesScene, [](PrintManager& printer) {
    // Enough for one page over the limit: with ten slots, 1010 cards would fill 101 pages.
    printer.cardCollection.assign(101 * printer.cardSlots.size(), Fixture()[1]);
  });
  game.PressKey(Key::S);
  // A hundred pages take 50 seconds, more than the default wait of 30, so the limit here is 60.
  Finish(tool, 100 * 0.5 + 10);  // Each page takes half a second.
  EXPECT_TRUE(fs::exists(tool.screenshotsPath / "page100.png"));
  EXPECT_FALSE(fs::exists(tool.screenshotsPath / "page101.png"));

  // D writes the deck sheet, so the file shows that keys work again after the run was cut off.
  game.PressKey(Key::D);
  Finish(tool);
  EXPECT_TRUE(fs::exists(tool.screenshotsPath / "arenadecks.csv"));
}

TEST_F(Exporters, TheSpriteCheckerLeavesUnusedSlotsEmpty) {
  // Comes from the game's own content because the fixture cards set no cemeterySprite, and a slot
  // showing one of them could not be told from an empty slot.
  const RawCardScript* card = GameContent::Get().cardCollection.cardLibrary.front();
  auto& tool = Open<CheckCemeteryManager>(BuildLogSpritesScene, [&](CheckCemeteryManager& checker) {
    checker.cardCollection = {card};
  });

  // One card fills slot 0 only, so slot 1 must equal a default Picture. The page is still written
  // although it is not full.
  EXPECT_EQ(tool.cardCemeteryImages[0]->GetPicture(), card->cemeterySprite);
  EXPECT_EQ(tool.cardCemeteryImages[1]->GetPicture(), Picture());
  EXPECT_TRUE(fs::exists(tool.screenshotsPath / "page1.png"));
}

TEST(ExportersFromTheCommandLine, NameTheirFolderOrSayWhyItCannotBeWritten) {
  const TempFolder home;
  // RunTool returns the folder it wrote to, which must exist and hold something.
  EXPECT_FALSE(fs::is_empty(RunTool("card-texts", {.dataFolder = home.Path()})));

  fs::remove_all(home.Path() / "Desktop");
  // A plain file named Desktop now keeps any tool from making its folder there, so each one must
  // throw. The result is false on success, hence ASSERT_FALSE.
  ASSERT_FALSE(WriteFileAtomically(home.Path() / "Desktop", "a file in the folder's place"));
  for (const std::string& tool : ToolNames()) {
    EXPECT_THAT(
        [&] { RunTool(tool, {.dataFolder = home.Path()}); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be written")));
  }
}

}  // namespace
}  // namespace sb
