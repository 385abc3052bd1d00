/*
 * Small components that each act in one hook: quitting on the back key, outliving the scene,
 * removing their node, or showing the parts of one platform.
 */
#include "menu/scene/scene_utilities.h"

#include "cards/support_methods.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace sb {

void QuitOnEscapeOrBack::OnFrame() {
  if (Input::BackPressed()) SupportMethods::QuitApplication();
}

void DontDestroy::OnCreated() { node->MakePersistent(); }

void DestroyByTime::OnStarted() { node->DestroyAfter(lifeTime); }

void CursorManager::OnStarted() { node->Destroy(); }

void PlatformBasedComponents::DisplayAndroid(PlatformDisplay platform) {
  // Everything is hidden before the chosen list is shown, so a node that stands in several lists
  // ends up visible if one of them is chosen.
  for (const auto* list : {&iosComponents, &androidComponents, &webComponents}) {
    for (Node* part : *list) part->SetActive(false);
  }
  const auto& shown = platform == PlatformDisplay::android ? androidComponents
                      : platform == PlatformDisplay::iOS   ? iosComponents
                                                           : webComponents;
  for (Node* part : shown) part->SetActive(true);
}

}  // namespace sb
