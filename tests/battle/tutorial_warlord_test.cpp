// What the player's own warlord brings into a lesson.
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/tutorial/tutorial_stage.h"
#include "player/player_data_manager.h"
#include "support/game_rig.h"

namespace sb {
namespace {

// A lesson that does not teach the ability leaves the warlord without one, and without its icon:
// the warlord has three, so the second one must not stand in for the first.
TEST(TutorialWarlord, HasItsFirstAbilityOnlyWhereTheLessonTeachesIt) {
  for (const int stage : {2, 4}) {
    SCOPED_TRACE(stage);
    GameRig game({.scene = "", .extraScenes = {{"GameMenu", [](Node*) {}}}});
    BuildPlayerDataManager(game.Root());
    BuildBlockingOverlay(game.Root());
    game.Step();
    PlayerDataManager& profile = *PlayerDataManager::singletonManager;
    profile.GrantOfflineWarlord(GameContent::Get().FindCard("knight_warlord"));
    profile.tutorialStageIndex = stage;
    MatchContext::playMode = PlayModes::Tutorial;
    game.LoadScene("Battle");

    BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
    game.WaitUntil("the first turn",
                   [&] { return battle.battleStage == BattleStage::MatchProper; });
    CardScript* warlord = battle.GetHero(true);
    const RawCardScript& card = *warlord->rawCardData;
    ASSERT_EQ(card.activeAbilities.size(), 3u);
    const bool taught = profile.tutorialStages[stage]->showWarlordAbility;
    EXPECT_EQ(taught, stage == 4);
    EXPECT_EQ(warlord->hasActiveAbility, taught);

    // As whenever a mark over the icon goes away.
    warlord->DisplayWarlordAbilityIcon();
    const Sprite& icon = *warlord->abilityFrames->abilityIcon;
    EXPECT_EQ(icon.IsActive(), taught);
    if (taught) EXPECT_EQ(icon.GetPicture(), card.activeAbilities[0].abilitySprite);
  }
}

}  // namespace
}  // namespace sb
