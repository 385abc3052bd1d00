// The actions that only show something.
#include "battle/battle_manager.h"
#include "battle/resolvers/action_resolvers.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "engine/draw/effect.h"

namespace sb {
namespace {

constexpr float kIconSeconds = 1;
// How long an effect may fade by itself after its action has ended; the queue does not wait for
// it.
constexpr float kLingerSeconds = 5;
constexpr float kVolleyRise = 0.7f;
constexpr int kEffectOrder = 200;

void Fly(Node& effect, Vec2 end, const AnimInfo& anim) {
  const Vec2 start = effect.WorldPosition();
  if (anim.moveMode == MoveMode::volley) {
    // The crest lies two thirds of the way along and above the middle height. From (0, 0) to (3,
    // 0) it is (2, 0.7).
    const Vec2 crest{(start.x + 2 * end.x) / 3, (start.y + end.y) / 2 + kVolleyRise};
    effect.MoveAlong({crest, end}, anim.timeMoving).Ease(Ease::OutCirc).Delay(anim.timeAtStartPos);
  } else {
    const Ease ease = anim.moveMode == MoveMode::projectile ? Ease::OutQuint : Ease::Linear;
    effect.MoveTo(end, anim.timeMoving).Ease(ease).Delay(anim.timeAtStartPos);
  }
}

Routine AwaitOrPass(RoutineHandle animation, bool waitForAnim) {
  if (waitForAnim) {
    co_await animation;
  } else {
    // Even an animation that is not waited for holds the queue for one frame.
    co_await NextFrame();
  }
}

}  // namespace

Routine ActionResolvers::ResolveAnim(BattleAction action) {
  const RoutineHandle animation =
      Start(PlayAnim(action.animInfo, action.startParent, action.endParent));
  // The animation was started on its own with copies of its data, so it plays on after this action
  // has ended.
  if (action.waitForAnim) co_await animation;
}

// The effect is no child of its anchor, which may be a card that is fading or shrinking away.
Routine ActionResolvers::PlayAnim(AnimInfo anim, Ref<Node> from, Ref<Node> to) {
  if (anim.startDelay > 0) co_await Seconds(anim.startDelay);
  manager->PlaySoundAsset(anim.soundAsset);

  // Looked up after the delay, since the nodes may have gone in the meantime.
  const Ref<Particles> effect =
      from && to ? SpawnEffect(anim.animPrefab, from->WorldPosition()) : nullptr;
  if (effect) {
    effect->SetOrder(kEffectOrder);
    // With the same node at both ends the effect stays where it appeared.
    if (to.Get() != from.Get()) Fly(*effect, to->WorldPosition(), anim);
  }
  // Waits the full time with or without an effect: 0.2, 0.5 and 0.3 seconds hold the routine for
  // one second.
  co_await Seconds(anim.timeAtStartPos + anim.timeMoving + anim.timeAtEndPos);

  if (!effect) co_return;
  if (anim.dontKillAfterPause) {
    effect->DestroyAfter(kLingerSeconds);
  } else {
    effect->Destroy();
  }
}

Routine ActionResolvers::ResolveAbilityIconAnim(CardScript* card, bool waitForAnim) {
  co_await AwaitOrPass(card->Start(card->ActivateIconAnim(kIconSeconds)), waitForAnim);
}

Routine ActionResolvers::ResolveActiveAbilityAnim(BattleAction action) {
  CardScript* const card = action.actingCard;
  manager->PlaySound(BattleSounds::ActiveAbility);
  co_await AwaitOrPass(card->Start(card->PlayActiveAbilityAnim(kIconSeconds)), action.waitForAnim);
}

// No coroutine itself; it hands on the card's routine for the caller to await.
Routine ActionResolvers::ResolveGrowthAnim(CardScript* card) { return card->PlayGrowthAnim(); }

}  // namespace sb
