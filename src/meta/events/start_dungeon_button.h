// The button that enters an event, with its price in gems under the label.
#pragma once

#include <optional>
#include <string>

#include "menu/widgets/click_navigation.h"

namespace sb {

class StartDungeonButton : public ClickButtonNavigationSwitchable {
 public:
  Text* startText = nullptr;
  Text* priceText = nullptr;
  Node* gemIcon = nullptr;

  // "0" leaves only the label. The empty text leaves only the button's icon, and switches it off.
  void SetPriceText(const std::string& priceString, bool tournamentReentry);
  void SetElementAlpha(float targetAlpha, float fadeTime) override;

 private:
  std::optional<float> initialTextYOffset;
};

}  // namespace sb
