// Lists the languages and changes the current one. It is built when it is wanted, and closing
// destroys it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace sb {

class ClickButtonNavigationSwitchableInt;

class LanguagesPopup : public Component {
 public:
  std::vector<ClickButtonNavigationSwitchableInt*> langButtons;  // One for each language.

  void SetupAction(std::function<void()> action) { onLanguageChanged = std::move(action); }
  void ClickChangeLanguage(int targetLangIndex);
  void ClickClosePopup();
  Handlers GetHandlers() override;

 private:
  void OnCreated() override { UpdateButtonsPressed(); }
  void UpdateButtonsPressed();

  std::function<void()> onLanguageChanged;
};

// Switched on.
LanguagesPopup* BuildLanguagesPopup(Node* parent);

}  // namespace sb
