/*
 * Picks news and a tip for the player's highest warlord level from data already on the device. The
 * news getters filter copies, so the downloaded lists stay whole, and they return nothing while no
 * online data is present. Marking messages as read is the one step here that calls the back end.
 */
#include "base/log.h"
#include "base/random.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"

namespace sb {
namespace {

template <class Notice>
std::vector<Notice> Unread(std::vector<Notice> notices, std::int64_t lastReadMs, int level) {
  // Taking NewsPieceData lets one test serve both notice types.
  std::erase_if(notices, [&](const NewsPieceData& notice) {
    // A notice dated exactly at the last read time counts as read.
    return notice.startDate.GetNormalDate() <= DateTime::FromUnixMs(lastReadMs) ||
           notice.minLevel >= level;
  });
  return notices;
}

}  // namespace

std::vector<NewsPieceData> PlayerDataManager::GetPendingNews() const {
  if (!onlinePlayerData) return {};
  return Unread(onlinePlayerData->News, onlinePlayerData->LastMessageReadTime,
                GetHighestWarlordLevel());
}

std::vector<BalanceNewsData> PlayerDataManager::GetPendingBalanceNews() const {
  if (!onlinePlayerData) return {};
  return Unread(onlinePlayerData->BalanceNews, onlinePlayerData->LastMessageReadTime,
                GetHighestWarlordLevel());
}

std::vector<BalanceNewsData> PlayerDataManager::GetInboxNews() const {
  if (!onlinePlayerData) return {};
  std::vector<BalanceNewsData> inbox;
  for (const NewsPieceData& piece : onlinePlayerData->News) inbox.push_back({piece});
  std::ranges::copy(onlinePlayerData->BalanceNews, std::back_inserter(inbox));
  std::erase_if(inbox, [level = GetHighestWarlordLevel()](const NewsPieceData& notice) {
    // With level 5, a notice of minLevel 5 stays and one of 6 goes.
    return notice.notInInbox || notice.endDate.GetNormalDate() <= Clock::UtcNow() ||
           notice.minLevel > level;
  });
  return inbox;
}

void PlayerDataManager::UpdateLastMessageReadDate() {
  if (!IsLoggedIn()) return Log::Warning("Not signed in, so the messages stay unread");
  CallFunction(this, FunctionCall("updatePlayerLastMessageRead"));
}

std::string PlayerDataManager::GetRandomTip() const {
  const auto widest = std::ranges::max_element(tips, {}, &Tips::maxHeroLevel);
  // With no tips max_element returns the end, so this must be tested before widest is
  // dereferenced.
  if (widest == tips.end() || widest->maxHeroLevel < GetHighestWarlordLevel()) return "";
  return widest->tips.empty() ? "" : Random::Pick(widest->tips);
}

}  // namespace sb
