// The sounds of the interface, by role. GameStaticData::GetStaticSound finds the one to play.
#pragma once

#include "base/enums.h"

namespace sb {

enum class ButtonSounds {
  none = 0,
  normalButton = 10,
  smallButton = 20,
  infoButton = 30,
  popupNormal = 40,
  popupSubtle = 45,
  popupPrize = 50,
  selectButton = 60,
  tutorialTip = 70,
  intro = 90,
  prebattleTipOpen = 100,
  prebattleTipClose = 110
};
BOOST_DESCRIBE_ENUM(ButtonSounds, none, normalButton, smallButton, infoButton, popupNormal,
                    popupSubtle, popupPrize, selectButton, tutorialTip, intro, prebattleTipOpen,
                    prebattleTipClose)

}  // namespace sb
