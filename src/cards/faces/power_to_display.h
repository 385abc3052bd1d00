// A panel that explains one skill of a warlord: its picture, name, cost and text.
#pragma once

#include <string>
#include <vector>

#include "cards/model/card_enums.h"
#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

class RawCardScript;
class Sprite;
class Text;
struct CardSprites;

inline constexpr Vec2 kPowerPanelSize{5.2f, 1.8f};
// What a tall panel adds to the height, all of it room for the text.
inline constexpr float kTallPowerPanelExtra = 0.6f;

class PowerToDisplay : public Component {
 public:
  Sprite* powerImage = nullptr;
  Sprite* cardFrame = nullptr;
  Sprite* manaIcon = nullptr;
  Text* nameText = nullptr;
  Text* costText = nullptr;
  Text* descText = nullptr;

  // Makes the parts as children of this node, at orders 1 to 4 above its own.
  void BuildPanel(bool tall = false);

  // `cardSprites` may be null: it only supplies the picture of last resort.
  void SetupActiveAbility(const RawCardScript* warlord, int activeAbilityIndex,
                          const CardSprites* cardSprites);
  void SetupPassiveSkill(const RawCardScript* skillCard);
  // What a skill slot holds: for a hero power, `card` is the warlord.
  void SetupPower(CardTypeOptions skillType, const RawCardScript* card, int activeAbilityIndex);
  // A skill card, borrowing the warlord's text and picture where it has none.
  void SetupPower(const RawCardScript* heroPower, const RawCardScript* warlord,
                  const CardSprites* cardSprites);

  // Takes over from any fade that is running.
  void FadePower(float targetAlpha, float fadeTime);

 private:
  void ShowCost(int cost, bool shown);
  void ShowPicture(Picture picture);

  std::vector<Tween> fades;
};

// A node with a panel of that class on it, kPowerPanelSize large, or taller by
// kTallPowerPanelExtra.
template <std::derived_from<PowerToDisplay> Panel = PowerToDisplay>
Panel* AddPowerPanel(Node* parent, std::string name, bool tall = false) {
  BuildScope scope;
  auto* panel = parent->AddChild(std::move(name))->Add<Panel>();
  panel->BuildPanel(tall);
  return panel;
}

}  // namespace sb
