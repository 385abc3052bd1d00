/*
 * Introduces the enemy warlord by growing up to two panels into place, then fading them after a
 * delay. FillPanels gives the first panel to the trait if it can be shown, and the skill takes the
 * next free one. It only ever switches panels on, so both must be inactive beforehand.
 */
#include "board/displays/enemy_skills_display.h"

#include "cards/content/game_content.h"
#include "cards/decks/deck_and_warlord_data.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

constexpr Vec2 kLonePanelDrop{0, -1};
constexpr float kFadeTime = 1;

void GrowIntoPlace(Node* panel, Vec2 place, float seconds) {
  panel->MoveLocalTo(place, seconds).Ease(Ease::OutQuint);
  // The full size is read from the panel itself, so this must come before SetScale shrinks it to
  // 0.1.
  panel->ScaleTo(panel->Scale(), seconds).Ease(Ease::OutQuint);
  panel->SetLocalPosition({0, 0});
  panel->SetScale(0.1f);
}

}  // namespace

bool EnemySkillsDisplay::DisplaySkills(const DeckAndWarlordData& warlord, int warlordLevel,
                                       float timeToMove) {
  FillPanels(warlord, warlordLevel);
  // The first panel is filled whenever there is anything to show, so it alone answers for both.
  if (!firstPower->IsActive()) return false;

  // The layout puts the first panel at y 1, so a lone one drops to 0, midway between the two
  // places.
  const Vec2 drop = secondPower->IsActive() ? Vec2(0, 0) : kLonePanelDrop;
  for (Node* panel : {firstPower->node, secondPower->node})
    GrowIntoPlace(panel, panel->LocalPosition() + drop, timeToMove);
  // The delay runs from the start of the growth: with a delay of 4 and a move of 1, the panels
  // rest for 3 seconds.
  Start(FadeSkillsAfterDelay(GameContent::Get().globalVars.timeToDisplayEnemySkills));
  return true;
}

void EnemySkillsDisplay::FillPanels(const DeckAndWarlordData& data, int warlordLevel) {
  const RawCardScript* warlord = data.deckWarlord;
  const CardSprites* sprites = &GameContent::Get().cardSprites;
  PowerToDisplay* freePanel = firstPower;

  const int traitIndex = static_cast<int>(data.chosenHeroTrait);
  const RawCardScript* trait =
      HasIndex(warlord->heroTrait, traitIndex) ? warlord->heroTrait[traitIndex] : nullptr;
  // A trait that is locked or has no text leaves the first panel to the skill.
  if (trait && warlordLevel >= trait->levelUnlock && !trait->GetLocalizedCardDesc().empty()) {
    firstPower->SetupPower(trait, warlord, sprites);
    firstPower->SetActive(true);
    freePanel = secondPower;
  }

  const int skillIndex = static_cast<int>(data.chosenHeroPower);
  // The index is checked before it is used, so a choice outside the list shows no skill.
  if (warlord->hasActiveAbility && HasIndex(warlord->activeAbilities, skillIndex) &&
      warlordLevel >= warlord->activeAbilities[skillIndex].minHeroLevel) {
    freePanel->SetupActiveAbility(warlord, skillIndex, sprites);
    freePanel->SetActive(true);
  }
}

Routine EnemySkillsDisplay::FadeSkillsAfterDelay(float delay) {
  co_await Seconds(delay);
  for (PowerToDisplay* panel : {firstPower, secondPower}) panel->FadePower(0, kFadeTime);
  // Waits out the fade, or the panels would vanish at its start.
  co_await Seconds(kFadeTime);
  for (PowerToDisplay* panel : {firstPower, secondPower}) panel->SetActive(false);
}

}  // namespace sb
