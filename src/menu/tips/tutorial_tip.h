// The short explanations that a bubble or the mascot shows, and the libraries of authored ones.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/math.h"
#include "cards/art/sound_asset.h"

namespace sb {

struct TutorialTip {
  std::string uniqueId;  // Its text is the term "Tips/<id>".
  Vec2 tipPosition{};
  bool showLeftArrow = false;
  bool showRightArrow = false;
  // It goes this long after its fade-in. Each tip is authored long enough for its words in every
  // language, and a battle's tips for the battle's quicker clock.
  float tipDuration = 8;
  // On a taller view it moves away from the centre line, or else as the units of the board do.
  bool scaleVertically = false;
  bool scaleVerticallyAsUnit = false;
  SoundAsset tipSound;  // The mascot's voice.
  SB_FIELDS(uniqueId, tipPosition, showLeftArrow, showRightArrow, tipDuration, scaleVertically,
            scaleVerticallyAsUnit, tipSound)

  std::string GetLocalizedText() const;
};

// A tip that a scripted turn has put together.
struct SmallTipData {
  std::string tipText;  // Translated.
  Vec2 tipPosition{};
  bool showLeftArrow = false;
  bool showRightArrow = false;
  float tipDuration = 0;
  bool waitForTip = false;
  bool preventSkipTip = false;
};

// content/tutorial/battle_tips.json
struct TutorialTipLibrary {
  static const TutorialTipLibrary& Get();

  TutorialTip healthIconTip, attackIconTip, defeatEnemyTip;
  TutorialTip buildingVarorizTip;  // After a lost stage.
  SB_FIELDS(healthIconTip, attackIconTip, defeatEnemyTip, buildingVarorizTip)
};

// content/tutorial/menu_tips.json
struct MainMenuTipLibrary {
  static const MainMenuTipLibrary& Get();

  std::vector<TutorialTip> mainMenuFirstTimeTips, questsPopupTips, skillsPopupTips,
      changeWarlordTips, mineTips;
  SB_FIELDS(mainMenuFirstTimeTips, questsPopupTips, skillsPopupTips, changeWarlordTips, mineTips)
};

}  // namespace sb
