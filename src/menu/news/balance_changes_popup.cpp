/*
 * Fills the popup with one page of changes and passes the player's click back to whoever supplied
 * the page. Showing a page stores its callback, hides the slots of the page before and then
 * handles the changes by index. Each id is looked up among the cards first and then among the
 * warlords and their passive skills, which decides whether the card slot or the skill slot of that
 * index lights up. The popup holds no list of pages: the callback has to bring the next one.
 */
#include "menu/news/balance_changes_popup.h"

#include <algorithm>

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "menu/news/rebalanced_displays.h"
#include "menu/widgets/click_navigation.h"

namespace sb {
namespace {

// A warlord, or one of the warlords' passive skills.
const RawCardScript* FindSkill(std::string_view id) {
  for (const RawCardScript* hero : GameContent::Get().heroCollection.cardLibrary) {
    if (hero->uniqueId == id) return hero;
    for (const auto* skills : {&hero->heroTrait, &hero->defenseBonus, &hero->mercenaryBonus}) {
      const auto found = std::ranges::find(*skills, id, &RawCardScript::uniqueId);
      if (found != skills->end()) return *found;
    }
  }
  return nullptr;
}

// Turns the named ability into an index from 0. activeAbility3 gives 2 and wins over
// activeAbility2, which gives 1; a list with neither gives 0, the first ability.
int ChangedAbility(const std::vector<BalanceChangeType>& changes) {
  if (std::ranges::count(changes, BalanceChangeType::activeAbility3) > 0) return 2;
  return std::ranges::count(changes, BalanceChangeType::activeAbility2) > 0 ? 1 : 0;
}

}  // namespace

Handlers BalanceChangesPopup::GetHandlers() { return {SB_HANDLER(OnOkClick)}; }

void BalanceChangesPopup::OnOkClick() {
  // A copy, since the callback shows the next page.
  if (const auto callback = result) callback(true);
}

void BalanceChangesPopup::ShowBalanceChanges(const BalanceNewsDataDisplay& page,
                                             std::function<void(bool)> callback) {
  result = std::move(callback);
  messageText->SetText(page.message);
  // A page may have fewer changes than the last one, and slots it does not use would otherwise
  // keep showing old cards.
  ClearSlots();
  DisplayChangeSeries(page.balanceChangeSeries);
  button->buttonText->SetTerm(page.lastSeries ? "MainMenu/General/OK" : "MainMenu/General/Next");
}

void BalanceChangesPopup::ClearSlots() {
  for (RebalancedCardDisplay* slot : cardSlots) slot->SetActive(false);
  for (RebalancedSkillSlot* slot : abilitySlots) slot->SetActive(false);
}

void BalanceChangesPopup::DisplayChangeSeries(const BalanceChangeSeriesData& series) {
  // Changes beyond the number of card slots are not shown. The same index is used on abilitySlots,
  // which must be at least as long; the builder fills both in one loop.
  const int shown = std::min(Count(series.balanceChanges), Count(cardSlots));
  for (int i = 0; i < shown; ++i) {
    // Centres the row on 0. Three changes give places -1, 0 and 1, so cards stand at -4.7, 0 and
    // 4.7; two give -0.5 and 0.5, so cards stand at -2.35 and 2.35.
    const float place = i - (shown - 1) / 2.0f;
    cardSlots[i]->node->SetLocalPosition({4.7f * place, 0});
    abilitySlots[i]->node->SetLocalPosition({5.8f * place, 0});
    // An empty id leaves a gap, since its place was already counted in the centring.
    if (!series.balanceChanges[i].ChangedCardId.empty())
      DisplayChangeItem(series.balanceChanges[i], i);
  }
}

void BalanceChangesPopup::DisplayChangeItem(const BalanceChangeItemData& change, int slot) {
  const GameContent& content = GameContent::Get();
  if (const RawCardScript* card = content.cardCollection.GetCard(change.ChangedCardId)) {
    cardSlots[slot]->SetRawCardData(card, content.cardSprites, 0);
    cardSlots[slot]->DisplayChanges(change.statsChanged);
    cardSlots[slot]->SetActive(true);
  } else if (const RawCardScript* skill = FindSkill(change.ChangedCardId)) {
    DisplaySkill(*skill, change, slot);
  } else {
    Log::Error("A balance notice names the unknown card {}", change.ChangedCardId);
  }
}

void BalanceChangesPopup::DisplaySkill(const RawCardScript& skill,
                                       const BalanceChangeItemData& change, int slot) {
  RebalancedSkillSlot& panel = *abilitySlots[slot];
  if (skill.IsHeroSkill()) {
    panel.SetupPassiveSkill(&skill);
    // A level of 0 is shown as 1.
    panel.SetupUnlockLevel(std::max(skill.levelUnlock, 1));
  } else {
    const int ability = ChangedAbility(change.statsChanged);
    // Checked before the ability is read below. Returning here leaves the slot hidden, as
    // ClearSlots left it.
    if (!HasIndex(skill.activeAbilities, ability)) {
      return Log::Error("A balance notice names ability {} of {}, which has none", ability,
                        skill.uniqueId);
    }
    panel.SetupActiveAbility(&skill, ability, nullptr);
    panel.SetupUnlockLevel(std::max(skill.activeAbilities[ability].minHeroLevel, 1));
  }
  panel.DisplayChanges(change.statsChanged);
  panel.SetActive(true);
}

}  // namespace sb
