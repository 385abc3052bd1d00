/*
 * Holds the one running stage and drives its frames: BeginFrame sets the clock and lets new
 * sleepers in, and RunFrame then runs hooks, routines and tweens. A scene change is only noted by
 * LoadScene and carried out at the end of RunFrame, when nothing of the old scene is in the middle
 * of its work. The static methods reach the stage through current, which the constructor sets and
 * the destructor clears.
 */
#include "engine/scene/stage.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace sb {
namespace {

Stage* current = nullptr;

}  // namespace

void Stage::LoadScene(std::string_view name) {
  if (!Current().HasScene(name)) return Log::Fault("There is no scene named {}", name);
  Current().nextScene = name;
}

const std::string& Stage::SceneName() { return Current().sceneName; }

Node* Stage::SceneRoot() { return Current().sceneRoot; }

Node* Stage::PersistentRoot() { return Current().persistentRoot; }

Camera* Stage::MainCamera() { return Current().camera; }

Node* Stage::Find(std::string_view name) {
  Node* persistent = PersistentRoot()->Find(name);
  return persistent ? persistent : SceneRoot()->Find(name);
}

void Stage::Quit() { Current().quitRequested = true; }

Stage::Stage(SceneTable scenes)
    : scenes(std::move(scenes)),
      scheduler(std::make_unique<Scheduler>()),
      lifecycle(std::make_unique<Lifecycle>()),
      world(std::make_unique<Node>()) {
  // Thrown before current is set, and a failed constructor runs no destructor, so the first stage
  // stays in place.
  if (current) throw std::logic_error("there is a stage already");
  current = this;
  Time::now = Time::delta = Time::unscaledDelta = 0;
  Time::scale = 1;
  Time::frameCount = 0;
  persistentRoot = world->AddChild("Persistent");
  OpenEmptyScene();
}

Stage::~Stage() {
  sceneRoot->Destroy();
  persistentRoot->Destroy();
  camera->Destroy();
  lifecycle->FreeDestroyed();
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("there is no stage");
  return *current;
}

void Stage::BeginFrame(float realSeconds) {
  Time::unscaledDelta = realSeconds;
  // With a scale of 0.5 a frame of 0.02 seconds moves the clock by 0.01.
  Time::delta = realSeconds * Time::scale;
  Time::now += Time::delta;
  ++Time::frameCount;
  scheduler->BeginFrame();
}

void Stage::RunFrame() {
  lifecycle->RunStartedHooks();
  lifecycle->RunFrameHooks();
  scheduler->WakeDueRoutines();
  scheduler->AdvanceTweens();
  lifecycle->FreeDestroyed();
  // The exchange empties nextScene first, so a LoadScene made while the new scene is being built
  // is kept for the next frame.
  if (nextScene) SwitchScene(*std::exchange(nextScene, std::nullopt));
}

void Stage::SwitchScene(std::string name) {
  Log::Info("Loading scene {}", name);
  sceneRoot->Destroy();
  lifecycle->FreeDestroyed();
  sceneName = std::move(name);
  OpenEmptyScene();
  RunProtected("the building of a scene", [this] {
    BuildScope scope;
    // LoadScene refuses names outside the table, so the search finds an entry.
    scenes.find(sceneName)->second(sceneRoot);
  });
  lifecycle->RunStartedHooks();
}

void Stage::OpenEmptyScene() {
  sceneRoot = world->AddChild("Scene");
  // There is no camera yet when the constructor calls this.
  if (camera) camera->Destroy();
  camera = world->AddChild<Camera>("Camera");
  persistentRoot->SetParent(world.get());  // Last in the tree, so on top between equals.
  Screen::BeginScene();
}

void Stage::SetPaused(bool paused) {
  // A second SetPaused(true) gets true back from the exchange and stops here, as does a first
  // SetPaused(false).
  if (std::exchange(isPaused, paused) == paused) return;
  Broadcast("a pause hook", paused ? &Component::OnPaused : &Component::OnResumed);
}

void Stage::SetFocused(bool focused) {
  Broadcast("a focus hook", [focused](Component& component) { component.OnFocusChanged(focused); });
}

void Stage::RunQuitHooks() { Broadcast("a quit hook", &Component::OnQuit); }

void Stage::Broadcast(std::string_view what, const std::function<void(Component&)>& hook) {
  std::vector<Node*> nodes;
  world->CollectSubtree(nodes);
  for (Node* node : nodes) {
    for (Component* component : node->Components()) {
      if (component->switchedOn) RunProtected(what, [&] { hook(*component); });
    }
  }
}

}  // namespace sb
