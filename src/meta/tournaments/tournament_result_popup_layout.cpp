#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/tournaments/tournament_result_popup.h"

namespace sb {

TournamentResultPopup* BuildTournamentResultPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup =
      kit::AddPopup<TournamentResultPopup>(parent, "TournamentResultPopup",
                                           {.size = {11, 7},
                                            .title = "MainMenu/Titles/TournamentResult",
                                            .onClose = {menu, "ClickCloseTournamentResultPopup"}});
  popup->manager = menu;
  return popup;
}

}  // namespace sb
