/*
 * Fills a fixed set of boxes with a card's keywords, and lends the first three to the tutorial
 * when a card has none. DisplayCardAbilities fills and opens the boxes, then decides whether the
 * card can be taught. It leaves that decision in `taught`, `taughtFrom` and `teaching`, from which
 * OnFrame later shows or hides the tips as the tutorial asks. A raw card takes a shorter path: its
 * boxes are filled without being animated, and it is not taught.
 */
#include "board/displays/trait_definition_display.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_device.h"
#include "engine/draw/screen.h"
#include "engine/draw/text.h"
#include "engine/localization.h"

namespace sb {
namespace {

constexpr float kClosedScale = 0.01f;  // Of a box before it opens.

}  // namespace

void TraitDescItem::LoadTrait(DefinedTrait ability, int magicResistance) {
  std::string title = GameStaticData::TraitNameToString(ability);
  // Only a positive resistance is added to the name: 2 gives the name followed by " 2", while 0
  // leaves the bare name.
  if (ability == DefinedTrait::magicResistance && magicResistance > 0)
    title += " " + std::to_string(magicResistance);
  LoadNonTrait(std::move(title), GameStaticData::GetTraitDesc(ability));
}

void TraitDescItem::LoadNonTrait(std::string titleString, std::string descString) {
  abilityName->SetText(std::move(titleString));
  abilityDesc->SetText(std::move(descString));
}

void TraitDescItem::ShowItem(float timeToDisplay, float delay, Vec2 startPos, Vec2 endPos,
                             Vec2 openBoxSize) {
  // Tweens from an earlier showing, some perhaps still waiting out their delay, would otherwise
  // pull the box away from its new start.
  node->KillTweens();
  node->SetScale(kClosedScale);
  node->SetWorldPosition(startPos);
  // The start is a point of the world but the end is local to the column, so the box settles
  // correctly wherever the column stands.
  node->MoveLocalTo(endPos, timeToDisplay).Delay(delay);
  node->ScaleTo(openBoxSize, timeToDisplay).Delay(delay);
}

// The order of this list is the order of the boxes from the top. FillBoxes drops what does not
// fit, so the earlier keywords take precedence.
std::vector<DefinedTrait> TraitDefinitionDisplay::GetAbilityList(const CardScript* card) {
  using enum DefinedTrait;
  std::vector keywords{
      rally,      backlash, berserk, block,    bloodLink, bodyguard,   cantAttack, covert,
      disenchant, fear,     coward,  fearless, flying,    condemned,   haste,      magicResistance,
      ranged,     root,     stealth, tainted,  growth,    invulnerable};
  std::erase_if(keywords, [=](DefinedTrait keyword) { return !card->ShowsKeyword(keyword); });
  return keywords;
}

std::vector<DefinedTrait> TraitDefinitionDisplay::GetAbilityList(const RawCardScript* card) {
  using enum DefinedTrait;
  std::vector keywords{backlash,  berserk,    block,   bloodLink,       bodyguard, cantAttack,
                       covert,    disenchant, fear,    coward,          fearless,  flying,
                       condemned, growth,     haste,   magicResistance, rally,     ranged,
                       root,      tainted,    stealth, invulnerable};
  // Either the keyword itself or its show flag is enough to keep an entry.
  std::erase_if(keywords, [=](DefinedTrait keyword) {
    return !card->HasKeyword(keyword) && !card->HasShowFlag(keyword);
  });
  return keywords;
}

bool TraitDefinitionDisplay::DisplayCardAbilities(const CardScript* cardToDisplay, Vec2 startPos,
                                                  bool showTutorialTips) {
  const Vec2 openBoxSize = cardToDisplay->manager->DeviceVariables().openTraitBoxSize;
  const int boxes =
      FillBoxes(GetAbilityList(cardToDisplay), cardToDisplay->currentMagicResistance());
  for (int i = 0; i < boxes; ++i) {
    TraitDescItem* box = abilitySlots[i];
    // Each box starts one `timeToShow` after the one above it. With a delay of 0.8 and a time of
    // 0.2, the third box waits 0.8 + 0.2 * 2 = 1.2 seconds.
    box->ShowItem(timeToShow, delay + timeToShow * i, startPos, box->targetPos, openBoxSize);
  }

  const bool isWarlord = cardToDisplay->cardType() == CardTypeOptions::hero;
  const bool fights = isWarlord || cardToDisplay->cardType() == CardTypeOptions::minion;
  const bool inTutorial = cardToDisplay->manager->tutorial->IsTutorialStageAvailable();
  // The card is remembered even if the tips are not wanted now, so that OnFrame can bring them up
  // later. For any other card this is null, which keeps OnFrame idle.
  taught = boxes == 0 && fights && inTutorial ? cardToDisplay : nullptr;
  taughtFrom = startPos;
  teaching = taught && showTutorialTips;
  if (teaching) DisplayTutorialTips(startPos, isWarlord, openBoxSize);
  return teaching;
}

void TraitDefinitionDisplay::OnFrame() {
  if (!taught) return;
  const bool teach = taught->manager->tutorial->ShowTutorialCardDescTip();
  // Acts only on a change, since opening the boxes anew on each frame would restart their tweens.
  if (teach == teaching) return;
  teaching = teach;
  if (!teach) return HideTutorialTips();
  DisplayTutorialTips(taughtFrom, taught->cardType() == CardTypeOptions::hero,
                      taught->manager->DeviceVariables().openTraitBoxSize);
}

void TraitDefinitionDisplay::HideTutorialTips() {
  // These boxes can be switched off without a look at their content, because `taught` is set only
  // when no keyword has filled a box.
  for (int i = 0; i < 3; ++i) abilitySlots[i]->SetActive(false);
}

void TraitDefinitionDisplay::DisplayRawCardAbilities(const RawCardScript* cardToDisplay) {
  // Otherwise OnFrame could go on following the card shown before, and lay its tips over these
  // boxes.
  taught = nullptr;
  FillBoxes(GetAbilityList(cardToDisplay), cardToDisplay->magicResistance());
}

int TraitDefinitionDisplay::FillBoxes(const std::vector<DefinedTrait>& keywords,
                                      int magicResistance) {
  const int boxes = std::min(Count(keywords), Count(abilitySlots));
  // Runs over every slot, not just the filled ones, to switch off boxes left from an earlier card.
  // With four slots, six keywords fill all four, and one keyword switches off the other three.
  for (int i = 0; i < Count(abilitySlots); ++i) {
    abilitySlots[i]->SetActive(i < boxes);
    if (i < boxes) abilitySlots[i]->LoadTrait(keywords[i], magicResistance);
  }
  return boxes;
}

void TraitDefinitionDisplay::DisplayTutorialTips(Vec2 startPos, bool isWarlord, Vec2 openBoxSize) {
  const Vec2 place = node->WorldPosition();
  // Puts the column to the left of the start at its present distance. With the start at x = 2, a
  // column at 5 goes to -1, and one already at -1 stays there, so a repeated call does no harm.
  node->SetWorldPosition({startPos.x - std::abs(place.x - startPos.x), place.y});

  const auto teach = [&](TraitDescItem* box, const std::string& term, Vec2 endPos) {
    box->SetActive(true);
    box->LoadNonTrait(Translate(term + "Title"), Translate(term + "Desc"));
    // These stand on both sides of the card, and beside an outer card there is too little room.
    const float reach = Screen::View().Max().x - box->width * openBoxSize.x / 2;
    const float columnX = node->WorldPosition().x;
    // The offset is clamped as a world position and then made local again. With a reach of 7 and
    // the column at -6, an offset of -2 would give -8, so it becomes -1. The limits take the view
    // to be centred on x = 0.
    endPos.x = std::clamp(columnX + endPos.x, -reach, reach) - columnX;
    box->ShowItem(timeToShow, delay, startPos, endPos, openBoxSize);
  };
  // A hero gets no cost tip, so its first box stays off and the other two keep their slots.
  if (!isWarlord) teach(abilitySlots[0], "Battle/Tips/TutorialCost", abilitySlots[0]->targetPos);
  teach(abilitySlots[1], "Battle/Tips/TutorialAttack", attackTextPos);
  teach(abilitySlots[2], "Battle/Tips/TutorialHealth", healthTextPos);
}

}  // namespace sb
