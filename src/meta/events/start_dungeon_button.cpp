/*
 * Gives the button one of three looks by its price text: an amount shows caption, gem and price;
 * "0" shows the caption alone, centred; an empty text hides the button.
 */
#include "meta/events/start_dungeon_button.h"

#include "engine/engine.h"

namespace sb {

void StartDungeonButton::SetPriceText(const std::string& priceString, bool tournamentReentry) {
  // Stored before the first move below, as the caption's raised place could not be read back
  // afterwards.
  if (!initialTextYOffset) initialTextYOffset = startText->LocalPosition().y;
  const bool blank = priceString.empty();
  const bool priced = !blank && priceString != "0";

  priceText->SetText(priced ? priceString : "");
  gemIcon->SetActive(priced);
  startText->SetText(
      blank ? ""
            : Translate(tournamentReentry ? "MainMenu/Events/Reentry" : "MainMenu/Events/Start"));
  startText->SetLocalPosition({0, priced ? *initialTextYOffset : 0});
  buttonIcon->SetActive(blank);
  // Nothing here switches the button on again; that is left to the caller.
  if (blank) SetActive(false);
}

void StartDungeonButton::SetElementAlpha(float targetAlpha, float fadeTime) {
  for (Node* part : std::initializer_list<Node*>{startText, priceText, gemIcon})
    Fade(part, targetAlpha, fadeTime);
  ClickButtonNavigationSwitchable::SetElementAlpha(targetAlpha, fadeTime);
}

}  // namespace sb
