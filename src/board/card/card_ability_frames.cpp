/*
 * Shows, scales and fades what a unit wears on the board. The plain calls set a state or start a
 * tween and return, while the routines hold their caller until a display has run far enough. The
 * icon's scale is shared by shrinking, pulsing and changing the picture, so iconScale keeps the
 * running tween for the next call to end.
 */
#include "board/card/card_ability_frames.h"
#include <fmt/format.h>
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void ReadyGlow::Show(float secondsPerTurn) {
  // A second call while the light is on would add another endless turn to the spinner.
  if (node->IsActive()) return;
  node->SetActive(true);
  spinner->RotateBy(360, secondsPerTurn).Ease(Ease::Linear).Loops(kForever, LoopType::Incremental);
}

void ReadyGlow::Hide() {
  if (!node->IsActive()) return;
  node->SetActive(false);
  // The turn loops forever, so it has to be ended by hand.
  spinner->KillTweens();
}

void CardAbilityFrames::HideAll() {
  // The glows go first: if the loop switched one off, Hide would find it inactive and leave its
  // spinner turning.
  HideGlows();
  for (Node* part : node->Children()) part->SetActive(false);
}

void CardAbilityFrames::HideGlows() {
  canAttackAnim.Hide();
  canAbilityAnim.Hide();
}

void CardAbilityFrames::SetKeywordIcon(Picture icon) { SetIcon(icon, false); }
void CardAbilityFrames::SetSkillIcon(Picture painting) { SetIcon(painting, true); }

void CardAbilityFrames::SetIcon(Picture picture, bool isPainting) {
  iconScale.Kill();
  // Undoes ShrinkIcon, which leaves the icon at scale 0.
  abilityIcon->SetScale(1);
  abilityIcon->SetPicture(picture);
  abilityIcon->SetSize(abilityIcon->Size(), isPainting ? Fit::Cover : Fit::Contain);
  abilityIcon->SetMask(isPainting ? Picture("card/round_mask") : Picture());
  skillRing->SetActive(isPainting);
}

void CardAbilityFrames::ShrinkIcon(float seconds) {
  if (!abilityIcon->IsActive()) return;
  iconScale.Kill();
  iconScale = abilityIcon->ScaleTo(0, seconds);
}

void CardAbilityFrames::PulseIcon(float seconds) {
  // Completed and not just killed, so that a new pulse grows from the resting scale and not from
  // one caught halfway.
  iconScale.Complete();
  iconScale = abilityIcon->ScaleTo(abilityIcon->Scale() * 1.25f, seconds / 2)
                  .Ease(Ease::OutCubic)
                  .Loops(2, LoopType::Yoyo);
}

void CardAbilityFrames::PlayOnIcon(Effect effect) {
  SpawnEffect(effect, abilityIcon->WorldPosition(), abilityIcon);
}

void CardAbilityFrames::ShowGroundCrash() {
  groundCrash->KillTweens();
  groundCrash->SetScale(0);
  // The last crash faded this to 0.
  groundCrash->SetAlpha(1);
  groundCrash->SetActive(true);
  groundCrash->ScaleTo(1.2f, 0.25f).Ease(Ease::OutCubic);
  groundCrash->FadeTo(0, 1).Ease(Ease::InCubic).Delay(1);
}

Routine CardAbilityFrames::ShowDamage(int amount, const VarsGlobal* vars, float pace) {
  const float bump = vars->damageTextBumpTime * pace;
  damageText->SetText(fmt::format("-{}", amount));
  damageText->SetScale(0.001f);
  damageText->SetActive(true);
  damageIcon->SetScale(0.01f);
  damageIcon->SetAlpha(0);
  damageIcon->SetActive(true);
  damageIcon->FadeTo(0.8f, vars->damageTextBumpTime).Ease(Ease::OutCubic);
  damageIcon->ScaleTo(vars->damageIconOriginalScale, bump).Ease(Ease::InCubic);
  co_await damageText->ScaleTo(vars->damageTextOriginalScale, bump).Ease(Ease::InCubic);
  co_await Seconds(vars->damageAfterBumpTime * pace);

  damageIcon->FadeTo(0, bump).Ease(Ease::OutQuart);
  damageText->SetActive(false);
  // The icon stays 0.2 seconds beyond its fade before it is switched off.
  co_await Seconds(bump + 0.2f);
  damageIcon->SetActive(false);
}

Routine CardAbilityFrames::ShowHeal(int amount, Picture icon) {
  healIcon->SetPicture(icon);
  healText->SetText(fmt::format("+{}", amount));
  healText->SetScale(0.05f);
  healText->SetActive(true);
  // Two loops of 0.7 seconds, out and back, so the text is hidden after 1.4.
  co_await healText->ScaleTo(1, 0.7f).Loops(2, LoopType::Yoyo);
  healText->SetActive(false);
}

Routine CardAbilityFrames::FlashAbility(float seconds) {
  activeAbilityAnim->KillTweens();
  activeAbilityAnim->SetAlpha(0);
  activeAbilityAnim->SetActive(true);
  activeAbilityAnim->FadeTo(1, seconds).Ease(Ease::OutCubic).Loops(2, LoopType::Yoyo);
  // Ends soon after the brightest moment: with 0.5 seconds the caller goes on at 0.6, while the
  // light fades until 1.
  co_await Seconds(seconds + 0.1f);
}

}  // namespace sb
