// The running scene, the nodes that outlive it, and the order of a frame. There is one at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace sb {

class Camera;
class Lifecycle;
class Scheduler;

using SceneBuilder = std::function<void(Node* root)>;
using SceneTable = std::map<std::string, SceneBuilder, std::less<>>;

class Stage {
 public:
  // What the game uses.

  // Takes effect at the end of the frame; the last request wins.
  static void LoadScene(std::string_view name);
  static const std::string& SceneName();
  static Node* SceneRoot();
  static Node* PersistentRoot();
  static Camera* MainCamera();

  // A node by name, looked for among the persistent ones first, and a component on it.
  static Node* Find(std::string_view name);
  template <class T>
  static T* Find(std::string_view name) {
    Node* node = Find(name);
    return node ? node->Get<T>() : nullptr;
  }

  // The program ends after this frame.
  static void Quit();

  // What the main loop uses. It starts on an empty scene without a name.

  explicit Stage(SceneTable scenes = {});
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  static Stage& Current();
  // The parent of the scene's root and of the persistent root.
  Node* World() const { return world.get(); }
  bool HasScene(std::string_view name) const { return scenes.contains(name); }

  // Network answers and pointer events are delivered between these two, and drawing comes after.
  void BeginFrame(float realSeconds);
  // Started hooks, frame hooks, timers and routines, tweens, destruction, scene load.
  void RunFrame();

  // Repeats are ignored, so there is never a resume without a pause.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool QuitRequested() const { return quitRequested; }
  void RunQuitHooks();

 private:
  friend class Lifecycle;
  friend class Scheduler;

  void SwitchScene(std::string name);
  void OpenEmptyScene();
  void Broadcast(std::string_view what, const std::function<void(Component&)>& hook);

  SceneTable scenes;
  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<Lifecycle> lifecycle;
  std::unique_ptr<Node> world;
  Node* persistentRoot = nullptr;
  Node* sceneRoot = nullptr;
  Camera* camera = nullptr;
  std::string sceneName;
  std::optional<std::string> nextScene;
  bool isPaused = false;
  bool quitRequested = false;
};

}  // namespace sb
