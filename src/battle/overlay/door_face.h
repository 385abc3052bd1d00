// What each of the two doors shows of its side: the warlord on its army's banner, the name, the
// league and the result.
#pragma once

#include <array>
#include <string>

#include "base/math.h"

namespace sb {

class Node;
class Particles;
class RankDisplay;
class RawCardScript;
class Sprite;
class Text;

struct DoorFace {
  static constexpr Vec2 kPortraitAt{0, 1.2f};
  static constexpr Vec2 kPortraitSize{3.24f, 4.08f};

  Node* heroHolder = nullptr;  // The portrait in its frame.
  Sprite* heroSprite = nullptr;
  Sprite* banner = nullptr;
  std::array<Sprite*, 2> armySeals{};
  Text* name = nullptr;
  RankDisplay* rank = nullptr;
  Node* victory = nullptr;
  Node* defeat = nullptr;
  Particles* smoke = nullptr;

  // Without a warlord it shows a stranger.
  void Show(const RawCardScript* warlord, const std::string& sideName) const;
  void ShowResult(bool lost) const;
};

// A face takes the orders 0 to 3, and leaves 1 to what lies between the banner and the portrait.
DoorFace BuildDoorFace(Node* face);

}  // namespace sb
