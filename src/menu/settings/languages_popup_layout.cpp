/*
 * Builds one row for each language in a popup whose height grows with them, such as 7.2 for five
 * rows. Each row passes its index to ClickChangeLanguage, so the rows must keep the order of
 * Localization::Languages().
 */
#include "menu/kit/kit.h"
#include "menu/settings/languages_popup.h"

namespace sb {

LanguagesPopup* BuildLanguagesPopup(Node* parent) {
  constexpr float kRowHeight = 1.1f;
  const std::vector<Language>& languages = Localization::Languages();
  const int count = Count(languages);

  BuildScope scope;
  auto* popup = kit::AddPopup<LanguagesPopup>(parent, "LanguagesPopup",
                                              {.size = {6.4f, 1.7f + count * kRowHeight},
                                               .title = "MenuLogin/Settings/Language",
                                               .onClose = "ClickClosePopup"});
  for (int i = 0; i < count; ++i) {
    // A name without a space is kept whole, because find then returns npos. The word is also the
    // end of the button's term, so the two must match.
    const std::string firstWord = languages[i].name.substr(0, languages[i].name.find(' '));
    popup->langButtons.push_back(kit::AddButton<ClickButtonNavigationSwitchableInt>(
        popup->node, firstWord,
        {.at = {0, -0.2f - kit::Spread(i, count, kRowHeight)},
         .size = {4.6f, 0.9f},
         .term = "MainMenu/Settings/LanguageName/" + firstWord,
         .kind = kit::ButtonKind::Row,
         .onClick = {popup, "ClickChangeLanguage", i}}));
  }
  popup->SetActive(true);
  return popup;
}

}  // namespace sb
