// Starting the game over, with a new sign-in, when the one it has may have gone stale.
#pragma once

namespace sb {

class PlayerDataManager;

bool HasSignInExpired(const PlayerDataManager& playerData);
// For the moment of resuming: the pause was long, or the sign-in has expired.
bool HasBeenAwayTooLong(const PlayerDataManager& playerData);
// The profile, if there is one, and the overlay go with the scene that is left, and "Intro" makes
// new ones.
void ReturnToIntro(PlayerDataManager* playerData);
// The same, and "Intro" signs in as it does at a launch.
void RestartFromIntro(PlayerDataManager& playerData);

}  // namespace sb
