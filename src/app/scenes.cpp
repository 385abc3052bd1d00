#include "app/scenes.h"

#include "battle/battle_layout.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "menu/game_menu_manager.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/login/login_manager.h"
#include "player/login/login_menu_manager.h"

namespace sb {

SceneTable GameScenes() {
  SceneTable scenes;

  // Starting and signing in.
  scenes["Intro"] = BuildIntroScene;
  scenes["LoginMenu"] = BuildLoginMenuScene;

  // The main menu.
  scenes["GameMenu"] = BuildGameMenuScene;

  // The collection.
  scenes["CardsMenu"] = BuildCardsMenuScene;

  // The shop.
  scenes["ShopMenu"] = BuildShopScene;

  // The battle.
  scenes["Battle"] = BuildBattleScene;

  // Developer tools.

  return scenes;
}

std::string OpeningScene() { return "Intro"; }

}  // namespace sb
