#include "server/functions/news.h"

#include "server/functions/function_table.h"

namespace sb {
namespace {

constexpr char kLastReadKey[] = "LastMessageReadTime";

void UpdatePlayerLastMessageRead(CallContext& call) {
  call.caller.PrivateData().Set(kLastReadKey, call.now.UnixMs());
}

}  // namespace

std::int64_t LastMessageReadTime(const Player& player) {
  return player.PrivateData().Get<std::int64_t>(kLastReadKey);
}

void AddNewsFunctions(FunctionTable& table) {
  table.Add("updatePlayerLastMessageRead", UpdatePlayerLastMessageRead);
}

}  // namespace sb
