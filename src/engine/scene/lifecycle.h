// Calls the components' hooks in their order, and frees what was destroyed.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace sb {

class Lifecycle {
 public:
  static Lifecycle& Current();

  void OpenBuild() { ++buildDepth; }
  void CloseBuild();

  // Brings components, given in tree order, into line with whether their nodes are on.
  void Reconcile(std::vector<Component*> components);
  void Destroy(Node* root);

  void RunStartedHooks();
  void RunFrameHooks();
  void FreeDestroyed();

 private:
  void RunHooks(const std::vector<Component*>& components);
  void SwitchOn(Component& component);
  void SwitchOff(Component& component);
  void JoinFrameList(Component& component);

  int buildDepth = 0;
  std::vector<Component*> beingBuilt;
  std::vector<Ref<Component>> waitingToStart;
  std::vector<Component*> frameList;
  std::vector<Node*> graveyard;  // A node comes before any of its ancestors.
};

}  // namespace sb
