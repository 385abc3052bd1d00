/*
 * Publishes the authored news and keeps each player's last reading time. PublishedBy filters a
 * copy of the loaded bulletin by date, while the registered call stamps the caller's private data
 * with the server's time and LastMessageReadTime reads that stamp back.
 */
#include "server/functions/news.h"

#include "base/content_file.h"
#include "server/functions/function_table.h"

namespace sb {
namespace {

constexpr char kLastReadKey[] = "LastMessageReadTime";

void UpdatePlayerLastMessageRead(CallContext& call) {
  call.caller.PrivateData().Set(kLastReadKey, call.now.UnixMs());
}

}  // namespace

Bulletin PublishedBy(DateTime now) {
  // Loaded on the first call and kept afterwards. The erasing below works on a copy, since pieces
  // removed from this one would still be gone when their date came.
  static const auto authored = LoadContent<Bulletin>("server/news.json");
  Bulletin bulletin = authored;
  const auto isToCome = [now](const NewsPieceData& piece) {
    return piece.startDate.GetNormalDate() > now;
  };
  std::erase_if(bulletin.general, isToCome);
  std::erase_if(bulletin.balance, isToCome);
  return bulletin;
}

std::int64_t LastMessageReadTime(const Player& player) {
  return player.PrivateData().Get<std::int64_t>(kLastReadKey);
}

void AddNewsFunctions(FunctionTable& table) {
  table.Add("updatePlayerLastMessageRead", UpdatePlayerLastMessageRead);
}

}  // namespace sb
