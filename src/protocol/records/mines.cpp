/*
 * Loads the authored mines once, at first use, and finds one by its id.
 */
#include "protocol/records/mines.h"

#include "base/content_file.h"

namespace sb {

// Null if no id matches. The pointer leads into this collection, so it lasts only while mines is
// unchanged.
const MineCollection::MineData* MineCollection::Find(std::string_view uniqueId) const {
  for (const MineData& mine : mines) {
    if (mine.uniqueId == uniqueId) return &mine;
  }
  return nullptr;
}

const MineCollection& AuthoredMines() {
  static const auto mines = LoadContent<MineCollection>("shop/mines.json");
  return mines;
}

}  // namespace sb
