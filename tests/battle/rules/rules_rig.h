// What the tests of the rules share: short ways to write a card, and a battle in one line.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "board/cemetery_manager.h"
#include "cards/model/raw_card_script.h"
#include "support/battle_rig.h"
#include "support/log_capture.h"

namespace sb {

// `more` is further members of the card's JSON.
inline std::string Minion(std::string_view name, int attack, int health,
                          std::string_view more = "") {
  return fmt::format(R"({{"cardName": "{}", "manaCost": 2, "attack": {}, "maxHealth": {}{}{}}})",
                     name, attack, health, more.empty() ? "" : ", ", more);
}

inline std::string Spell(std::string_view steps, std::string_view target = "") {
  if (target.empty())
    return fmt::format(R"({{"cardName": "Spell", "cardType": "nonTargetSpell", "spell": {}}})",
                       steps);
  return fmt::format(
      R"({{"cardName": "Spell", "cardType": "targetedSpell", "manaCost": 1, "target": "{}", "spell": {}}})",
      target, steps);
}

inline std::string Bolt(int damage = 2) {
  return Spell(fmt::format(R"({{"do": "doDamage", "damage": {}, "targets": "target"}})", damage),
               "units");
}

// No rule may log an error in a battle that is played fairly.
class RulesTest : public testing::Test {
 protected:
  ~RulesTest() override {
    if (!errorsAreExpected) EXPECT_EQ(errors.Lines(), std::vector<std::string>{});
  }

  void ExpectErrors() { errorsAreExpected = true; }

  void Restart() { rig.StartBattle({}); }

  // "30 Wolf 3/2 [Bear:4]": the warlord's health, the units, and the hand with its costs.
  std::string Side(bool side) const {
    std::string text = std::to_string(rig.Hero(side)->currentHealth);
    for (const CardScript* unit : rig.Units(side)) {
      text += fmt::format(" {} {}/{}", unit->rawCardData->cardName, unit->currentAttack(),
                          unit->currentHealth);
    }
    for (const CardScript* card : rig.Hand(side))
      text += fmt::format(" [{}:{}]", card->rawCardData->cardName, card->currentCost());
    return text;
  }

  // The player's side, the opponent's, and the units in the graveyard if there are any.
  std::string Board() const {
    std::string buried;
    for (const CardScript* card : rig.manager->GetCardsInCemetery(true, true, false, true, true))
      buried += " " + card->rawCardData->cardName;
    return Side(kPlayer) + " | " + Side(kEnemy) + (buried.empty() ? "" : " |" + buried);
  }

  bool errorsAreExpected = false;
  LogCapture errors;
  BattleRig rig;
};

}  // namespace sb
