/*
 * Turns a list of changes into visible marks on a card or a skill panel. Each display pairs the
 * kinds of change it can show with its own mark nodes, and a shared helper switches them and logs
 * the kinds that have no mark.
 */
#include "menu/news/rebalanced_displays.h"

#include <algorithm>

#include "engine/engine.h"
#include "protocol/records/news.h"

namespace sb {
namespace {

using enum BalanceChangeType;

void ShowMarks(const std::map<BalanceChangeType, Node*>& marks,
               const std::vector<BalanceChangeType>& changes, std::string_view display) {
  // Sets each mark on or off, so marks from an earlier use of the slot go out.
  for (const auto& [change, mark] : marks) mark->SetActive(std::ranges::count(changes, change) > 0);
  for (const BalanceChangeType change : changes) {
    // These kinds tell which ability to show, not which part changed, so they need no mark. The
    // range test relies on the three being adjacent in the enum.
    const bool namesAbility = change >= activeAbility1 && change <= activeAbility3;
    if (!namesAbility && !marks.contains(change))
      Log::Error("A {} has no mark for the change {}", display, change);
  }
}

}  // namespace

void RebalancedCardDisplay::DisplayChanges(const std::vector<BalanceChangeType>& changes) {
  ShowMarks({{cost, changedCost},
             {attack, changedAttack},
             {health, changedHealth},
             {description, changedDesc},
             {name, changedName},
             {race, changedRace},
             {rarity, changedRarity},
             {art, changedArt}},
            changes, "card");
}

void RebalancedSkillSlot::DisplayChanges(const std::vector<BalanceChangeType>& changes) {
  ShowMarks({{cost, changedCost},
             {description, changedDesc},
             {name, changedName},
             {art, changedArt},
             {unlockLevel, changedLevel}},
            changes, "skill");
}

void RebalancedSkillSlot::SetupUnlockLevel(int level) {
  unlockLevelText->SetText(std::to_string(level));
}

}  // namespace sb
