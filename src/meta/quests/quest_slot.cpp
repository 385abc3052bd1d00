/*
 * Writes a quest's text, reward and progress into the slot, and lets a new quest grow in after a
 * pause.
 */
#include "meta/quests/quest_slot.h"

#include "engine/engine.h"
#include "menu/kit/basics.h"

namespace sb {

void QuestSlot::DisplayQuest(const QuestProgress& quest, bool showAsNew, CancelOperation onCancel) {
  // Kept because CancelQuest hands this copy to the callback.
  questProgress = quest;
  cancelQuestCallback = std::move(onCancel);
  descText->SetText(quest.questScript->GetLocalizedQuestDesc());
  awardText->SetText(std::to_string(quest.questScript->rewardAmount));
  // The cast avoids integer division: 3 of 10 gives 0.3, not 0.
  progressBar->SetShare(static_cast<float>(quest.currentValue) / quest.targetValue);
  progressBar->label->SetText(fmt::format("{} / {}", quest.currentValue, quest.targetValue));

  // An entrance still running for the slot's last quest would go on scaling this one.
  StopAllRoutines();
  questDisplay->KillTweens();
  questDisplay->SetScale(showAsNew ? 0.05f : 1);
  if (showAsNew) Start(ShowNewQuest());
}

void QuestSlot::ShowCancelQuestButton(bool shown) { cancelQuestButton->SetActive(shown); }

Routine QuestSlot::ShowNewQuest() {
  co_await Seconds(timeToWait);
  questDisplay->ScaleTo(1, timeToShow).Ease(Ease::OutBack);
}

}  // namespace sb
