/*
 * Plays the blackboard's entrance step by step and passes its two buttons on to the battle's
 * tutorial. TutorialLesson::SetupLesson drives it: the board with the older ticks, the new tick,
 * the picture, the gnome and at last the buttons. ShowPicture makes the lesson's item, which picks
 * the warlord by the player's first army. lessonNumber counts from zero and indexes ticks and
 * pictures alike.
 */
#include "menu/tutorial/tutorial_lesson.h"

#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/effect.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kBeat = 0.3f;
constexpr Vec2 kChalkDustAt{0, -0.35f};

Tween Appear(Node* part, float seconds) {
  part->SetActive(true);
  part->SetAlpha(0);
  return part->FadeTo(1, seconds);
}

// A player who began offline has none on record yet.
CardArmy FirstArmy(const BattleManager& manager) {
  const CardArmy recorded = manager.playerData->initialArmy;
  return recorded != CardArmy::Neutral ? recorded
                                       : manager.playerRawBattleData.deckWarlord->cardArmy;
}

}  // namespace

void TutorialLessonItem::SetupLesson(CardArmy startingArmy) {
  // VariantOf may give null, and then the default is shown. BuildItem sets no elfLesson, so an
  // army outside the three named cases gets the default warlord.
  Node* variant = VariantOf(startingArmy);
  const Node* shown = variant ? variant : defaultLesson;
  for (Node* lesson : {defaultLesson, elfLesson, orcLesson, vampireLesson, knightLesson}) {
    if (lesson) lesson->SetActive(lesson == shown);
  }
  if (sharedItems) sharedItems->SetActive(true);
}

Node* TutorialLessonItem::VariantOf(CardArmy army) const {
  switch (army) {
    case CardArmy::Orcs: return orcLesson;
    case CardArmy::Vampires: return vampireLesson;
    case CardArmy::Knight: return knightLesson;
    default: return elfLesson;
  }
}

Handlers TutorialLesson::GetHandlers() {
  // The layout's buttons refer to these methods by name in strings, so a new name is needed there
  // too.
  return {SB_HANDLER(ClickPlayNextTutorial), SB_HANDLER(ClickReplayTutorialStage)};
}

Routine TutorialLesson::SetupLesson(BattleManager* battle, int lessonNumber, float yAdj) {
  manager = battle;
  // Both moves start from where the parts stand, so this runs once for a board. With a yAdj of 1.2
  // the replay button rises from 3.45 to 4.65.
  gnome->SetLocalPosition(gnome->LocalPosition() - Vec2(0, yAdj));
  replayStageButton->SetLocalPosition(replayStageButton->LocalPosition() + Vec2(0, yAdj));
  for (Node* later : {gnome, playButton, replayStageButton}) later->SetActive(false);
  // For lesson 2, ticks 0 and 1 are there from the start; tick 2 fades in once the board has
  // appeared.
  for (int i = 0; i < Count(tickMarks); ++i) tickMarks[i]->SetActive(i < lessonNumber);
  Appear(bg, kFadeTime);
  co_await Seconds(0.5f);

  if (HasIndex(tickMarks, lessonNumber)) Appear(tickMarks[lessonNumber], kFadeTime);
  blackboardSound.Play();
  co_await Seconds(kBeat);
  SpawnEffect(lessonAnim, kChalkDustAt, node);
  co_await Seconds(kBeat);
  ShowPicture(lessonNumber);
  co_await Seconds(kBeat);

  co_await Appear(gnome, 0.2f);
  gnomeLesson.Play();
  co_await Seconds(kBeat);
  playButton->SetActive(true);
  replayStageButton->SetActive(true);
}

void TutorialLesson::ShowPicture(int lessonNumber) {
  if (!HasIndex(lessonGroups, lessonNumber)) {
    Log::Error("There is no picture for lesson {} among {}", lessonNumber, Count(lessonGroups));
    lessonNumber = Count(lessonGroups) - 1;
  }
  // The entry is a function that builds its item when called, so no picture is made before it is
  // needed.
  TutorialLessonItem* item = lessonGroups[lessonNumber]();
  item->SetupLesson(FirstArmy(*manager));
  Appear(item->node, kBeat);
}

void TutorialLesson::ClickPlayNextTutorial() {
  if (manager) manager->tutorial->ClickPlayNextTutorial();
}

void TutorialLesson::ClickReplayTutorialStage() {
  if (manager) manager->tutorial->ClickReplayTutorialStage();
}

}  // namespace sb
