/*
 * Shows a tab for each army it is given and turns a click on a tab into a page turn of the album.
 * DisplayArmyList must come first, because ClickArmy looks the slot number up in the list it
 * stored.
 */
#include "collection/album/army_list_manager.h"

#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void ArmyListItem::ShowArmy(CardArmy army) {
  const CardSprites& cardSprites = GameContent::Get().cardSprites;
  armyIcon->SetPicture(cardSprites.GetArmyIconSprite(army));
  iconBg->SetTint(cardSprites.GetCardColor(army));
  armyName->SetText(GameStaticData::CardArmyToString(army));
}

void ArmyListManager::DisplayArmyList(std::vector<CardArmy> armies) {
  fullArmyList = std::move(armies);
  // Spare slots are hidden, and armies beyond the last slot get no tab.
  for (std::size_t i = 0; i < armySlots.size(); ++i) {
    armySlots[i]->SetActive(i < fullArmyList.size());
    if (i < fullArmyList.size()) armySlots[i]->ShowArmy(fullArmyList[i]);
  }
}

void ArmyListManager::ClickArmy(int slot) {
  // at() throws if the slot has no army.
  albumManager->ClickArmy(fullArmyList.at(slot));
  manager->PlaySound(DeckSounds::SelectItem);
}

}  // namespace sb
