/*
 * Shows what a finished tournament, league season or closed-deck run has earned, and collects it.
 * Setup stores the reward, writes the title and rank, and gives the prizes to the tiles through
 * SetPrize. CollectTournamentReward later sends the stored reward to the player data, and success
 * runs the callback given to Setup.
 */
#include "meta/tournaments/tournament_result_popup.h"

#include <boost/algorithm/string/replace.hpp>

#include "cards/decks/cards_collection.h"
#include "cards/faces/basic_card_script.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/placement.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/events/event_sprites.h"
#include "player/player_data_manager.h"
#include "protocol/records/event_calls.h"

namespace sb {
namespace {

std::string TitleOf(const OnlineTournamentReward& reward) {
  if (reward.eventId == kClosedDeckEventId) return Translate("MainMenu/Tournaments/ArenaPrizes");
  if (reward.eventId != kLeagueEventId) return Translate("MainMenu/Tournaments/ResultsTitle");
  // A league version of 0 or less is the preseason; version 3 puts "3" in place of
  // {SEASON_NUMBER}.
  if (reward.eventVersion <= 0) return Translate("MainMenu/Leagues/PreseasonResultsTitle");
  return boost::replace_all_copy(Translate("MainMenu/Leagues/SeasonResultsTitle"),
                                 "{SEASON_NUMBER}", std::to_string(reward.eventVersion));
}

// The meaning of position depends on the event. For a closed deck it is the number of victories
// and is shown as it is; elsewhere it is a rank counted from 0, so position 0 reads 1.
std::string RankLineOf(const OnlineTournamentReward& reward) {
  if (reward.eventId == kClosedDeckEventId)
    return fmt::format("{}: {}", Translate("MainMenu/Tournaments/DataVictories"), reward.position);
  if (reward.eventId != kLeagueEventId)
    return fmt::format("{} {}", Translate("MainMenu/Tournaments/RankLabel"), reward.position + 1);
  // From kNoRankedPlace upwards there is no rank to show, so the line names the division from the
  // tier instead.
  if (reward.position < kNoRankedPlace) {
    return fmt::format("{} {}", Translate("MainMenu/Leagues/LeaguePositionLabel"),
                       reward.position + 1);
  }
  return fmt::format("{} {}", Translate("MainMenu/Leagues/LeagueDivisionLabel"),
                     Translate(fmt::format("MainMenu/Leagues/Tier{}", reward.tier)));
}

}  // namespace

void TournamentRewardElement::SetPrize(const EventPrizeData& prizeData,
                                       const CardSprites& cardSprites) {
  individualCardQuantity->SetText(std::to_string(prizeData.prizeQuantity));
  // A single prize shows no number.
  individualCardQuantity->SetActive(prizeData.prizeQuantity > 1);

  const RawCardScript* card =
      prizeData.prizeType == EventPrizeType::IndividualCard
          ? PlayerDataManager::singletonManager->cardCollection->GetCard(prizeData.catalogItem)
          : nullptr;
  // A card that the collection does not know falls back to the picture, so one of the two is shown
  // in either case.
  individualCard->SetActive(card != nullptr);
  rewardIcon->SetActive(!card);
  if (card) return individualCard->SetRawCardData(card, cardSprites, -1);
  rewardIcon->SetPicture(EventSprites::GetPrizeSprite(prizeData.prizeType, prizeData.boosterArmy));
}

void TournamentResultPopup::Setup(const OnlineTournamentReward& tournamentReward,
                                  const CardSprites& cardSprites,
                                  std::function<void()> onCollected) {
  // A copy, because the reward is sent when the player collects, after this call has returned.
  shownReward = tournamentReward;
  onRewardCollected = std::move(onCollected);
  tournamentTitle->SetText(TitleOf(shownReward));
  rankLabel->SetText(RankLineOf(shownReward));

  // Six prizes on four tiles show the first four; collecting still sends the whole reward.
  const int shown = std::min(Count(shownReward.prizes), Count(rewards));
  for (int i = 0; i < Count(rewards); ++i) {
    rewards[i]->SetActive(i < shown);
    if (i >= shown) continue;
    // Spread gets the number shown, not the number of tiles, so hidden tiles take no part in the
    // spacing.
    rewards[i]->node->SetLocalPosition({kit::Spread(i, shown, rewardStep), 0});
    rewards[i]->SetPrize(shownReward.prizes[i], cardSprites);
  }
}

void TournamentResultPopup::CollectTournamentReward() {
  if (!lastOrderWasOpen) return;
  // A second click while an answer is awaited must not ask for the same reward again.
  if (manager->blockingOverlay()->isSpinning)
    return Log::Warning("CollectTournamentReward in progress");
  manager->blockingOverlay()->StartSpinning();
  const auto onAnswer = [this](BackendErrorCode code) {
    manager->blockingOverlay()->StopSpinning();
    // After an error the callback does not run, and with the spinner stopped the player can try
    // again. The callback must not be empty, since calling an empty std::function throws.
    if (code == BackendErrorCode::Success) onRewardCollected();
  };
  manager->playerData->CollectTournamentReward(shownReward, Guarded(this, onAnswer));
}

}  // namespace sb
