/*
 * Settles seasons and tournaments that have ended and hands out their rewards. The back end's
 * answers fill pendingTournamentRewards, AnnouncePendingRewards turns new entries into
 * notifications, and CollectTournamentReward removes an entry and applies its prizes. An entry
 * leaves the list on collection only after the back end has answered, so a failed call can be
 * tried again.
 */
#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "player/account/backend_calls.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

// A tournament is over for a record when its end date has passed or when another version is live.
// A record of version 3 has ended as soon as version 4 runs, whatever the date says.
bool HasEnded(const TimedEventMainData& event, const PlayerTimedEventData& record) {
  return event.eventType == TimedEventType::Tournament && event.uniqueId == record.TimedEventID &&
         (Clock::UtcNow() > event.endDate.GetNormalDate() ||
          event.eventVersionLive != record.EventVersion);
}

// Prize values arrive as JSON text. One that can't be read doesn't throw, so the remaining prizes
// of the same reward are still applied.
void ApplyReward(PlayerDataManager& playerData, const OnlineRewardResult& prize) {
  const std::string& value = prize.prizeValue;
  switch (prize.GetprizeType()) {
    case EventPrizeType::Booster:
      if (const auto packs = TryFromJsonText<OnlineBoosterData>(value))
        playerData.GrantBooster(*packs);
      break;
    case EventPrizeType::Gems:
      playerData.playerGems =
          MovedBalance(playerData.playerGems, TryFromJsonText<int>(value).value_or(0));
      break;
    case EventPrizeType::Gold:
      playerData.playerGold =
          MovedBalance(playerData.playerGold, TryFromJsonText<int>(value).value_or(0));
      playerData.SyncGoldCounters();
      break;
    case EventPrizeType::IndividualCard:
      playerData.ownedCardsCollection.AddCard(
          playerData.cardCollection->GetCard(TryFromJsonText<std::string>(value).value_or("")),
          true);
      break;
    default: break;
  }
}

}  // namespace

void PlayerDataManager::RefreshSeason(bool firstMenuLoad) {
  if (!onlinePlayerData) return Log::Warning("The season is not known without the account");
  const auto check = [this] {
    // Prizes are due when a newer season runs and the player took part since the last one settled.
    // With season 8 running and 7 the last login, having last played in 7 asks for prizes, and
    // having last played in 6 doesn't.
    if (currentSeason() > lastSeasonLogin && lastSeasonPlayed >= lastSeasonLogin) GetLeaguePrizes();
  };
  // The first menu load makes do with the season already held. Later calls fetch it anew before
  // checking.
  if (firstMenuLoad) return check();

  const CombinedInfoParams wanted{.titleData = true, .titleDataKeys = {"CurrentSeason"}};
  SendRequest(this, request::GetCombinedInfo{wanted}, [=, this](const CombinedInfo& info) {
    const auto season = StoredValues(info.titleData).Get<SeasonData>("CurrentSeason");
    // The account is tested again because it may have gone while the request was out.
    if (!season || !onlinePlayerData) return;
    onlinePlayerData->SeasonData = *season;
    check();
  });
}

void PlayerDataManager::GetLeaguePrizes() {
  if (!IsLoggedIn()) return Log::Warning("Not signed in, so the season's results must wait");
  // As it came, for an answer without rewards must leave those still pending.
  CallForResult<Json>(this, FunctionCall("updateEndSeason"), [this](const Json& answer) {
    const auto results = TryFromJson<OnlineUpdateEndSeasonResponse>(answer);
    if (!results) return Log::Warning("The season's results cannot be read");
    lastSeasonLogin = results->LastSeasonLogin;
    Log::Warning("A season has ended. lastSeasonLogin updated to {}; checking rewards",
                 lastSeasonLogin);
    // A rating below legendElo is ignored here, and the current one stays.
    if (results->NewRating >= legendElo) currentEloRating = results->NewRating;
    if (results->HighestPosition) {
      Log::Info("The best place of the season was {}", results->HighestPosition->Position);
    }
    // A missing field keeps the pending rewards, whereas a field that holds an empty list clears
    // them.
    if (!answer.contains("Rewards")) return;
    pendingTournamentRewards = results->Rewards;
    AnnouncePendingRewards();
  });
}

void PlayerDataManager::RefreshTournamentFinished(std::function<void()> onComplete) {
  if (!IsLoggedIn()) return Log::Warning("Not signed in, so the tournaments' results must wait");

  // One more than the calls still out, until all have been sent.
  const auto awaited = std::make_shared<int>(1);
  // Takes any arguments, so it can serve as the failure handler as well as be called directly. A
  // failed call thus counts as answered and can't hold up onComplete.
  const auto countAnswer = [=](const auto&...) {
    if (--*awaited == 0) onComplete();
  };
  for (const auto& record : playerEventData) {
    for (const auto& event : availableTimedEvents) {
      if (!HasEnded(*event, *record)) continue;
      // Captures the shared pointer by value, so the record stays alive even if the profile's list
      // changes before the answer.
      const auto close = [=, this](const std::vector<OnlineTournamentReward>& pending) {
        // Unless the player has entered the new one meanwhile.
        if (HasEnded(*event, *record)) {
          *record = PlayerTimedEventData(*event);
          // Without the live version in the record, the version test in HasEnded could hold again
          // on the next refresh.
          record->EventVersion = event->eventVersionLive;
          tournamentBestVictories = tournamentCurrentVictories = tournamentTotalVictories = 0;
        }
        pendingTournamentRewards = pending;
        countAnswer();
      };
      ++*awaited;
      CallForResult<std::vector<OnlineTournamentReward>>(
          this, FunctionCall("updateEndTournament", event->uniqueId), close, countAnswer);
    }
  }
  // Gives back the extra one. With two calls out the count is 3 and falls to 2 here, and the
  // second answer brings it to 0. With no ended tournament it falls from 1 to 0 and onComplete
  // runs at once.
  countAnswer();
}

void PlayerDataManager::AnnouncePendingRewards() {
  for (const OnlineTournamentReward& reward : pendingTournamentRewards) {
    // Ids already announced are remembered, so calling this again with the same pending rewards
    // doesn't repeat a notification.
    if (std::ranges::count(announcedRewards, reward.tournamentDataId) > 0) continue;
    announcedRewards.push_back(reward.tournamentDataId);
    AddIngameNotification({IngameNotification::EType::TournamentReward, reward});
  }
}

void PlayerDataManager::CollectTournamentReward(const OnlineTournamentReward& reward,
                                                CodeCompletion done) {
  // Keeps its own copy of the id, since the handlers run after this method has returned and the
  // caller's reward may be gone.
  const auto isThisOne = [id = reward.tournamentDataId](const OnlineTournamentReward& pending) {
    return pending.tournamentDataId == id;
  };
  const auto collect = [=, this](const std::vector<OnlineRewardResult>& prizes) {
    // Removing the entry is what permits the prizes. If the same reward is collected twice, the
    // second answer finds nothing to erase and applies nothing, yet still reports success.
    if (std::erase_if(pendingTournamentRewards, isThisOne) > 0) {
      for (const OnlineRewardResult& prize : prizes) ApplyReward(*this, prize);
      gameAnalytics->SendCollectTournamentReward(reward.eventId, reward.eventVersion,
                                                 reward.position, reward.tournamentDataId);
    }
    done(BackendErrorCode::Success);
  };
  // The function's own error leaves the reward pending. An answer without prizes took it, with
  // nothing collected to tell of.
  const auto empty = [=, this](const ServerFunctionResult& answer) {
    if (answer.error) return done(FunctionFailure(answer).code);
    std::erase_if(pendingTournamentRewards, isThisOne);
    done(BackendErrorCode::Success);
  };
  CallForResult<std::vector<OnlineRewardResult>>(
      this, FunctionCall("collectTournamentReward", reward), collect, empty, FailsWithCode(done));
}

}  // namespace sb
