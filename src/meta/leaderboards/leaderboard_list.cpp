/*
 * Turns leaderboard entries into rows that are reused from one fill to the next. A fill overwrites
 * rows from the top, builds more when they run out and destroys the surplus. The notice is then
 * shown if the list has no rows, whatever the cause, so its text is chosen before it is known to
 * be needed.
 */
#include "meta/leaderboards/leaderboard_list.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "player/player_data_manager.h"
#include "protocol/backend_types.h"

namespace sb {

void LeaderboardUIElement::Initialize(const std::string& userName, int position, std::string rank,
                                      bool isPlayer) {
  userLabel->SetPlainText(userName.empty() ? Translate("MenuLogin/Guest") : userName);
  positionLabel->SetText(std::to_string(position));
  rankLabel->SetText(std::move(rank));
  playerImage->SetActive(isPlayer);
}

void LeaderboardList::Fill(const std::vector<LeaderboardEntry>* entries,
                           const FormatScore& formatScore) {
  if (entries) {
    int count = playerRow = 0;
    for (const LeaderboardEntry& entry : *entries) {
      if (entry.value == 0) continue;
      const bool isPlayer = entry.playerId == PlayerDataManager::singletonManager->backendPlayerId;
      // Counts rows rather than entries, since entries without a score get none: with scores 9, 0
      // and 5 and the player last, playerRow is 1, not 2.
      if (isPlayer) playerRow = count;
      CreateEntry(count++)->Initialize(
          entry.displayName, entry.position + 1,
          formatScore ? formatScore(entry.value) : std::to_string(entry.value), isPlayer);
    }
    KeepRows(count);
  }
  notice->SetTerm(entries ? "MainMenu/Leaderboards/Empty" : "MainMenu/Leaderboards/Unavailable");
  // After a failed request the earlier rows still stand, and then the notice stays hidden.
  notice->SetActive(rows.empty());
}

void LeaderboardList::FillUnlessEmpty(const std::vector<LeaderboardEntry>* entries) {
  // Null goes to Fill as well, so that a failure gets its own notice.
  if (!entries || !entries->empty()) return Fill(entries);
  notice->SetTerm("MainMenu/Leaderboards/Empty");
  notice->SetActive(rows.empty());
}

void LeaderboardList::Clear() {
  KeepRows(0);
  notice->SetActive(false);
}

void LeaderboardList::ScrollToPlayer() { container->SetOffset(playerRow * rowStep.y); }

LeaderboardUIElement* LeaderboardList::CreateEntry(int index) {
  // Appends at most one row, so indexes have to be asked for in order, without gaps.
  if (index == Count(rows)) rows.push_back(BuildLeaderboardRow(container->content, rowStep));
  return rows[index];
}

void LeaderboardList::KeepRows(int count) {
  // The node goes first, while the list still holds the pointer to it.
  for (; Count(rows) > count; rows.pop_back()) rows.back()->node->Destroy();
  container->Arrange(rowStep);
}

}  // namespace sb
