/*
 * Fills the skills view from one owned hero and animates it in and out. DisplayHeroSkillsPopup
 * sets the picture, name, level and skills first, then waits for Open. ClickCloseSkills runs
 * Close, whose last step hands control back through manager->CloseSkills. The two routines are
 * started under the names kOpening and kClosing, by which the other methods find and stop them.
 */
#include "collection/skills/skills_menu_manager.h"

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/skills/skills_manager.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "meta/ranks/level_bar.h"

namespace sb {
namespace {

constexpr std::string_view kOpening = "Opening";
constexpr std::string_view kClosing = "Closing";

}  // namespace

Routine SkillsMenuManager::DisplayHeroSkillsPopup(std::shared_ptr<OwnedHero> ownedHero) {
  characterMain->SetPicture(ownedHero->cardScript->GetFullSprite());
  nameText->SetText(ownedHero->cardScript->GetLocalizedCardName());
  UpdateHeroLevel(*ownedHero);
  skillsManager->SetupSkills(ownedHero);
  co_await Start(kOpening, Open());
}

void SkillsMenuManager::ClickCloseSkills() {
  if (IsRunning(kClosing)) return;
  // Otherwise Open, still waiting for the backdrop, could fade the controls in again after Close
  // had begun to fade them out.
  Stop(kOpening);
  Start(kClosing, Close());
}

bool SkillsMenuManager::IsShowing() const { return IsActiveInTree() && !IsRunning(kClosing); }

Routine SkillsMenuManager::Open() {
  characterMain->SetLocalPosition(mainCharStartPos);
  characterMain->SetScale(mainCharStartScale);
  bg->SetAlpha(0);
  controls->SetAlpha(0);
  co_await NextFrame();
  // Not awaited, so the figure travels while the backdrop fades in. The controls follow once both
  // are done.
  MoveFigure(mainCharEndPos, mainCharEndScale);
  co_await bg->FadeTo(1, fadeTime).Ease(Ease::InOutCubic);
  FadeSkills(1, fadeTime);
}

Routine SkillsMenuManager::Close() {
  FadeSkills(0, fadeTime);
  // The steps overlap. With fadeTime 0.3 the figure leaves at 0.15 s, the backdrop starts to fade
  // at 0.35 s, and the menu gets control at 0.65 s.
  co_await Seconds(fadeTime / 2);
  MoveFigure(mainCharStartPos, mainCharStartScale);
  co_await Seconds(fadeTime / 1.5f);
  co_await bg->FadeTo(0, fadeTime);
  manager->CloseSkills();
}

void SkillsMenuManager::FadeSkills(float alpha, float seconds) { controls->FadeTo(alpha, seconds); }

void SkillsMenuManager::MoveFigure(Vec2 position, float scale) {
  characterMain->MoveLocalTo(position, fadeTime).Ease(Ease::InOutCubic);
  characterMain->ScaleTo(scale, fadeTime).Ease(Ease::InOutCubic);
}

void SkillsMenuManager::UpdateHeroLevel(const OwnedHero& ownedHero) {
  const VarsGlobal& globalVars = GameContent::Get().globalVars;
  const int level = globalVars.GetHeroLevel(ownedHero.expPoints);
  levelText->SetText(std::to_string(level));
  levelBar->SetBarPercentage(globalVars.GetProgressInLevel(ownedHero.expPoints));
  for (Sprite* part : {levelBar->barSprite, levelBubble}) {
    part->SetTint(globalVars.GetLevelColor(level, 1));
  }
}

}  // namespace sb
