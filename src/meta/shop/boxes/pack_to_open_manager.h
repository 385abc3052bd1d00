// The slots of the box that is shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sb {

class PackToOpen;
struct PackBoxData;

class PackToOpenManager : public Component {
 public:
  std::vector<PackToOpen*> packToOpenSlots;

  void Initialize(bool flashOn, const PackBoxData& box);
  // Every slot empty, when there is no box to show.
  void ShowNoBox();
  int GetIndexOfPack(const PackToOpen* pack) const;
};

}  // namespace sb
