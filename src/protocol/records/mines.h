// The kinds of mine, as content/shop/mines.json describes them, and one owned mine on the wire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace sb {

struct MineCollection {
  struct MineData {
    std::string uniqueId;  // Its id in the back end's catalogue.
    std::string name;
    int reward = 0;  // Gems.
    int time = 0;    // Minutes of digging.
    SB_FIELDS(uniqueId, name, reward, time)
  };

  std::vector<MineData> mines;
  SB_FIELDS(mines)

  const MineData* Find(std::string_view uniqueId) const;
};

// Read on first use. Throws JsonError.
const MineCollection& AuthoredMines();

// The argument of "digMine" and "collectMineReward".
struct OnlineMineDataSerialized {
  std::string id;    // The inventory instance.
  std::string name;  // The kind's uniqueId.
  int reward = 0;
  int time = 0;
  bool active = false;
  SB_FIELDS(id, name, reward, time, active)
};

}  // namespace sb
