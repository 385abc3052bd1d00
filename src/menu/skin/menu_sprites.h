// The main menu's skin for each army, from content/art/menu_skins.json.
#pragma once

#include <map>
#include <string>

#include "base/fields.h"
#include "engine/asset_id.h"
#include "protocol/records/card_army.h"

namespace sb {

struct ArmySkin {
  Picture bgSprite;
  Picture print;
  Picture buttonSprite;
  Picture buttonPressedSprite;
  Picture buttonFlashSprite;
  TextStyle fontMaterial;
  Sound bgAudio;
  Effect anim;
  SB_FIELDS(bgSprite, print, buttonSprite, buttonPressedSprite, buttonFlashSprite, fontMaterial,
            bgAudio, anim)
};

// Asked for an army without a skin, a getter logs an error and gives a stand-in.
struct MenuSprites {
  std::map<std::string, ArmySkin> armies;  // By the army's name.
  TextStyle disabledFontMaterial;
  Picture neutralPrint;
  Sound mainMenuSoundFx;
  SB_FIELDS(armies, disabledFontMaterial, neutralPrint, mainMenuSoundFx)

  static const MenuSprites& Get();

  const ArmySkin* FindSkin(CardArmy army) const;
  Picture GetArmyPrint(CardArmy army) const;
  Picture GetBgSprite(CardArmy army) const;
  Picture GetButtonSprite(CardArmy army) const;
  Picture GetButtonPressedSprite(CardArmy army) const;
  Picture GetButtonFlashSprite(CardArmy army) const;
  TextStyle GetFontMaterial(CardArmy army) const;
  Sound GetBgAudio(CardArmy army) const;

 private:
  const ArmySkin& SkinOr(CardArmy army, CardArmy standIn, std::string_view part) const;
};

}  // namespace sb
