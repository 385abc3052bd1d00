/*
 * Runs the menu's moving decoration: one controller keeps at most one army's particles under its
 * node, and the other component pulses two button lights, dressed for an army by SetupArmy.
 */
#include "menu/skin/menu_anims.h"

#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"
#include "menu/skin/menu_sprites.h"

namespace sb {

void MenuAnimController::StartMenuAnim(CardArmy menuArmy) {
  StopAnims();
  const ArmySkin* skin = MenuSprites::Get().FindSkin(menuArmy);
  // An army without a skin logs this warning and the next; a skin without an effect logs only the
  // next. Either way the old animation has already gone.
  if (!skin) Log::Warning("Trying to StartMenuAnim for unknown army {}", menuArmy);
  if (!skin || !skin->anim) return Log::Warning("Can't find menu anim for army {}", menuArmy);

  currentAnim = node->AddChild<Particles>("MenuAnim", skin->anim);
  currentAnim->SetSortingLayer(SortingLayer::Background);
}

void MenuAnimController::StopAnims() {
  if (currentAnim) currentAnim->Destroy();
}

void FirstSessionAnim::SetupArmy(CardArmy army, const MenuSprites& menuSprites) {
  const Picture flash = menuSprites.GetButtonFlashSprite(army);
  for (Sprite* light : {buttonLight1, buttonLight2}) light->SetPicture(flash);
}

void FirstSessionAnim::OnStarted() {
  // Both lights must be assigned by now.
  for (Sprite* light : {buttonLight1, buttonLight2}) {
    light->SetAlpha(0);
    light->FadeTo(1, GameStaticData::buttonBlinkTime)
        .Ease(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
  }
}

}  // namespace sb
