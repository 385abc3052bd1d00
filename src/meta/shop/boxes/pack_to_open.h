// One pack in its slot of the box. A press lifts it and a release opens it: it comes forward,
// shakes until its cards are known, and tears.
#pragma once

#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

class Collider;
class ShopManager;
class Sprite;

class PackToOpen : public Component {
 public:
  struct Pictures {
    Picture packUpSprite, packDownSprite, packFlashUpSprite, packFlashDownSprite;
  };

  ShopManager* manager = nullptr;
  Node* carrier = nullptr;  // Moves the wrapper about, while the slot and its collider stay.
  Node* wrapper = nullptr;  // Shakes and fades. It holds the two sprites.
  Sprite* packImage = nullptr;
  Sprite* bgFlash = nullptr;
  Collider* packCollider = nullptr;
  Vec2 colliderUpSize{2, 3.4f};
  Vec2 colliderDownSize{2, 2};
  Vec2 upPosition{}, downPosition{};  // Of the carrier, in the slot.
  Vec2 stagePosition{};               // In the world, where it is opened.
  float stageScale = 1;

  void SetupPack(bool flashOn, const Pictures& look, bool legendaryFound);
  // These two are refused while the pack is being opened.
  void UpdatePack(bool outOfBox);
  void SetupForDragging(bool on);
  void FinishedBackToBox();

  void StartOpenPackAnim();
  // An effect that goes along with the pack. Null for the empty effect.
  Node* SpawnBehind(Effect effect);
  void StopShake();
  void EndOpenPackAnim();
  void CancelOpening();

  void OnPointerPress() override;
  void OnPointerLeave() override;
  void OnPointerReleaseOver() override;

 private:
  void ComeToRest();

  Pictures pictures;
  bool lifted = false;
  bool openingPackAnim = false;
};

}  // namespace sb
