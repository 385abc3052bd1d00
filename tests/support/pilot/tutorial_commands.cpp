/*
 * Starts a chosen stage of the tutorial and plays it by doing what its hand shows. One command
 * sets the stage and loads the battle, the other lets a TutorialPupil finish it. They share
 * nothing but the running game, so the second takes up whatever stage is then on.
 */
#include "menu/match_context.h"
#include "player/player_data_manager.h"
#include "support/pilot/pilot.h"
#include "support/tutorial_pupil.h"

namespace sb {
namespace {

void Lesson(Pilot& pilot, PilotArguments& arguments) {
  PlayerDataManager* playerData = PlayerDataManager::singletonManager;
  if (!playerData) throw RigError("There is no player yet");
  // Stages count from 0 inside the game, so `lesson 1` sets 0. The stage and the play mode are set
  // before the scene loads, so that the battle finds them as it is built.
  playerData->tutorialStageIndex = static_cast<int>(arguments.Number()) - 1;
  MatchContext::playMode = PlayModes::Tutorial;
  pilot.Game().LoadScene("Battle");
}

void Follow(Pilot& pilot, PilotArguments& arguments) {
  GameRig& game = pilot.Game();
  TutorialPupil pupil(game);
  if (!arguments.IsEmpty()) {
    // The lambda keeps its own count, so a prefix of "step" gives step01.png, step02.png and so
    // on. The word is taken here, which leaves X as the next argument for the check below.
    pupil.onSight = [&game, prefix = arguments.Word(), count = 0]() mutable {
      game.Shot(fmt::format("{}{:02}.png", prefix, ++count));
    };
  }
  if (!arguments.IsEmpty()) pupil.dropX = static_cast<float>(arguments.Number());
  game.Step(2);
  pupil.FinishStage();
}

const PilotCommand kLesson("lesson", "N", "Begin that stage of the tutorial, counting from 1",
                           Lesson);
const PilotCommand kFollow(
    "follow", "[PREFIX [X]]",
    "Do what the tutorial's hand shows until the lesson board, with a picture of each step; units "
    "are set down at X",
    Follow);

}  // namespace

}  // namespace sb
