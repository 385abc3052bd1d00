// Quests, achievements and the results of tournaments.
#include "cards/content/game_content.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "meta/tournaments/tournament_result_popup.h"

namespace sb {

void GameMenuManager::UpdateQuests(bool /*showProgress*/) { UpdateUnseenQuestsCounter(); }

Routine GameMenuManager::OpenTournamentResultPopup(OnlineTournamentReward reward) {
  tournamentResultPopup->Setup(reward, GameContent::Get().cardSprites, [this] {
    UpdateAllMenuCounters();
    ClickCloseTournamentResultPopup();
    UpdateGemsCounter();
  });
  co_await OpenPopup(tournamentResultPopup);
}

}  // namespace sb
