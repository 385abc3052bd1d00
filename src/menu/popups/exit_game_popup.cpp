/*
 * Answers the quit question: one button ends the application, while the other, or the back key,
 * destroys the popup, which must then be built anew.
 */
#include "menu/popups/exit_game_popup.h"

#include "cards/support_methods.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace sb {

void ExitGamePopup::ClickQuit() { SupportMethods::QuitApplication(); }

void ExitGamePopup::ClickStay() { node->Destroy(); }

Handlers ExitGamePopup::GetHandlers() { return {SB_HANDLER(ClickQuit), SB_HANDLER(ClickStay)}; }

void ExitGamePopup::OnFrame() {
  if (Input::BackPressed()) node->Destroy();
}

}  // namespace sb
