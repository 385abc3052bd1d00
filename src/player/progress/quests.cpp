/*
 * Measures the active quests, reports them to the back end and rebuilds the active list from its
 * answer; a cancel shares the rebuilding. New quests get their starting values here, which go back
 * in a second call. The profile is saved before the callback hears of success. Without a login an
 * update only measures.
 */
#include "base/log.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/progress_calls.h"

namespace sb {
namespace {

using QuestStates = std::vector<QuestState>;

// The last value shown precedes the initial one here, the reverse of their order in ActiveQuest.
QuestState StateOf(const ActiveQuest& quest) {
  return {quest.questScript->uniqueId, quest.lastRawValueShown, quest.initialRawValue,
          quest.isUnique};
}

// Empty for a quest that has not moved since it was last shown and is not complete.
std::optional<QuestProgress> Measure(ActiveQuest& quest, const PlayerDataManager& playerData) {
  const int raw = quest.questScript->GetCurrentRawValue(playerData);
  const int target = quest.questScript->targetValue;
  // A complete quest is reported even if it has not moved. With an initial value of 40 and a
  // target of 5, a raw 45 passes though 45 was already shown, while an unmoved 43 does not.
  if (raw <= quest.lastRawValueShown && raw < quest.initialRawValue + target) return std::nullopt;
  quest.lastRawValueShown = raw;
  // With the same quest, a raw 43 gives 3 of 5, and 47 is held at 5.
  return QuestProgress{quest.questScript, std::clamp(raw - quest.initialRawValue, 0, target),
                       target};
}

// Returns the quests that are new. They count from their counters' present values.
QuestStates AdoptQuests(PlayerDataManager& playerData,
                        const std::vector<OnlineActiveQuest>& quests) {
  playerData.activeQuests.clear();
  QuestStates assigned;
  for (const OnlineActiveQuest& online : quests) {
    const BasicQuestScript* definition = playerData.FindQuest(online.uniqueId);
    // A quest with an id that FindQuest does not know is left out of the active list.
    if (!definition) continue;
    ActiveQuest quest{definition, online.initialRawValue, online.lastRawValueShown, online.isUnique,
                      online.isNew};
    if (quest.isNew) {
      // Both values start at the present count, so earlier play does not count. They must be set
      // before StateOf copies them for the report.
      quest.initialRawValue = quest.lastRawValueShown = definition->GetCurrentRawValue(playerData);
      assigned.push_back(StateOf(quest));
    }
    playerData.activeQuests.push_back(quest);
  }
  return assigned;
}

void UpdateQuestsProgress(PlayerDataManager& playerData, const QuestStates& assigned,
                          std::function<void()> done) {
  // Takes any arguments, so it serves both the direct call and the end of the request. The manager
  // is held by reference and must outlive the request.
  const auto finish = [&playerData, done](const auto&...) {
    playerData.SavePlayerData();
    done();
  };
  if (assigned.empty()) return finish();
  CallForEffect(&playerData, FunctionCall("updateQuestsProgress", JsonText(ToJson(assigned))),
                finish);
}

}  // namespace

void PlayerDataManager::UpdateQuests(QuestsUpdated done) {
  std::vector<QuestProgress> progress;
  QuestStates states;
  for (auto quest = activeQuests.rbegin(); quest != activeQuests.rend(); ++quest) {
    // Measure moves the last value shown, so the state must be taken after it, or the old value
    // would be sent.
    if (const auto moved = Measure(*quest, *this)) progress.push_back(*moved);
    states.push_back(StateOf(*quest));
  }
  // The callback gets a pointer that holds only during the call. Null is kept for a failed
  // request.
  if (!IsLoggedIn()) return done(&progress);

  const auto adopt = [=, this](OnlineQuestUpdateResult update) {
    for (const OnlineQuestResult& completed : update.completedQuests) {
      playerGems = MovedBalance(playerGems, completed.reward);
      gameAnalytics->SendQuestEvent(completed.uniqueId, QuestEventType::Completed);
    }
    // The states went out last quest first, so the answer is turned round before it is adopted: C,
    // B, A becomes A, B, C.
    std::ranges::reverse(update.currentQuests);
    const QuestStates assigned = AdoptQuests(*this, update.currentQuests);
    for (const QuestState& quest : assigned)
      gameAnalytics->SendQuestEvent(quest.uniqueId, QuestEventType::Created);
    // Replaced, not added to, so an update that brings no new quest sets it to 0.
    newQuestAvailable = Count(assigned);
    UpdateQuestsProgress(*this, assigned, [=] { done(&progress); });
  };
  CallForResult<OnlineQuestUpdateResult>(
      this, FunctionCall("updatePlayerQuests", JsonText(ToJson(states))), adopt,
      [done](const BackendError&) { done(nullptr); });
}

void PlayerDataManager::CancelQuest(const QuestProgress& quest, std::function<void(bool ok)> done) {
  // Copied now, as the caller's progress may be gone when the answer comes.
  const std::string questId = quest.questScript->uniqueId;
  const auto adopt = [=, this](const std::vector<OnlineActiveQuest>& quests) {
    gameAnalytics->SendQuestEvent(questId, QuestEventType::Cancelled);
    // Stamped only on success, so a failed cancel does not start the day's wait in CanCancelQuest.
    lastTimeQuestCancel = Clock::UtcNow();
    UpdateQuestsProgress(*this, AdoptQuests(*this, quests), [done] { done(true); });
  };
  CallForResult<std::vector<OnlineActiveQuest>>(
      this, FunctionCall("cancelQuest", CancelQuestArgs{questId}), adopt,
      [done](const BackendError&) { done(false); });
}

}  // namespace sb
