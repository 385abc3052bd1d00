/*
 * Shows the player's active quests in the popup's slots and sees a replacement through. Each shown
 * slot gets CancelQuest as its callback, which puts the question in the confirmation popup; a yes
 * goes on to ReplaceQuest, and success there draws all the slots afresh from the player data.
 */
#include "meta/quests/quest_manager.h"

#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/quests/quest_slot.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kConfirmationSeconds = 0.3f;

// A counter that lives only on the device may be behind the one that the quest started from.
QuestProgress ProgressOf(const ActiveQuest& quest, const PlayerDataManager& playerData) {
  // Progress counts from where the quest began: a start at 40 and a counter now at 47 give 7,
  // while a counter at 38 gives -2 and shows as 0.
  const int growth = quest.questScript->GetCurrentRawValue(playerData) - quest.initialRawValue;
  return {quest.questScript, std::max(growth, 0), quest.questScript->targetValue};
}

}  // namespace

void QuestManager::DisplayQuests() {
  DisplayPlayerQuests(*manager->playerData);
  noQuestsText->SetActive(manager->playerData->activeQuests.empty());
}

void QuestManager::DisplayPlayerQuests(PlayerDataManager& playerData) {
  for (int i = 0; i < Count(questSlots); ++i) {
    QuestSlot* slot = questSlots[i];
    slot->SetActive(HasIndex(playerData.activeQuests, i));
    // Past this check the index is known to be valid.
    if (!slot->IsActive()) continue;
    ActiveQuest& quest = playerData.activeQuests[i];
    // The exchange clears isNew as it is read, so the entrance plays once and later redraws show
    // the quest at full size.
    slot->DisplayQuest(ProgressOf(quest, playerData), std::exchange(quest.isNew, false),
                       Guarded(this, &QuestManager::CancelQuest));
    slot->ShowCancelQuestButton(!quest.isUnique && playerData.CanCancelQuest());
  }
}

void QuestManager::CancelQuest(const QuestProgress& quest) {
  Start(confirmationPopup->OpenPopup(kConfirmationSeconds));
  // The quest is captured by value, because the answer comes after this call has returned.
  confirmationPopup->ShowMessage(Translate("MainMenu/Quests/ReplaceQuestTip"),
                                 Guarded(this, [this, quest](bool confirmed) {
                                   CloseConfirmationPopup();
                                   if (confirmed) ReplaceQuest(quest);
                                 }));
}

void QuestManager::ReplaceQuest(const QuestProgress& quest) {
  manager->blockingOverlay()->StartSpinning(true, true, false);
  manager->playerData->CancelQuest(quest, Guarded(this, [this](bool ok) {
                                     // Comes before the look at the result, so a failure also
                                     // gives the screen back; the slots then stay as they were.
                                     manager->blockingOverlay()->StopSpinning();
                                     if (ok) DisplayQuests();
                                   }));
}

bool QuestManager::IsConfirmationPopupOpen() const { return confirmationPopup->IsActive(); }

void QuestManager::CloseConfirmationPopup() {
  Start(confirmationPopup->ClosePopup(kConfirmationSeconds));
}

// A challenge closes the quest popup at once, and the question must not stay behind.
void QuestManager::OnDisabled() {
  if (confirmationPopup) confirmationPopup->SetActive(false);
}

}  // namespace sb
