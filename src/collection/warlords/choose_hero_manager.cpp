/*
 * Runs the warlord carousel, in which five figures show the part of heroCollection around
 * heroListIndex. DisplayChooseHeroPopup takes the list and brings the middle figure in from its
 * pose in the menu. The arrows then run Step, and the confirm button runs Confirm, which passes
 * the choice to the manager and plays the way back. These routines share animFlag: each raises it
 * while it moves the figures, and the click methods ignore taps until it falls.
 */
#include "collection/warlords/choose_hero_manager.h"

#include "cards/content/game_content.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "meta/ranks/level_bar.h"

namespace sb {
namespace {

// The position of characterMain in Places().
constexpr int kMiddle = 2;

// Both tweens last equally long, so awaiting the returned one covers the move as well.
Tween Glide(Node* figure, Vec2 position, Vec2 scale, float seconds) {
  figure->MoveLocalTo(position, seconds).Ease(Ease::InOutCubic);
  return figure->ScaleTo(scale, seconds).Ease(Ease::InOutCubic);
}

}  // namespace

Handlers ChooseHeroManager::GetHandlers() {
  return {SB_HANDLER(ClickNextHero), SB_HANDLER(ClickPreviousHero), SB_HANDLER(ClickChosenHero)};
}

// From left to right, in list order. UpdateHeroImages and Step count on neighbours here being
// neighbours on the screen.
std::vector<Sprite*> ChooseHeroManager::Places() const {
  return {characterLeft2, characterLeft1, characterMain, characterRight1, characterRight2};
}

void ChooseHeroManager::UpdateHeroImages() {
  // With heroListIndex 0 the places stand for -2 to 2, so the two on the left get the dummy
  // picture.
  int index = heroListIndex - kMiddle;
  for (Sprite* place : Places()) {
    place->SetPicture(HasIndex(heroCollection, index)
                          ? heroCollection[index]->cardScript->GetFullSprite()
                          : dummyCharacter);
    ++index;
  }
}

void ChooseHeroManager::UpdateHeroLevel(const OwnedHero& hero) {
  const VarsGlobal& globalVars = GameContent::Get().globalVars;
  const int level = globalVars.GetHeroLevel(hero.expPoints);
  nameText->SetText(hero.cardScript->GetLocalizedCardName());
  levelText->SetText(std::to_string(level));
  levelBar->SetBarPercentage(globalVars.GetProgressInLevel(hero.expPoints));
  for (Sprite* part : {levelBar->barSprite, levelBubble})
    part->SetTint(globalVars.GetLevelColor(level, 1));
}

// The outermost figures are left out, as they stand beyond the view. Zero seconds sets the alpha
// at once.
void ChooseHeroManager::FadeSurroundings(float alpha, float seconds) {
  for (Node* part : std::initializer_list<Node*>{characterLeft1, characterRight1, controls}) {
    if (seconds > 0) {
      part->FadeTo(alpha, seconds);
    } else {
      part->SetAlpha(alpha);
    }
  }
}

// The list must hold at least one hero, since at() throws on an empty one.
Routine ChooseHeroManager::DisplayChooseHeroPopup(Heroes heroList,
                                                  const RawCardScript* currentHero) {
  heroCollection = std::move(heroList);
  for (int i = 0; i < Count(heroCollection); ++i) {
    if (heroCollection[i]->cardScript == currentHero) heroListIndex = i;
  }
  tipUnlockWarlords->SetActive(heroCollection.size() < 2);
  UpdateHeroImages();
  UpdateHeroLevel(*heroCollection.at(heroListIndex));
  // Up before the first wait: a Step during the opening would record the middle figure's pose in
  // mid-flight as its resting place.
  animFlag = true;

  characterMain->SetLocalPosition(mainCharStartPos);
  characterMain->SetScale(mainCharStartScale);
  bg->SetAlpha(0);
  FadeSurroundings(0, 0);
  co_await NextFrame();
  bg->FadeTo(1, fadeTime).Ease(Ease::InOutCubic);
  co_await Glide(characterMain, mainCharEndPos, Vec2(mainCharEndScale), fadeTime);
  // Not awaited. The guard falls a frame later, so taps count before the fade has ended.
  FadeSurroundings(1, fadeTime);
  co_await NextFrame();
  animFlag = false;
}

void ChooseHeroManager::ClickNextHero() {
  // The range check keeps the at() in Step within the list.
  if (!animFlag && Right1Available()) Start(Step(1));
}

void ChooseHeroManager::ClickPreviousHero() {
  if (!animFlag && Left1Available()) Start(Step(-1));
}

// Each figure glides to its neighbour's place; then all jump back and change their pictures. The
// guard stays up until the index has moved, or a tap could step past the end of the list.
Routine ChooseHeroManager::Step(int direction) {
  struct Pose {
    Vec2 position, scale;
  };
  animFlag = true;
  const std::vector<Sprite*> places = Places();
  std::vector<Pose> poses;
  for (Sprite* place : places) poses.push_back({place->LocalPosition(), place->Scale()});

  // The outer figure on the side that the carousel moves in from: Right2 for direction 1, Left2
  // for -1.
  Sprite* arriving = places[kMiddle + 2 * direction];
  arriving->SetAlpha(0);
  arriving->FadeTo(1, timeToMoveOnce);
  Tween lastMove;
  for (int i = 0; i < Count(places); ++i) {
    // For direction 1, Left1 takes pose 0, the middle figure pose 1 and so on, while Left2 would
    // need pose -1 and stays put.
    if (!HasIndex(poses, i - direction)) continue;
    const Pose& target = poses[i - direction];
    lastMove = Glide(places[i], target.position, target.scale, timeToMoveOnce);
  }
  co_await lastMove;

  heroListIndex += direction;
  UpdateHeroImages();
  UpdateHeroLevel(*heroCollection.at(heroListIndex));
  // Nothing is awaited between the new pictures and this reset, so the swap does not show: the
  // hero that Right1 carried to the middle is now the middle figure's own picture.
  for (int i = 0; i < Count(places); ++i) {
    places[i]->SetLocalPosition(poses[i].position);
    places[i]->SetScale(poses[i].scale);
  }
  animFlag = false;
}

void ChooseHeroManager::ClickChosenHero() {
  if (!animFlag) Start(Confirm());
}

Routine ChooseHeroManager::Confirm() {
  animFlag = true;
  // The manager learns the choice before the animation starts, and hears of the end only when the
  // backdrop is gone.
  manager->ChangeHero(*heroCollection.at(heroListIndex));
  FadeSurroundings(0, fadeTime);
  co_await Glide(characterMain, mainCharStartPos, Vec2(mainCharStartScale), fadeTime);
  co_await bg->FadeTo(0, fadeTime);
  manager->FinishedChangingHero();
  animFlag = false;
}

}  // namespace sb
