// Components with one small purpose each.
#pragma once

#include <vector>

#include "base/enums.h"
#include "engine/scene/component.h"

namespace sb {

class QuitOnEscapeOrBack : public Component {
  void OnFrame() override;
};

class DontDestroy : public Component {
  void OnCreated() override;
};

class DestroyByTime : public Component {
 public:
  explicit DestroyByTime(float lifeTime = 0) : lifeTime(lifeTime) {}

  float lifeTime;

 private:
  void OnStarted() override;
};

// The system's own pointer is used, so a scene's cursor object only removes itself.
class CursorManager : public Component {
  void OnStarted() override;
};

enum class PlatformDisplay { android = 0, iOS = 10, webgl = 20 };
BOOST_DESCRIBE_ENUM(PlatformDisplay, android, iOS, webgl)

// Shows the nodes of one edition of the game and hides the others'.
class PlatformBasedComponents : public Component {
 public:
  std::vector<Node*> iosComponents;
  std::vector<Node*> androidComponents;
  std::vector<Node*> webComponents;

  void DisplayAndroid(PlatformDisplay platform);

 private:
  void OnStarted() override { DisplayAndroid(PlatformDisplay::android); }
};

}  // namespace sb
