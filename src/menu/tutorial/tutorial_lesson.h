// The blackboard after a won tutorial stage: a tick for each lesson learnt, a picture of the last
// one, and the way on to the next stage or back into this one.
#pragma once

#include <functional>
#include <vector>

#include "cards/art/sound_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "protocol/records/card_army.h"

namespace sb {

class BattleManager;

// One lesson's picture. All but `defaultLesson` may be null.
class TutorialLessonItem : public Component {
 public:
  Node* defaultLesson = nullptr;
  Node* elfLesson = nullptr;
  Node* orcLesson = nullptr;
  Node* vampireLesson = nullptr;
  Node* knightLesson = nullptr;
  Node* sharedItems = nullptr;

  void SetupLesson(CardArmy startingArmy);

 private:
  Node* VariantOf(CardArmy army) const;
};

class TutorialLesson : public Component {
 public:
  std::vector<Node*> tickMarks;
  std::vector<std::function<TutorialLessonItem*()>> lessonGroups;
  Node* playButton = nullptr;
  Node* replayStageButton = nullptr;
  Node* bg = nullptr;  // With its label.
  Node* gnome = nullptr;
  Effect lessonAnim;
  SoundAsset gnomeLesson;
  SoundAsset blackboardSound;

  Handlers GetHandlers() override;

  // `yAdj` is how much farther the edges of the view are than at 16:9.
  Routine SetupLesson(BattleManager* battle, int lessonNumber, float yAdj);

 private:
  void ShowPicture(int lessonNumber);
  void ClickPlayNextTutorial();
  void ClickReplayTutorialStage();

  BattleManager* manager = nullptr;
};

TutorialLesson* BuildTutorialLesson(Node* parent);

}  // namespace sb
