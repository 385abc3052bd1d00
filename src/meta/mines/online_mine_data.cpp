/*
 * Joins a mine's authored definition with the state that the back end keeps in the item's custom
 * data. Without an item, or without a readable start time, isFinished stays false until
 * UpdateCounter is called.
 */
#include "meta/mines/online_mine_data.h"

#include <boost/algorithm/string/predicate.hpp>
#include <charconv>

#include "base/log.h"
#include "protocol/backend_types.h"

namespace sb {

OnlineMineData::OnlineMineData(const MineCollection::MineData& definition,
                               const InventoryItem* item)
    : mineData{.name = definition.uniqueId, .reward = definition.reward, .time = definition.time} {
  if (!item) return;
  mineData.id = item->ItemInstanceId;
  if (const auto active = item->CustomData.find("Active"); active != item->CustomData.end()) {
    mineData.active = boost::iequals(active->second, "true");
  }

  const auto start = item->CustomData.find("StartTime");
  if (start == item->CustomData.end()) return;
  const std::string& text = start->second;
  std::int64_t unixMs = 0;
  // Digits at the front are enough, so "12ab" reads as 12, while text without a number or one too
  // large for 64 bits is an error.
  if (std::from_chars(text.data(), text.data() + text.size(), unixMs).ec != std::errc()) {
    Log::Error("Mine {} has the unreadable start time '{}'", mineData.id, text);
    return;
  }
  startTime = DateTime::FromUnixMs(unixMs);
  UpdateCounter();
}

TimeSpan OnlineMineData::UpdateCounter() {
  const TimeSpan remaining = std::chrono::minutes(mineData.time) - (Clock::UtcNow() - startTime);
  // A 30-minute mine begun 20 minutes ago has 10 left. At exactly 30 it counts as finished.
  isFinished = remaining <= TimeSpan::zero();
  return remaining;
}

}  // namespace sb
