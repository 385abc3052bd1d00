/*
 * Turns a tip's id into its words, translating the term first and then passing the result through
 * ModifyLocalization, and loads each tip library on its first use, keeping it from then on.
 */
#include "menu/tips/tutorial_tip.h"

#include "base/content_file.h"
#include "cards/support_methods.h"
#include "engine/localization.h"

namespace sb {

std::string TutorialTip::GetLocalizedText() const {
  return SupportMethods::ModifyLocalization(Translate("Tips/" + uniqueId));
}

const TutorialTipLibrary& TutorialTipLibrary::Get() {
  static const auto library = LoadContent<TutorialTipLibrary>("tutorial/battle_tips.json");
  return library;
}

const MainMenuTipLibrary& MainMenuTipLibrary::Get() {
  static const auto library = LoadContent<MainMenuTipLibrary>("tutorial/menu_tips.json");
  return library;
}

}  // namespace sb
