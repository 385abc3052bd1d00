/*
 * Decides when each component hook runs and keeps the lists behind it. Components built inside a
 * BuildScope are held back until the outermost scope closes, then created and switched on in tree
 * order. Started and frame hooks run from their own lists. Destroy calls the last hooks at once,
 * but the nodes are released only in FreeDestroyed, so raw pointers in lists being walked stay
 * good until then.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/stage.h"

namespace sb {

BuildScope::BuildScope() { Lifecycle::Current().OpenBuild(); }

BuildScope::~BuildScope() { Lifecycle::Current().CloseBuild(); }

Lifecycle& Lifecycle::Current() { return *Stage::Current().lifecycle; }

void Lifecycle::CloseBuild() {
  if (--buildDepth > 0) return;
  // Emptied before the hooks run, as they may open builds of their own.
  std::vector<Component*> built = std::exchange(beingBuilt, {});
  std::ranges::stable_sort(built, [](const Component* a, const Component* b) {
    return a->node->PrecedesInTree(b->node);
  });
  RunHooks(built);
}

void Lifecycle::Reconcile(std::vector<Component*> components) {
  if (buildDepth > 0) {
    std::erase_if(components, [this](Component* component) {
      if (!component->created) beingBuilt.push_back(component);
      return !component->created;
    });
  }
  RunHooks(components);
}

void Lifecycle::RunHooks(const std::vector<Component*>& components) {
  // Chosen beforehand: a node that an earlier hook switches off was still built switched on.
  std::vector<Component*> toCreate;
  for (Component* component : components) {
    if (!component->created && component->IsActiveInTree()) toCreate.push_back(component);
  }
  for (Component* component : toCreate) {
    // Checked again because an earlier hook may have destroyed this component or had it created.
    // The flag is set before the call, so a nested run cannot create it twice.
    if (component->node->doomed || std::exchange(component->created, true)) continue;
    RunProtected("a created hook", [&] { component->OnCreated(); });
  }
  for (Component* component : components) {
    if (component->created && component->IsActiveInTree()) {
      SwitchOn(*component);
    } else {
      SwitchOff(*component);
    }
  }
}

void Lifecycle::SwitchOn(Component& component) {
  if (std::exchange(component.switchedOn, true)) return;
  if (component.started) {
    JoinFrameList(component);
  } else {
    waitingToStart.emplace_back(&component);
  }
  RunProtected("a switched-on hook", [&] { component.OnEnabled(); });
}

void Lifecycle::SwitchOff(Component& component) {
  if (!std::exchange(component.switchedOn, false)) return;
  RunProtected("a switched-off hook", [&] { component.OnDisabled(); });
}

void Lifecycle::JoinFrameList(Component& component) {
  // Switching off leaves a component in the list until FreeDestroyed, so one switched off and on
  // again before then must not be added twice.
  if (component.wantsFrames && !std::exchange(component.inFrameList, true)) {
    frameList.push_back(&component);
  }
}

void Lifecycle::Destroy(Node* root) {
  if (root->doomed) return;
  std::vector<Node*> nodes;
  root->CollectSubtree(nodes);
  // Parts of the subtree destroyed earlier have had their hooks and are in the graveyard already.
  std::erase_if(nodes, [](const Node* node) { return node->doomed; });
  graveyard.push_back(root);

  std::vector<Component*> components;
  for (Node* node : nodes) {
    // Marked before any hook runs, so a hook that destroys the same node again returns at once.
    node->doomed = true;
    node->active = node->activeInTree = false;
    for (const auto& component : node->components) components.push_back(component.get());
  }
  for (Component* component : components) SwitchOff(*component);
  for (Component* component : components) {
    if (component->created) RunProtected("a destroyed hook", [&] { component->OnDestroyed(); });
  }
  for (Component* component : components) component->Expire();
  for (Node* node : nodes) node->Expire();
}

void Lifecycle::RunStartedHooks() {
  // The list grows as started hooks build and switch on more.
  for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
    Component* component = waitingToStart[i];
    // One switched off before its turn is dropped, and queued again when next switched on. Off and
    // on again before this runs leaves two entries; the started flag lets only the first through.
    if (!component || !component->switchedOn || std::exchange(component->started, true)) continue;
    JoinFrameList(*component);
    RunProtected("a started hook", [&] { component->OnStarted(); });
  }
  waitingToStart.clear();
}

void Lifecycle::RunFrameHooks() {
  // The count is fixed at the start, so a component that joins during the walk gets its first
  // frame hook in the next one.
  for (std::size_t i = 0, count = frameList.size(); i < count; ++i) {
    Component* component = frameList[i];
    if (component->switchedOn) RunProtected("a frame hook", [&] { component->OnFrame(); });
  }
}

void Lifecycle::FreeDestroyed() {
  // Must come before the release below, since the list holds raw pointers. Destroyed components
  // were switched off, so they drop out here.
  std::erase_if(frameList, [](Component* component) {
    component->inFrameList = component->switchedOn && component->wantsFrames;
    return !component->inFrameList;
  });
  // A child destroyed before its parent is also ahead of it here, so its parent still exists when
  // it is released.
  for (Node* node : std::exchange(graveyard, {})) node->parent->Release(node);
}

}  // namespace sb
