// The emblem of a league, with a rating beside it.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class Sprite;
class Text;

class RankDisplay : public Component {
 public:
  Sprite* rankIcon = nullptr;
  Text* rankText = nullptr;
  float transitionStepTime = 0.2f;

  void SetupRankDisplay(std::string rankString, Picture rankSprite);
  void SetupRankDisplayWithoutText(Picture rankSprite);
  Routine TransitionToRank(std::string rankString, Picture rankSprite);
};

// The emblem is 1.4 across at `at`, and the rating stands to its right.
RankDisplay* BuildRankDisplay(Node* parent, std::string name, Vec2 at);

}  // namespace sb
