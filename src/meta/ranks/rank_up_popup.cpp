/*
 * Fills in the popup: the league's name comes from newTier, so 3 looks up
 * "MainMenu/Leagues/Tier3", but the emblem and rating come from the profile, which must be up to
 * date before Setup is called.
 */
#include "meta/ranks/rank_up_popup.h"

#include "engine/engine.h"
#include "player/player_data_manager.h"

namespace sb {

void RankUpPopup::Setup(int newTier) {
  const PlayerDataManager& playerData = *PlayerDataManager::singletonManager;
  divisionText->SetText(Translate("MainMenu/Leagues/RankUpNewDivisionLabel") + " " +
                        Translate(fmt::format("MainMenu/Leagues/Tier{}", newTier)));
  rankIcon->SetPicture(playerData.GetPlayerRankSprite());
  currentRank->SetText(std::to_string(playerData.currentEloRating));
}

}  // namespace sb
