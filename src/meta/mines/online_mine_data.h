// A mine that the player owns.
#pragma once

#include "base/clock.h"
#include "protocol/records/mines.h"

namespace sb {

struct InventoryItem;

struct OnlineMineData {
  // The item, which may be null, says whether and since when it is digging.
  OnlineMineData(const MineCollection::MineData& definition, const InventoryItem* item);

  OnlineMineDataSerialized mineData;
  DateTime startTime;  // UTC.
  bool isFinished = false;

  // Brings isFinished up to date and returns the time left, negative once it has passed.
  TimeSpan UpdateCounter();
};

}  // namespace sb
