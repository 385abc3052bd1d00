#include "app/scenes.h"

#include "battle/battle_layout.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/closed_deck/closed_deck_manager.h"
#include "menu/game_menu_manager.h"
#include "menu/tutorial/story_scenes.h"
#include "meta/adverts/video_ad_manager.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/login/login_manager.h"
#include "player/login/login_menu_manager.h"
#include "tools/deck_creation/menu_deck_creation.h"

namespace sb {

SceneTable GameScenes() {
  SceneTable scenes;

  // Starting and signing in.
  scenes["Intro"] = BuildIntroScene;
  scenes["LoginMenu"] = BuildLoginMenuScene;

  // The tutorial, whose stages are battles.
  scenes["PreTutorial"] = BuildPreTutorialScene;
  scenes["PostTutorial"] = BuildPostTutorialScene;

  // The main menu.
  scenes["GameMenu"] = BuildGameMenuScene;
  scenes["VideoAd"] = BuildVideoAdScene;

  // The collection.
  scenes["CardsMenu"] = BuildCardsMenuScene;
  scenes["ClosedDeckMenu"] = BuildClosedDeckScene;

  // The shop.
  scenes["ShopMenu"] = BuildShopScene;

  // The battle.
  scenes["Battle"] = BuildBattleScene;

  // Developer tools.
  scenes["DeckCreation"] = BuildDeckCreationScene;

  return scenes;
}

std::string OpeningScene() { return "Intro"; }

}  // namespace sb
