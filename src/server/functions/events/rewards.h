// What tournaments, seasons and closed-deck runs pay, and the rewards that wait to be collected.
#pragma once

#include "protocol/records/rewards.h"

namespace sb {

struct CallContext;

struct RewardStep {
  int from = 0;
  std::vector<EventPrizeData> prizes;  // Only packs, gems, gold and single cards.
  SB_FIELDS(from, prizes)
};

// content/events/rewards.json. The steps of each ladder are in rising order.
struct RewardTables {
  std::vector<std::string> promotions;
  std::vector<RewardStep> arenaByWins;
  std::vector<RewardStep> tournamentByVictories;
  std::vector<EventPrizeData> tournamentPodium;  // On top, for the first places.
  std::vector<RewardStep> seasonByTier;
  SB_FIELDS(promotions, arenaByWins, tournamentByVictories, tournamentPodium, seasonByTier)
};

const RewardTables& AuthoredRewards();
// Those of the highest step reached.
std::vector<EventPrizeData> PrizesFor(const std::vector<RewardStep>& ladder, int value);

std::vector<OnlineTournamentReward> PendingRewards(const CallContext& call);
// Gives it an id of its own.
void AddPendingReward(const CallContext& call, OnlineTournamentReward reward);

}  // namespace sb
