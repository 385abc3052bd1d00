/*
 * Loads the menu's skins once and answers lookups by army. The getters go through FindSkin, and
 * apart from GetArmyPrint they fall back through SkinOr to a fixed army's skin.
 */
#include "menu/skin/menu_sprites.h"

#include "base/content_file.h"
#include "base/log.h"

namespace sb {

const MenuSprites& MenuSprites::Get() {
  static const auto sprites = LoadContent<MenuSprites>("art/menu_skins.json");
  return sprites;
}

// The key is the enum's name as text, so the names in the content file must match it exactly. Null
// means that the army has no skin.
const ArmySkin* MenuSprites::FindSkin(CardArmy army) const {
  const auto found = armies.find(EnumName(army));
  return found == armies.end() ? nullptr : &found->second;
}

const ArmySkin& MenuSprites::SkinOr(CardArmy army, CardArmy standIn, std::string_view part) const {
  if (const ArmySkin* skin = FindSkin(army)) return *skin;
  Log::Error("{} not found for army: {}", part, army);
  return armies.at(EnumName(standIn));
}

Picture MenuSprites::GetArmyPrint(CardArmy army) const {
  if (const ArmySkin* skin = FindSkin(army)) return skin->print;
  // Neutral gets its print without an error, as having no skin is normal for it.
  if (army != CardArmy::Neutral) Log::Error("Army print not found for army: {}", army);
  return neutralPrint;
}

Picture MenuSprites::GetBgSprite(CardArmy army) const {
  return SkinOr(army, CardArmy::Knight, "Bg sprite").bgSprite;
}

Picture MenuSprites::GetButtonSprite(CardArmy army) const {
  return SkinOr(army, CardArmy::Orcs, "Button sprite").buttonSprite;
}

Picture MenuSprites::GetButtonPressedSprite(CardArmy army) const {
  return SkinOr(army, CardArmy::Orcs, "Button Pressed sprite").buttonPressedSprite;
}

Picture MenuSprites::GetButtonFlashSprite(CardArmy army) const {
  return SkinOr(army, CardArmy::Orcs, "Button sprite").buttonFlashSprite;
}

TextStyle MenuSprites::GetFontMaterial(CardArmy army) const {
  return SkinOr(army, CardArmy::Orcs, "Font material").fontMaterial;
}

Sound MenuSprites::GetBgAudio(CardArmy army) const {
  return SkinOr(army, CardArmy::Orcs, "Background audio").bgAudio;
}

}  // namespace sb
