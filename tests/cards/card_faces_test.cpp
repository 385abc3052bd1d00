/*
 * Checks what a card face and a hero power panel show as they are given one card after another.
 * Both are built under an EngineRig, filled from raw card definitions, and then read back through
 * their texts and pictures. Most risks here come from reuse: parts hidden, restyled or moved for
 * one card must be right again for the next. The last test runs the real cards through the same
 * face in each language to see that their texts stay large enough.
 */
#include <gtest/gtest.h>

#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "support/engine_rig.h"
#include "support/log_capture.h"

namespace sb {
namespace {

// Below this share of its set size, a text is hard to read on a card in the hand.
constexpr float kLeastShrink = 0.6f;

// The rig is declared first because the face and the panel hang from its root. A new fixture is
// made for every test, so each one starts with an unused face.
class CardFaces : public testing::Test {
 protected:
  EngineRig rig;
  const CardSprites& sprites = GameContent::Get().cardSprites;
  BasicCardScript* face = AddCardFace(rig.Root(), "Card");
  PowerToDisplay* panel = AddPowerPanel(rig.Root(), "Panel");

  const RawCardScript* minion = GameContent::AddCards(R"({
    "uniqueId": "FaceMinion", "cardName": "Warden", "cardRace": "Elf", "manaCost": 3,
    "attack": 2, "maxHealth": 4, "cardSprite": "portrait/elf_druid"})");
  const RawCardScript* spell = GameContent::AddCards(R"({
    "uniqueId": "FaceSpell", "cardName": "Spark", "cardDesc": "Burns.",
    "cardType": "nonTargetSpell"})");
  const RawCardScript* warlord = GameContent::AddCards(R"({
    "uniqueId": "FaceWarlord", "cardName": "King", "cardDesc": "Rules.", "cardType": "hero",
    "maxHealth": 30, "cardSprite": "portrait/elf_king",
    "activeAbilities": [{"abilityName": "Mend", "abilityDesc": "Heals.", "manaCost": 2}]})");
};

TEST_F(CardFaces, AReusedFaceShowsOnlyWhatItsCardHas) {
  // The last argument picks the ability whose cost and text are added to the description. With -1
  // there is none, and this hero then shows no description at all.
  face->SetRawCardData(warlord, sprites, 0);
  EXPECT_EQ(face->descText->GetText(), "Rules.\n<b>(2)</b> Heals.");
  EXPECT_FALSE(face->costText->IsActive() || face->rarityIcon->IsActive());
  face->SetRawCardData(warlord, sprites, -1);
  EXPECT_FALSE(face->descText->IsActive());

  face->SetRawCardData(spell, sprites, -1);
  EXPECT_TRUE(face->costText->IsActive() && face->descText->IsActive());
  EXPECT_FALSE(face->healthText->IsActive() || face->racePlaque->IsActive());
  // The spell names no picture, so the face falls back on the dummy one.
  EXPECT_EQ(face->cardImage->GetPicture(), sprites.dummySpellSprite);

  // Every part is turned off here, so the minion that follows proves that its parts are turned on
  // again.
  face->HideCardFront();
  for (const Node* part : face->node->Children()) EXPECT_FALSE(part->IsActive()) << part->name;

  face->SetRawCardData(minion, sprites, -1);
  EXPECT_TRUE(face->cardImage->IsActive() && face->rarityIcon->IsActive());
  EXPECT_TRUE(face->healthText->IsActive() && face->racePlaque->IsActive());
  EXPECT_EQ(face->cardImage->GetPicture(), minion->cardSprite);
}

TEST_F(CardFaces, ASecondArmyCardCostsMoreInAnotherStyle) {
  // The flag marks a card of the second army: its cost rises from 3 to 5 and is drawn in the other
  // style. The call without it below must undo both.
  face->SetRawCardData(minion, true, sprites, -1);
  EXPECT_EQ(face->costText->GetText(), "5");
  EXPECT_EQ(face->costText->Style(), sprites.manaAltFontMaterial);

  face->SetRawCardData(minion, sprites, -1);
  EXPECT_EQ(face->costText->GetText(), "3");
  EXPECT_EQ(face->costText->Style(), sprites.manaFontMaterial);
}

TEST_F(CardFaces, BadgesReturnWhenAMorphIsCutShort) {
  const Vec2 onCard = face->healthText->LocalPosition();
  face->MorphTo(CardForm::Unit, 1);
  rig.Run(0.5);
  EXPECT_GT(face->healthText->LocalPosition().y, onCard.y);

  // The morph of one second is stopped halfway. Running a full second more shows that no remainder
  // of it moves the badge again.
  face->SetForm(CardForm::Card);
  rig.Run(1);
  EXPECT_EQ(face->healthText->LocalPosition(), onCard);
}

TEST_F(CardFaces, APanelKeepsItsSkillWhenAskedForAMissingOne) {
  panel->SetupActiveAbility(warlord, 0, &sprites);
  // The ability has no picture of its own, so the panel uses the hero's cemeterySprite.
  EXPECT_EQ(panel->powerImage->GetPicture(), warlord->cemeterySprite);

  LogCapture log;
  // The hero has a single ability, so index 1 is missing. The request is logged and the panel goes
  // on showing the earlier one.
  panel->SetupActiveAbility(warlord, 1, &sprites);
  EXPECT_TRUE(log.Has("doesn't exist for King"));
  EXPECT_EQ(panel->nameText->GetText(), "Mend");
}

TEST_F(CardFaces, APanelsLaterFadeReplacesTheEarlier) {
  panel->FadePower(0, 2);
  panel->FadePower(0.5f, 0.2f);
  // Longer than both fades. Had the first one kept running, the text would have ended at 0.
  rig.Run(3);
  EXPECT_FLOAT_EQ(panel->descText->Alpha(), 0.5f);
}

TEST_F(CardFaces, EveryCardIsReadableInEveryLanguage) {
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    for (const RawCardScript* card : GameContent::Get().AllCards()) {
      if (card->IsHeroSkill()) continue;
      // A card without abilities still gets one round, so its name, description and race are
      // measured too.
      for (int ability = 0; ability < std::max(1, Count(card->activeAbilities)); ++ability) {
        face->SetRawCardData(card, sprites, ability);
        for (const Text* text : {face->nameText, face->descText, face->raceText}) {
          EXPECT_GE(text->ShrinkFactor(), kLeastShrink)
              << card->uniqueId << ": " << text->GetText();
        }
      }
    }
  }
}

}  // namespace
}  // namespace sb
