#include "menu/tips/tutorial_tip.h"

#include <algorithm>

#include "base/content_file.h"
#include "cards/support_methods.h"
#include "engine/localization.h"
#include "engine/scene/game_time.h"

namespace sb {
namespace {

// A newcomer first finds the tip, then reads about 150 words a minute.
constexpr float kSecondsToFindATip = 1.5f;
constexpr float kWordsReadPerSecond = 2.5f;

}  // namespace

float ReadingTime(std::string_view shownText) {
  int words = 0;
  bool inTag = false, inWord = false;
  for (const char byte : shownText) {
    if (byte == '<') inTag = true;
    if (!inTag) {
      const bool space = byte == ' ' || byte == '\n' || byte == '\t';
      if (!space && !inWord) ++words;
      inWord = !space;
    }
    if (byte == '>') inTag = false;
  }
  if (words == 0) return 0;
  return kSecondsToFindATip + static_cast<float>(words) / kWordsReadPerSecond;
}

// The tip's timer runs in the frame's time, which a battle hurries along.
float TimeShown(float authoredDuration, std::string_view shownText) {
  return std::max(authoredDuration, ReadingTime(shownText) * Time::Scale());
}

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
