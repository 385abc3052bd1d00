// The sign that swings in to tell the player that the turn is theirs: a banner on an arrow, which
// hangs from the node.
#pragma once

#include <array>

#include "base/enums.h"
#include "base/math.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;
class Sprite;

class YourTurnScript : public Component {
 public:
  // How far the banner has swayed away from the viewer, or towards them.
  enum class SignStatus { fullback, back, central, front, fullfront };
  BOOST_DESCRIBE_NESTED_ENUM(SignStatus, fullback, back, central, front, fullfront)

  struct Pose {
    Picture picture;
    Vec2 wordsPlace{0, 0};
    Vec2 wordsScale{1, 1};
  };

  BattleManager* manager = nullptr;
  Sprite* signImage = nullptr;
  Node* words = nullptr;
  std::array<Pose, 5> poses;  // By SignStatus.
  float timeToMoveStep = 0.17f;
  float signSwaytime = 0.075f;

  Routine DisplaySign();
  // Until it stands at `finalSignStatus`, having come to it so many times. A small swing never
  // reaches the ends, so it refuses to end there.
  Routine Swing(SignStatus finalSignStatus, bool fullSwing, int numPasses, float stepTime);

 private:
  void SwingIn();
  void SwingOut();
  void NextState(bool fullSwing);
  void UpdateImage();
  void HideSign() { SetActive(false); }

  SignStatus currentSignStatus = SignStatus::fullback;
  bool movingBack = false;
};

YourTurnScript* BuildYourTurnSign(Node* parent, BattleManager* manager);

}  // namespace sb
