/*
 * Marks the current language's button and passes a choice on: the index is checked, the language
 * set, the marks renewed and then the caller's action run, which thus already finds the new
 * language.
 */
#include "menu/settings/languages_popup.h"

#include "engine/engine.h"
#include "menu/widgets/click_navigation.h"

namespace sb {

Handlers LanguagesPopup::GetHandlers() {
  return {SB_HANDLER(ClickChangeLanguage), SB_HANDLER(ClickClosePopup)};
}

void LanguagesPopup::UpdateButtonsPressed() {
  const std::vector<Language>& languages = Localization::Languages();
  // Buttons and languages share their index, so there must not be more buttons than languages.
  for (int i = 0; i < Count(langButtons); ++i) {
    langButtons[i]->SetPressedState(languages[i].code == Localization::CurrentLanguage().code);
  }
}

void LanguagesPopup::ClickChangeLanguage(int targetLangIndex) {
  const std::vector<Language>& languages = Localization::Languages();
  if (!HasIndex(languages, targetLangIndex))
    return Log::Error("There is no language {}", targetLangIndex);
  Localization::SetLanguage(languages[targetLangIndex].code);
  UpdateButtonsPressed();
  if (onLanguageChanged) onLanguageChanged();
}

void LanguagesPopup::ClickClosePopup() { node->Destroy(); }

}  // namespace sb
