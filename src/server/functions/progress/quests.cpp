// Quests. The game measures the progress; the back end hands them out and pays for them. The
// one-off quests come one after another, and beside them a repeatable one for each day.
#include "protocol/records/quests.h"

#include "base/random.h"
#include "protocol/records/account_data.h"
#include "protocol/records/progress_calls.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/function_table.h"
#include "server/refusal.h"

namespace sb {
namespace {

using Quests = std::vector<OnlineActiveQuest>;

constexpr int kMaxActiveQuests = 3;
constexpr char kQuestsKey[] = "activeQuests";
constexpr char kLedgerKey[] = "QuestLedger";
constexpr char kLastCancelKey[] = "LastTimeQuestCancelled";

struct QuestLedger {
  int oneOffsGiven = 0;
  int lastDayGiven = 0;
  SB_FIELDS(oneOffsGiven, lastDayGiven)
};

const QuestDefinition* DefinitionOf(const OnlineActiveQuest& quest) {
  const auto& catalogue = quest.isUnique ? AuthoredOneOffQuests() : AuthoredRepeatableQuests();
  const auto found = std::ranges::find(catalogue, quest.uniqueId, &QuestDefinition::uniqueId);
  return found == catalogue.end() ? nullptr : &*found;
}

Quests QuestsOf(const CallContext& call) { return call.caller.UserData().Get<Quests>(kQuestsKey); }

// Of a kind that none of the others has.
OnlineActiveQuest DrawRepeatable(const Quests& others) {
  std::vector<QuestDefinition> pool = AuthoredRepeatableQuests();
  for (const OnlineActiveQuest& other : others) {
    const QuestDefinition* taken = DefinitionOf(other);
    std::erase_if(pool,
                  [&](const QuestDefinition& quest) { return taken && quest.kind == taken->kind; });
  }
  return {.uniqueId = Random::Pick(pool).uniqueId, .isNew = true};
}

// The deck's quest measures a flag, which an edited deck sets and a new deck clears again. A
// quest that began with it set has nowhere left to grow; nor is it given to a player whose
// flag the back end has seen set, who has edited a deck already.
bool HasEditedADeck(const CallContext& call) {
  return call.caller.UserData().Get<TipsData>("TipsData").deckEditedFlag;
}

bool CanGrow(const OnlineActiveQuest& quest, const QuestDefinition& definition) {
  if (definition.kind != QuestKind::QuestChangeCardInDeck) return true;
  return quest.isNew || quest.initialRawValue + definition.targetValue <= 1;
}

void AssignDueQuests(const CallContext& call, Quests& quests) {
  auto ledger = call.caller.PrivateData().Get<QuestLedger>(kLedgerKey);
  const auto& oneOffs = AuthoredOneOffQuests();
  if (std::ranges::none_of(quests, &OnlineActiveQuest::isUnique)) {
    // A quest given once that the player has done already is passed over.
    while (HasIndex(oneOffs, ledger.oneOffsGiven) &&
           oneOffs[ledger.oneOffsGiven].kind == QuestKind::QuestChangeCardInDeck &&
           HasEditedADeck(call)) {
      ++ledger.oneOffsGiven;
    }
    if (HasIndex(oneOffs, ledger.oneOffsGiven)) {
      quests.push_back(
          {.uniqueId = oneOffs[ledger.oneOffsGiven++].uniqueId, .isUnique = true, .isNew = true});
    }
  }
  const int today = DayNumber(call.now);
  for (int day = ledger.lastDayGiven ? ledger.lastDayGiven : today - 1;
       day < today && Count(quests) < kMaxActiveQuests; ++day) {
    quests.push_back(DrawRepeatable(quests));
  }
  ledger.lastDayGiven = today;
  call.caller.PrivateData().Set(kLedgerKey, ledger);
}

// A quest's starting value is taken once, and its progress only ever grows.
void TakeReport(Quests& quests, const std::string& statesText) {
  for (const QuestState& state : FromJson<std::vector<QuestState>>(ParseJson(statesText))) {
    const auto quest = std::ranges::find(quests, state.uniqueId, &OnlineActiveQuest::uniqueId);
    if (quest == quests.end() || state.initialRawValue < 0) continue;
    if (std::exchange(quest->isNew, false))
      quest->initialRawValue = quest->lastRawValueShown = state.initialRawValue;
    quest->lastRawValueShown = std::max(quest->lastRawValueShown, state.lastRawValueShown);
  }
}

bool IsComplete(const OnlineActiveQuest& quest, const QuestDefinition& definition) {
  return quest.lastRawValueShown - quest.initialRawValue >= definition.targetValue;
}

OnlineQuestUpdateResult UpdatePlayerQuests(CallContext& call, const std::string& statesText) {
  OnlineQuestUpdateResult update;
  Quests quests = QuestsOf(call);
  TakeReport(quests, statesText);
  std::erase_if(quests, [&](const OnlineActiveQuest& quest) {
    const QuestDefinition* definition = DefinitionOf(quest);
    if (!definition || !CanGrow(quest, *definition)) return true;
    if (!IsComplete(quest, *definition)) return false;
    call.caller.Gems().Earn(definition->rewardAmount);
    update.completedQuests.push_back({quest.uniqueId, definition->rewardAmount});
    return true;
  });
  AssignDueQuests(call, quests);
  call.caller.UserData().Set(kQuestsKey, quests);
  update.currentQuests.assign(quests.rbegin(), quests.rend());  // The game turns them round again.
  return update;
}

void UpdateQuestsProgress(CallContext& call, const std::string& statesText) {
  Quests quests = QuestsOf(call);
  TakeReport(quests, statesText);
  call.caller.UserData().Set(kQuestsKey, quests);
}

Quests CancelQuest(CallContext& call, const CancelQuestArgs& args) {
  const DataBag record = call.caller.ReadOnlyData();
  Require(call.now - record.Get<DateTime>(kLastCancelKey) >= std::chrono::days(1),
          "One quest a day can be replaced.");
  Quests quests = QuestsOf(call);
  const auto quest = std::ranges::find(quests, args.questId, &OnlineActiveQuest::uniqueId);
  Require(quest != quests.end() && !quest->isUnique, "That quest cannot be replaced.");
  *quest = DrawRepeatable(quests);
  record.Set(kLastCancelKey, call.now);
  call.caller.UserData().Set(kQuestsKey, quests);
  return quests;
}

}  // namespace

void AddQuestFunctions(FunctionTable& table) {
  table.Add("updatePlayerQuests", UpdatePlayerQuests);
  table.Add("updateQuestsProgress", UpdateQuestsProgress);
  table.Add("cancelQuest", CancelQuest);
}

}  // namespace sb
