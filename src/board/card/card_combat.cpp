// A unit's share of a fight: it rises, strikes or shoots, recoils and lands.
#include <glm/trigonometric.hpp>
#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "board/battle_anims.h"
#include "board/camera_shake.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "engine/draw/effect.h"

namespace sb {
namespace {

using enum CardStateOptions;

constexpr Vec2 kFeetFromArt{0, -0.42f};
// How much closer than a unit's margins a missile comes to its target.
constexpr Vec2 kMissileReach{0.5f, 0.8f};

// A zero vector has no direction, and normalizing it would divide by zero.
Vec2 DirectionOf(Vec2 way) { return way == Vec2(0) ? way : glm::normalize(way); }

float RecoilFrom(ShakeOptions blow) {
  return blow == ShakeOptions::huge ? 0.4f : blow == ShakeOptions::big ? 0.2f : 0.1f;
}

}  // namespace

float CardScript::BaseScale() const {
  return IsHero() ? Vars().heroInPlayScale : Vars().minionInPlayScale;
}

float CardScript::RestingScale() const { return BaseScale() * manager->GetUnitSizeRatio(isPlayer); }

void CardScript::SetupAttack(bool clickBasedTargeting) {
  if (!IsInPlay()) return;
  cardState = inPlayAttacking;
  manager->gesture->StartAttackFrom(this, node->WorldPosition(), clickBasedTargeting);
  Start(PrepareAttack(true));
}

Routine CardScript::CancelAttack() {
  // PrepareAttack changes the state before its first wait, so a second cancel finds inPlay and
  // does nothing.
  if (cardState == inPlayAttacking) co_await PrepareAttack(false);
}

// Raises the unit for an attack when attackingY is true, and otherwise lowers it to its resting
// scale and back among the board's elements. Either way it sets cardState to match.
Routine CardScript::PrepareAttack(bool attackingY) {
  cardState = attackingY ? inPlayAttacking : inPlay;
  SetSortingLayer(attackingY ? SortingLayer::GameFX : SortingLayer::Elements);
  ActivateMinion(isPlayer);
  const float step = Vars().attackStepTime;
  if (!attackingY) {
    LandOnGround(false);
    co_await node->ScaleTo(RestingScale(), step).Ease(Ease::OutElastic);
    co_return;
  }
  manager->PlaySound(BattleSounds::MinionInitiatingAttack);
  if (const SoundAsset cry = rawCardData->GetAttackSound()) {
    After(0.1f, [this, cry] { manager->PlaySoundAsset(cry); });
  }
  co_await node->ScaleTo(RestingScale() * Vars().attackingMinionSizeIncrease, step)
      .Ease(Ease::OutCubic);
}

Routine CardScript::AttackAnim(Vec2 pos) {
  ++attacksThisTurn;
  const float step = Vars().attackStepTime;
  // Stops short of the target by attackMargin: from x = 0 to a target at 5, a margin of 1 puts the
  // strike at 4.
  const Vec2 strikePoint = pos - DirectionOf(pos - node->WorldPosition()) * Vars().attackMargin;
  node->MoveTo(strikePoint, step).Ease(Ease::OutElastic);
  // For the strike the unit takes the size ratio of the other side, where it now stands.
  node->ScaleTo(BaseScale() * manager->GetUnitSizeRatio(!isPlayer), step).Ease(Ease::OutElastic);
  // Created before the wait below, so its delay counts from the start of the strike. With a step
  // of 0.2 seconds the rise runs from 0.3 to 0.5.
  const Tween riseAgain =
      node->ScaleTo(RestingScale() * Vars().attackingMinionSizeIncrease, step).Delay(1.5f * step);
  // The impact comes a tenth of a step into the move, not at its end.
  co_await Seconds(step / 10);
  ShowImpact(pos);
  co_await riseAgain;
  co_await AfterAttack();
}

void CardScript::ShowImpact(Vec2 pos) {
  ShakeCam();
  const ShakeOptions blow = SupportMethods::GetShakeSize(this);
  manager->PlaySound(blow == ShakeOptions::huge  ? BattleSounds::MinionImpactFromAttackLarge
                     : blow == ShakeOptions::big ? BattleSounds::MinionImpactFromAttackMedium
                                                 : BattleSounds::MinionImpactFromAttackSmall);
  const BattleAnims& anims = manager->battleAnims;
  SpawnEffect(blow == ShakeOptions::small ? anims.attackSmallAnim : anims.attackBigAnim, pos);
}

Routine CardScript::AfterAttack() {
  const float step = Vars().attackStepTime;
  // The move home takes one step, and the shrinking starts only after it, so the wait below lasts
  // two.
  node->MoveTo(originalPosInPlay, step);
  co_await node->ScaleTo(RestingScale(), step).Delay(step);
  // The unit may have left play during the wait. Its layer, place and state are then left alone,
  // so that inPlay does not overwrite the new state.
  if (!IsInPlay()) co_return;
  SetSortingLayer(SortingLayer::Elements);
  node->SetWorldPosition(originalPosInPlay);
  node->SetRotation(0);
  cardState = inPlay;
}

Vec2 CardScript::GetIntermediateBerserkAttackPos(Vec2 initalTargetPos) const {
  // A tenth of the way: from x = 0 towards 5 this gives 0.5.
  return Lerp(node->WorldPosition(), initalTargetPos, 0.1f);
}

Routine CardScript::BerserkAttackAnim(Vec2 intermediateTargetPos) {
  co_await node->MoveTo(intermediateTargetPos, Vars().attackStepTime / 2).Ease(Ease::InOutCubic);
  co_await ActivateTraitAnim(DefinedTrait::berserk);
}

Routine CardScript::RangedAttackAnim(Vec2 pos) {
  ++attacksThisTurn;
  const float flight = Vars().rangedAttackTime;
  // Without a missile the sound, the wait and AfterAttack still follow, so the attack takes
  // equally long.
  if (Node* missile = SpawnEffect(manager->cardSprites.rangedAttackParticle, ArtPosition())) {
    const Vec2 way = pos - ArtPosition();
    // A shot to the right has an angle of 0 and is turned by -90; one straight up has 90 and is
    // not turned.
    missile->SetRotation(glm::degrees(std::atan2(way.y, way.x)) - 90);  // It is drawn pointing up.
    missile->MoveTo(GetEnemyCornerPos(pos), flight);
    // With a flight of 0.2 seconds the missile arrives at 0.2, fades from 0.4 and is gone at 0.6,
    // which is when the wait below ends.
    missile->FadeTo(0, flight).Ease(Ease::Linear).Delay(2 * flight);
    missile->DestroyAfter(3 * flight);
  }
  manager->PlaySound(BattleSounds::RangedAttack);
  co_await Seconds(3 * flight);
  co_await AfterAttack();
}

Vec2 CardScript::GetEnemyCornerPos(Vec2 pos) const {
  const Vec2 margin{Vars().horizontalMinionMargin, Vars().verticalMinionMargin};
  // Moves the point back towards the shooter on each axis. For a target at (3, 2), up and to the
  // right, margins of (1, 1.2) leave (0.5, 0.4) and give (2.5, 1.6). On an axis where both are
  // level the sign is 0 and nothing changes.
  return pos - glm::sign(pos - node->WorldPosition()) * (margin - kMissileReach);
}

void CardScript::ReceiveAttackAnim(Vec2 pos, const CardScript* attacker) {
  const float step = Vars().attackStepTime;
  const Vec2 here = node->WorldPosition();
  // Points away from pos, and its length depends on the attacker's shake size, not on that of the
  // unit hit.
  const Vec2 recoil = DirectionOf(here - pos) * RecoilFrom(SupportMethods::GetShakeSize(attacker));
  node->SetRotation(0);
  node->MoveTo(here + recoil, step).Ease(Ease::OutElastic).Delay(0.3f * step);
  // Starts as the recoil ends, 0.3 + 1 steps in. It leads to the unit's own place and not to where
  // it was hit, so a unit struck out of place still comes home.
  node->MoveTo(originalPosInPlay, step).Delay(1.3f * step);
}

void CardScript::ShakeCam() {
  manager->camShake->DoCameraShake(SupportMethods::GetShakeSize(this));
}

void CardScript::LandOnGround(bool addGroundCrash) {
  ShakeCam();
  const bool heavy = IsHero() || SupportMethods::GetShakeSize(this) == ShakeOptions::huge;
  const CardSprites& sprites = manager->cardSprites;
  // A heavy unit without abilityFrames, or one lowered by PrepareAttack, gets the big dust blast
  // instead of the crash.
  if (heavy && addGroundCrash && abilityFrames) {
    abilityFrames->ShowGroundCrash();
  } else {
    SpawnEffect(heavy ? sprites.dustBlastBig : sprites.dustBlastSmall,
                ArtPosition() + kFeetFromArt);
  }
  manager->PlaySound(heavy ? BattleSounds::MinionStompGroundHuge : BattleSounds::MinionStompGround);
}

}  // namespace sb
