// Every button that a scene builds calls something: a control with a face, an icon or a label but
// no target would look pressable and do nothing. Popups and pages that are switched off count too,
// since they are built with their scene.
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "menu/match_context.h"
#include "menu/widgets/click_widget.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

void CollectUnbound(Node* node, std::vector<std::string>& unbound) {
  for (Component* component : node->Components()) {
    auto* control = dynamic_cast<ClickWidget*>(component);
    const bool looksPressable =
        control && (control->buttonSprite || control->buttonIcon || control->buttonText);
    if (looksPressable && !control->target) unbound.push_back(PathOf(node));
  }
  for (Node* child : node->Children()) CollectUnbound(child, unbound);
}

std::vector<std::string> UnboundControls() {
  std::vector<std::string> unbound;
  CollectUnbound(Stage::Current().World(), unbound);
  return unbound;
}

TEST(Controls, EveryButtonOfEverySceneCallsSomething) {
  GameRig game{{.developer = true}};
  EXPECT_THAT(UnboundControls(), testing::IsEmpty()) << "in the first scene";
  EnterMainMenu(game);
  EXPECT_THAT(UnboundControls(), testing::IsEmpty()) << "in GameMenu";

  MatchContext::playMode = PlayModes::Practice;
  for (const char* scene : {"LoginMenu", "CardsMenu", "ShopMenu", "ClosedDeckMenu", "DeckCreation",
                            "PostTutorial", "PreTutorial", "VideoAd", "Battle"}) {
    game.LoadScene(scene);
    game.Run(2);
    EXPECT_THAT(UnboundControls(), testing::IsEmpty()) << "in " << scene;
  }
}

}  // namespace
}  // namespace sb
