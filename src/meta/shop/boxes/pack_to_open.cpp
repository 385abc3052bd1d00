/*
 * Takes one pack through its poses: standing in the box, lifted while it is held, and straining on
 * the stage as it opens. A press lifts it, leaving puts it back, and a release over it asks the
 * shop to open it. While openingPackAnim is set, UpdatePack and SetupForDragging do nothing, so
 * the pointer cannot disturb the opening.
 */
#include "meta/shop/boxes/pack_to_open.h"

#include "engine/engine.h"
#include "meta/shop/scene/shop_manager.h"

namespace sb {

constexpr float kLiftSeconds = 0.12f;
constexpr float kComeForwardSeconds = 0.4f;

void PackToOpen::SetupPack(bool flashOn, const Pictures& look, bool legendaryFound) {
  pictures = look;
  bgFlash->SetTint(legendaryFound ? manager->afterLegendaryBoosterColor
                                  : manager->preLegendaryBoosterColor);
  bgFlash->SetActive(flashOn);
  // Comes last, because it puts the pack back in its standing pose with the pictures just set.
  CancelOpening();
}

void PackToOpen::UpdatePack(bool outOfBox) {
  if (openingPackAnim) return;
  // Sounds only on the way from standing to lifted, so opening a pack that is already held does
  // not repeat it.
  if (outOfBox && !lifted) manager->PlaySound(ShopSounds::BoosterSelect);
  lifted = outOfBox;
  packImage->SetPicture(lifted ? pictures.packUpSprite : pictures.packDownSprite);
  bgFlash->SetPicture(lifted ? pictures.packFlashUpSprite : pictures.packFlashDownSprite);
  packCollider->size = lifted ? colliderUpSize : colliderDownSize;
  carrier->KillTweens();
  carrier->MoveLocalTo(lifted ? upPosition : downPosition, kLiftSeconds);
}

void PackToOpen::SetupForDragging(bool on) {
  if (!openingPackAnim) node->SetObjectLayer(on ? kAboveShadeLayer : kDefaultLayer);
}

void PackToOpen::FinishedBackToBox() {
  SetupForDragging(false);
  UpdatePack(false);
}

void PackToOpen::StartOpenPackAnim() {
  SetupForDragging(true);
  UpdatePack(true);
  // Set only after the two calls above, which would do nothing once it is true.
  openingPackAnim = true;
  // Drops the lift that UpdatePack has just started, which would pull against the move to the
  // stage.
  carrier->KillTweens();
  carrier->MoveTo(stagePosition, kComeForwardSeconds).Ease(Ease::OutCubic);
  carrier->ScaleTo(stageScale, kComeForwardSeconds).Ease(Ease::OutBack);
  // Goes on until StopShake or ComeToRest ends it, with the sound again at each loop.
  wrapper->ShakePosition({0.2f, 0.05f}, 1.7f, 34)
      .Loops(kForever, LoopType::Yoyo)
      .OnLoop(this, [this] { manager->PlaySound(ShopSounds::BoosterOpen); });
}

Node* PackToOpen::SpawnBehind(Effect effect) {
  Particles* particles = SpawnEffect(effect, carrier->WorldPosition(), carrier);
  // Drawn behind the pack; there may be no particles to order.
  if (particles) particles->SetOrder(-1);
  return particles;
}

void PackToOpen::StopShake() {
  wrapper->KillTweens();
  // The fade is over after 0.3 seconds, so the pack is gone long before it has finished growing.
  // ComeToRest restores both scale and alpha.
  wrapper->ScaleTo(1.1f, 1);
  wrapper->FadeTo(0, 0.3f);
}

void PackToOpen::EndOpenPackAnim() {
  ComeToRest();
  // The pack is hidden, and SetupPack does not switch it on again.
  SetActive(false);
}

void PackToOpen::CancelOpening() {
  ComeToRest();
  FinishedBackToBox();
}

void PackToOpen::ComeToRest() {
  // Cleared here so that CancelOpening can go on to FinishedBackToBox, which would otherwise be
  // ignored.
  openingPackAnim = false;
  for (Node* part : {carrier, wrapper}) {
    part->KillTweens();
    part->SetScale(1);
  }
  carrier->SetLocalPosition(downPosition);
  wrapper->SetLocalPosition({0, 0});
  wrapper->SetAlpha(1);
}

void PackToOpen::OnPointerPress() {
  if (!manager->CanDragPack()) return;
  SetupForDragging(true);
  UpdatePack(true);
}

void PackToOpen::OnPointerLeave() {
  // A pointer that merely passes over a standing pack changes nothing.
  if (lifted) FinishedBackToBox();
}

void PackToOpen::OnPointerReleaseOver() {
  if (!lifted) return;
  // The back key may have set the room sliding while the pack was held.
  manager->CanDragPack() ? manager->TryOpenBooster(this) : FinishedBackToBox();
}

}  // namespace sb
