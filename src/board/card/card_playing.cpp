// Playing a card: it dissolves over the board, and lands as a unit or takes effect as a spell.
#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "board/battle_anims.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"

namespace sb {
namespace {

using enum CardStateOptions;

// The starting alphas are taken at the call, so a fade that interrupts another goes on from what
// is visible without a jump. A part at 0.4 that fades to 0 is at 0.2 halfway, while one that
// starts at 1 is at 0.5.
Tween FadeTogether(Node* card, std::vector<Node*> parts, float alpha, float seconds) {
  std::vector<float> from;
  for (const Node* part : parts) from.push_back(part->Alpha());
  return Tween::Number(card, 0, 1, seconds, [parts = std::move(parts), from, alpha](float share) {
    for (int i = 0; i < Count(parts); ++i) parts[i]->SetAlpha(Lerp(from[i], alpha, share));
  });
}

bool LandsOnBoard(CardTypeOptions type) {
  return type == CardTypeOptions::minion || type == CardTypeOptions::building;
}

}  // namespace

// MoveIntoFieldFromHand starts its animation and returns, so the pause after it gives the dissolve
// time to be seen. With the 1.8 seconds of ShowCardInCenter the whole takes 2.4.
Routine CardScript::PlayEnemyCard() {
  co_await ShowCardInCenter(0.6f);
  MoveIntoFieldFromHand();
  co_await Seconds(0.6f);
}

// This is the look of a play that can still be taken back; no rule of the card runs here. A unit
// loses its frame, a targeted spell starts to aim from its hero and dissolves, and an untargeted
// spell only loses its light, as its dissolve belongs to NonTargetSpellPlayed.
void CardScript::MoveIntoFieldFromHand() {
  if (!IsInHand()) return;
  cardState = inHandPlaying;
  node->SetRotation(0);
  if (LandsOnBoard(cardType())) {
    DissolveMinionCard(Vars().timeToDissolveMinionCard, true);
  } else if (cardType() == CardTypeOptions::nonTargetSpell) {
    cardLight->SetActive(false);
  } else if (cardType() == CardTypeOptions::targetedSpell) {
    manager->gesture->StartSpellFrom(this, manager->GetHeroPos(isPlayer));
    manager->gesture->StartTargetedSpellAnim();
    // A reverse dissolve may still be running from a play just withdrawn. Without the stop, both
    // would work on the same card.
    spellDissolve.Stop();
    spellDissolve = Start(DissolveWholeCard(Vars().timeToDissolveMinionCard, true));
  }
}

void CardScript::OutFromPlayingAreaAnim() {
  if (!IsInHand()) return;
  UndoDissolve(Vars().timeToDissolveMinionCard);
  // The reverse dissolve restores opacity but not size, so a targeted spell that was shrinking
  // gets its carried size back here.
  if (cardType() == CardTypeOptions::targetedSpell) node->SetScale(Vars().cardInHandMovingScale);
  cardState = inHandMoving;
}

// Only layer, animations and state change here; nothing moves the card. The old state has to be
// tested before it is overwritten, because it tells whether there is a dissolve to undo.
void CardScript::MoveBackToHand() {
  if (!IsInHand()) return;
  SetSortingLayer(SortingLayer::Hand);
  StopAnimsInPlay();
  if (cardState == inHandPlaying || cardState == waitingToBePlayed) UndoDissolve(0.2f);
  cardState = inHand;
}

// The time given applies to units only. A targeted spell takes timeToDissolveMinionCard whatever
// is passed, and an untargeted spell has no dissolve to undo.
void CardScript::UndoDissolve(float minionSeconds) {
  if (LandsOnBoard(cardType())) {
    DissolveMinionCard(minionSeconds, false);
  } else if (cardType() == CardTypeOptions::targetedSpell) {
    // The spell's effect is spawned before the card fades, so it may already be playing when the
    // play is withdrawn.
    if (playCardAnim) playCardAnim->Destroy();
    spellDissolve.Stop();
    spellDissolve = Start(DissolveWholeCard(Vars().timeToDissolveMinionCard, false));
  }
}

// True turns the card into a unit and false turns it back. Only the frame group fades; the picture
// stays visible throughout, and MorphTo changes the form in the same time.
void CardScript::DissolveMinionCard(float timeToDissolve, bool dissolveY) {
  FadeFrame(dissolveY ? 0 : 1, timeToDissolve);
  MorphTo(dissolveY ? CardForm::Unit : CardForm::Card, timeToDissolve);
  placeholderArt->SetActive(dissolveY && rawCardData->placeholderArt &&
                            GameStaticData::showPlaceholderSign);
  ActivateCard(!dissolveY);
}

// True makes the card vanish and false brings it back. The routine lasts twice the given time,
// plus the lead of a spell's effect: with 0.5 the fades end after 0.5 and the caller goes on after
// 1.
Routine CardScript::DissolveWholeCard(float time, bool dissolveY) {
  // A vanishing card stops taking the pointer, except for a hero, whose collider stays on.
  cardCollider->enabled = !dissolveY || IsHero();
  dissolveShrink.Kill();
  // The shrink begins at once, while a spell's fades wait for its effect. It is killed first on
  // either path, or an older shrink would keep pulling the size down while the card comes back.
  if (dissolveY) dissolveShrink = node->ScaleTo(Vars().spellPlayedScale, time);
  if (dissolveY && rawCardData->IsSpell()) {
    const BattleAnims& anims = manager->battleAnims;
    const bool aimed = cardType() == CardTypeOptions::targetedSpell;
    playCardAnim = SpawnEffect(aimed ? anims.playSpellTargetedAnim : anims.playSpellNonTargetAnim,
                               node->WorldPosition());
    // If no effect was spawned, there is nothing to wait for and the fades start straight away.
    if (playCardAnim) {
      co_await Seconds(aimed ? Vars().timeBeforeDissolveTargetSpellCard
                             : Vars().timeBeforeDissolveNonTargetSpellCard);
    }
  }
  // The hand frame is put on before the fade in, so the battle frame is not what reappears.
  if (!dissolveY && IsUnit()) TransformMinionFrame(false);
  FadeFrame(dissolveY ? 0 : 1, time);
  FadeBody(dissolveY ? 0 : 1, time);
  co_await Seconds(time * 2);
}

// A fade replaces the one before it, which might otherwise outlast it and have the last word.
void CardScript::FadeFrame(float alpha, float seconds) {
  frameFade.Kill();
  frameFade = FadeTogether(node,
                           {cardFrame, cardFrameOver, manaIcon, costText, nameText, descText,
                            rarityIcon, eraIcon, racePlaque, raceText},
                           alpha, seconds);
}

// The body has a tween apart from the frame's, which lets a unit lose its frame while its picture
// stays. Without stats, the health and attack parts are left out of the new fade.
void CardScript::FadeBody(float alpha, float seconds, bool withStats) {
  std::vector<Node*> parts{cardImage, minionFrame, cardLight};
  if (withStats) parts.insert(parts.end(), {healthFrame, healthText, attackFrame, attackText});
  bodyFade.Kill();
  bodyFade = FadeTogether(node, std::move(parts), alpha, seconds);
}

void CardScript::TransformMinionFrame(bool handToBattle) {
  const CardSprites& sprites = manager->cardSprites;
  // The hero test comes first, so a hero keeps its own frame whichever way the change goes.
  minionFrame->SetPicture(IsHero()       ? sprites.heroFrameSprite
                          : handToBattle ? sprites.GetMinionInPlayFrameSprite(cardRarity())
                                         : sprites.GetMinionInHandFrameSprite(cardRarity()));
}

// A transformation does not wait for this, so all that the rules read is settled in the first
// step, and the unit may leave play during any wait.
Routine CardScript::MinionPlayedIntoField(float delay, int unitInPlayCounter,
                                          bool isHeroTransform) {
  // Asked again after waits, because GoToCemetery destroys the ability frames that the last steps
  // use. The wait for the landing needs no test of its own, as PlayKeywordEntrances checks before
  // each entrance.
  const auto hasLeft = [this] { return !IsActive() || !IsInPlay(); };
  node->SetRotation(0);
  cardState = inPlay;
  canBePlayed = false;
  // A unit with haste is not held back, so ActivateMinion can let it act on the turn it lands.
  summonSickness = !haste;
  orderInPlay = unitInPlayCounter;
  CreateAbilityFrames();
  if (delay > 0) co_await Seconds(delay);

  SetSortingLayer(SortingLayer::Elements);
  SetSortingOrder(0);
  // A unit that is transformed keeps its home, even if it is on its way there.
  if (delay > 0) originalPosInPlay = node->WorldPosition();
  if (hasLeft()) co_return;
  SetObjectVisibility(inPlay);
  TransformMinionFrame(true);
  SetColliderNotInHand();
  LandOnGround(true);
  if (rawCardData->GetSummonSound()) manager->PlaySoundAsset(rawCardData->GetSummonSound());
  const float scale = isHeroTransform ? Vars().heroInPlayScale : Vars().minionInPlayScale;
  co_await node->ScaleTo(scale * manager->GetUnitSizeRatio(isPlayer), Vars().attackStepTime)
      .Ease(Ease::OutElastic);

  co_await PlayKeywordEntrances();
  if (hasLeft()) co_return;
  abilityFrames->activeAbilityFrame->SetActive(hasActiveAbility);
  if (showCustomAbility || changedToHero) co_await DisplayAbilityIcon();
  if (!hasLeft()) abilityFrames->summonSicknessAnim->SetActive(summonSickness);
}

Routine CardScript::PlayKeywordEntrances() {
  // Berserk, fear, fearless and invulnerable have no mark, and so no entrance.
  using Trait = DefinedTrait;
  // The list is filled once, on entry, and its order is the order of play. A trait gained while
  // the entrances run is not added.
  const std::pair<Trait, bool> entrances[] = {
      {Trait::backlash, backlash},
      {Trait::bodyguard, currentBodyguard()},
      {Trait::bloodLink, currentBloodLink()},
      {Trait::coward, currentCoward()},
      {Trait::magicResistance, currentMagicResistance() > 0},
      {Trait::covert, currentCovert()},
      {Trait::ranged, currentRanged()},
      {Trait::stealth, stealth},
      {Trait::cantAttack, currentCantAttack()},
      {Trait::tainted, currentTainted()},
      {Trait::block, currentBlock()},
      {Trait::flying, currentFlying()},
      {Trait::condemned, currentCondemned()},
      {Trait::growth, currentGrowth()},
      {Trait::haste, haste}};
  // A transformation replaces the card data, and the list would then describe the former unit, so
  // a changed pointer ends the loop.
  const RawCardScript* const landed = rawCardData;
  for (const auto& entrance : entrances) {
    if (!IsActive() || !IsInPlay() || disenchanted || rawCardData != landed) break;
    if (entrance.second) co_await ActivateTraitAnim(entrance.first);
  }
}

// The hero starts at one and a half times a unit's size while fading in, then drops to its own
// size, both scaled by the side's unit ratio.
Routine CardScript::HeroLandIntoField(bool showStats) {
  const float ratio = manager->GetUnitSizeRatio(isPlayer);
  node->SetScale(1.5f * Vars().minionInPlayScale * ratio);
  FadeBody(1, 0.3f, showStats);
  co_await Seconds(0.3f);
  LandOnGround(true);
  co_await node->ScaleTo(Vars().heroInPlayScale * ratio, Vars().attackStepTime)
      .Ease(Ease::OutElastic);
}

Routine CardScript::NonTargetSpellPlayed(float delay) {
  // Set before the dissolve, so that the card no longer has a hand state while it fades. The delay
  // is the dissolve's length and not a pause ahead of it.
  cardState = inCemetery;
  co_await DissolveWholeCard(delay, true);
  // The effect runs once the card has vanished and before the manager files it in the cemetery.
  // With no other card acting, the spell is passed as the acting card too.
  rawCardData->OnCardPlayed(*manager, this, this);
  GoToCemetery();
}

// Nothing is awaited, since MoveIntoFieldFromHand started the dissolve while the player was
// aiming; GoToCemetery stops what is left of it.
void CardScript::TargetedSpellPlayed(CardScript* actingCard, CardScript* targetCard) {
  cardState = inCemetery;
  rawCardData->OnCardPlayedWithTarget(*manager, this, actingCard, targetCard);
  GoToCemetery();
}

}  // namespace sb
