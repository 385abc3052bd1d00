// The log, the enlarged card and the skill panel, as a player uses them.
#include <gmock/gmock.h>

#include "battle/input/card_inspector.h"
#include "board/cemetery_group.h"
#include "board/cemetery_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/trait_definition_display.h"
#include "cards/faces/power_to_display.h"
#include "cards/settings/scenario_variables.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "menu/scene/shade.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// With 20 health it outlives every hit in these tests, and its two keywords give the enlarged card
// boxes to place.
constexpr const char* kSentinel = R"({"cardName": "Sentinel", "attack": 1, "maxHealth": 20,
    "keywords": ["bodyguard", "fearless"], "cardSprite": "portrait/dwarf_sentinel"})";
// The skill's numbers show in the results below: 2 damage takes the Sentinel from 20 to 18, and a
// cost of 3 takes mana from 10 to 7.
constexpr const char* kSniper = R"({"cardName": "Sniper", "attack": 1, "maxHealth": 3,
    "cardSprite": "portrait/elf_sharpshooter", "activeAbilities": [{"abilityName": "Snipe",
    "abilityDesc": "Deal 2 damage to an enemy minion.", "manaCost": 3, "target": "enemy minions",
    "steps": {"do": "doDamage", "damage": 2, "targets": "target"}}]})";

TEST(BattleLog, KeepsTheNewestMovesAndShowsOneWhileItIsHeld) {
  BattleRig rig;
  CemeteryManager& log = *rig.manager->cemeteryManager;
  for (int i = 0; i < 5; ++i)
    rig.Play(kPlayer, fmt::format(R"({{"cardName": "Move {}", "attack": 1, "maxHealth": 1}})", i));
  // This is the sixth move, and the log holds five, so Move 0 drops out. Entry 0 is the newest,
  // the attack, and entry 4 the oldest left, Move 1.
  rig.Attack(rig.Hero(kPlayer), rig.Summon(kEnemy, kSentinel));
  ASSERT_EQ(log.newCemeteryActionList.size(), 5u);

  rig.Press("LogEntry0");
  // An attack shows two cards, the attacker and its target. A card that was simply played, as in
  // entry 4, has neither an action image nor a lower group.
  EXPECT_EQ(log.centralCemetery->cards->Children().size(), 2u);
  EXPECT_TRUE(log.lowerCemetery->IsActive());
  EXPECT_FALSE(log.upperCemetery->IsActive());
  rig.Release();
  EXPECT_FALSE(log.centralCemetery->IsActive());

  rig.Press("LogEntry4");
  EXPECT_EQ(rig.Find<CemeteryCard>("Pressed/LogCard")->cardName(), "Move 1");
  EXPECT_FALSE(log.centralCemetery->actionImage->IsActive());
  EXPECT_FALSE(log.lowerCemetery->IsActive());
}

TEST(BattleLog, ASliderWithoutAnEntryLeavesTheShadeOff) {
  BattleRig rig;
  rig.Play(kPlayer, kSentinel);
  // The log has one entry, so slider 3 has nothing to show. Darkening the screen before finding
  // that out would leave the shade on.
  rig.manager->cemeteryManager->ClickCemeterySlider(3);
  EXPECT_EQ(rig.manager->cemeteryManager->cemeteryShade->shade->Alpha(), 0);
}

TEST(EnlargedCard, StaysInViewWithItsKeywordsAndEffectsFromEverySlot) {
  BattleRig rig;
  for (int i = 0; i < 6; ++i) {
    CardScript* unit = rig.Summon(kPlayer, kSentinel);
    for (int n = 0; n < 8; ++n) {
      const CardEffect effect{.enchantingCard = rig.Hero(kPlayer),
                              .effectName = "Blessing",
                              .buffType = BuffType::addTrait,
                              .trait = DefinedTrait::flying};
      // The effects go straight into the list, since AddEffect might merge equal ones and leave
      // fewer boxes to fit.
      unit->activeEffects.push_back(std::make_shared<CardEffect>(effect));
    }
    rig.Press(unit);
    rig.Run(2);
    EXPECT_TRUE(rig.Shows("Blessing"));
    EXPECT_TRUE(rig.Shows("Fearless"));
    for (const char* part : {"KeywordBox", "EnlargedCard/Effect"}) {
      for (const Node* box : Target(part).Nodes()) {
        // Taking absolute values folds the box into the upper right quarter, so one point stands
        // for its farthest corner: a box at (-3, 1) of size (2, 1) gives (4, 1.5). This relies on
        // a view centred on the origin and on every match being a Sprite.
        const Vec2 corner =
            glm::abs(box->WorldPosition()) + static_cast<const Sprite*>(box)->Size() / 2.0f;
        EXPECT_TRUE(Screen::View().Contains(corner)) << part << " of unit " << i;
      }
    }
    rig.Release();
    // The enlarged card must be gone before the next unit is pressed, or its boxes would be
    // measured again.
    rig.Step();
    EXPECT_FALSE(rig.IsOn("EnlargedCard"));
  }
}

TEST(KeywordBoxes, TheTeachingBoxesStayInViewBesideAnOuterCard) {
  BattleRig rig({.game = {.touch = true}});
  CardScript* card = rig.Give(kPlayer, R"({"attack": 1, "maxHealth": 1})");
  TraitDefinitionDisplay& boxes = *rig.manager->inspector->cardToDisplayAbilities;
  boxes.SetActive(true);
  for (const float x : {-3.8f, 3.8f}) {
    // The node is put back to the origin, so that where the first round left it cannot affect the
    // second.
    boxes.node->SetWorldPosition({0, 0});
    boxes.DisplayCardAbilities(card, {x, 0}, true);
    rig.Run(2);
    for (int i = 0; i < 3; ++i) {
      const TraitDescItem& box = *boxes.abilitySlots[i];
      // The absolute value lets the right edge of the view answer for the left one too.
      EXPECT_LT(std::abs(box.node->WorldPosition().x) + box.width / 2, Screen::View().Max().x);
    }
  }
}

TEST(SkillPanel, AimsByClicksWithAMouse) {
  BattleRig rig;
  CardScript* target = rig.Summon(kEnemy, kSentinel);
  rig.Tap(rig.Summon(kPlayer, kSniper));
  rig.Tap("SkillPanel");
  rig.Tap(target);
  rig.Settle();
  EXPECT_EQ(target->currentHealth, 18);
  EXPECT_EQ(rig.Mana(kPlayer), 7);
}

TEST(SkillPanel, AimsOnlyByDraggingWithAFinger) {
  BattleRig rig({.game = {.touch = true}});
  CardScript* target = rig.Summon(kEnemy, kSentinel);
  rig.Tap(rig.Summon(kPlayer, kSniper));
  rig.Tap("SkillPanel");
  // A tap with a finger must not begin aiming. It only brings up the tip, and the drag that
  // follows does the work.
  EXPECT_EQ(rig.manager->GetUIState(), UIstateOptions::normalBattle);
  EXPECT_TRUE(rig.Shows(Translate("Battle/Tips/DragToTarget")));
  rig.Drag("SkillPanel", target);
  rig.Settle();
  EXPECT_EQ(target->currentHealth, 18);
}

// The panel and the chat button stand clear of where the cards of a full hand are touched, and
// of each other.
TEST(SkillPanel, StandsClearOfAFullHandAndTheChatButton) {
  // Gives nine points of an area: corners, middles of the edges and centre. They pass through the
  // world transform, so a tilted card in the fan is sampled where it really lies.
  const auto pointsOf = [](const Collider& area) {
    std::vector<Vec2> points;
    const Transform place = area.node->WorldTransform();
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
      for (const float y : {-0.5f, 0.0f, 0.5f})
        points.push_back(place.Apply(area.offset + area.size * Vec2(x, y)));
    }
    return points;
  };
  for (const int height : {720, 960}) {
    SCOPED_TRACE(height);
    BattleRig rig({.game = {.height = height}});
    for (int i = 0; i < rig.manager->scenarioVariables().maxCardsInHand; ++i)
      rig.Give(kPlayer, kSentinel);
    // Selecting a unit that has a skill is what brings up the panel.
    rig.Tap(rig.Summon(kPlayer, kSniper));
    rig.Run(1);
    const Collider& panel = *rig.Find<Collider>("SkillPanel");
    const Collider& chat = *rig.Find<Collider>("ChatButton");
    // Both must be on, or the checks below could pass without testing anything.
    ASSERT_TRUE(panel.IsActiveInTree() && chat.IsActiveInTree());
    // Asked both ways round, because a small area inside a large one may contain none of the large
    // one's nine points.
    for (const Vec2 point : pointsOf(chat)) EXPECT_FALSE(panel.Contains(point)) << "chat button";
    for (const Vec2 point : pointsOf(panel)) EXPECT_FALSE(chat.Contains(point)) << "chat button";
    for (int i = 0; i < Count(rig.Hand(kPlayer)); ++i) {
      const Collider& face = *rig.Hand(kPlayer)[i]->cardCollider;
      for (const Vec2 point : pointsOf(face)) {
        EXPECT_FALSE(panel.Contains(point)) << "card " << i;
        EXPECT_FALSE(chat.Contains(point)) << "card " << i;
      }
    }
    // Nor does it stand against the screen's edges, or under the player's name.
    const Rect frame = rig.manager->activeSkillDesc->panel->cardFrame->WorldArea();
    const Rect view = Screen::View();
    EXPECT_GE(frame.Min().y - view.Min().y, 0.35f);
    EXPECT_GE(view.Max().x - frame.Max().x, 0.15f);
    // The cast to a reference throws if the node is not a Text. Half the measured height below its
    // centre is the lower edge of the name, which the panel must stay under.
    const auto& name = dynamic_cast<const Text&>(*rig.Find("PlayerName"));
    EXPECT_LT(frame.Max().y, name.WorldPosition().y - name.Measure().y / 2);
  }
}

}  // namespace
}  // namespace sb
