/*
 * Refreshes the row of box selectors from the player's boxes and runs the blinking light of the
 * new box button. A selector's place in the row is also its box's index in the list.
 */
#include "meta/shop/boxes/box_buttons.h"

#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "meta/shop/scene/centred_row.h"
#include "protocol/records/pack_box.h"

namespace sb {

void BoxSelector::UpdateBox(Picture icon, Color color, int packsUnopened) {
  boxImage->SetTint(color);
  iconImage->SetPicture(icon);
  packsUnopenedText->SetText(std::to_string(packsUnopened));
}

void BoxSelectorManager::UpdateBoxSelectors(const std::vector<std::shared_ptr<PackBoxData>>& boxes,
                                            int selected) {
  const CardSprites& sprites = GameContent::Get().cardSprites;
  for (int i = 0; i < Count(boxSelectorSlots); ++i) {
    BoxSelector* selector = boxSelectorSlots[i];
    // The first box shows even when it is empty, the others only while they hold packs: counts of
    // 0, 3 and 0 show the first two. HasIndex comes first, as it guards the lookup.
    selector->SetActive(HasIndex(boxes, i) && (i == 0 || boxes[i]->packsUnopened > 0));
    if (!selector->IsActive()) continue;
    const PackBoxData& box = *boxes[i];
    selector->UpdateBox(sprites.GetArmyIconSprite(box.armyColor),
                        sprites.GetCardColor(box.armyColor), box.packsUnopened);
    selector->premiumMark->SetActive(box.category == ShopItemCategory::PremiumBooster);
    selector->SetSwitchedState(i == selected);
  }
  row->Arrange();
}

void NewBoxScript::StartBlink(bool on) {
  // Clearing the old blink first means that turning it off leaves the light dark, and turning it
  // on twice does not run two loops at once.
  blinkLight->KillTweens();
  blinkLight->SetAlpha(0);
  if (!on) return;
  blinkLight->FadeTo(1, GameStaticData::buttonBlinkTime)
      .Ease(Ease::OutCirc)
      .Loops(kForever, LoopType::Yoyo);
}

}  // namespace sb
