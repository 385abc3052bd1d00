// A phone's game service, with its own player identity and achievements. Here it is a local player
// who belongs to the data folder, and every answer comes at once.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/fields.h"

namespace sb {

class Desktop;

class GameService {
 public:
  struct Achievement {
    int steps = 0;
    bool complete = false;
    SB_FIELDS(steps, complete)
  };

  GameService(std::filesystem::path file, Desktop& desktop);

  void Activate() { active = true; }
  // Fails until the service is activated.
  bool Authenticate();
  void SignOut() { authenticated = false; }
  bool IsAuthenticated() const { return authenticated; }
  // Empty while nobody is authenticated. The local player has no name unless its file gives one.
  std::string UserId() const { return authenticated ? player.id : ""; }
  std::string UserName() const { return authenticated ? player.name : ""; }

  // Each fails while nobody is authenticated.
  bool IncrementAchievement(const std::string& id, int steps);
  bool CompleteAchievement(const std::string& id);
  const std::map<std::string, Achievement>& Achievements() const { return player.achievements; }
  // Lists them in a desktop notice.
  void ShowAchievements(std::string title);

 private:
  struct Player {
    std::string id;
    std::string name;
    std::map<std::string, Achievement> achievements;
    SB_FIELDS(id, name, achievements)
  };

  std::filesystem::path file;
  Desktop& desktop;
  Player player;
  bool active = false;
  bool authenticated = false;
};

}  // namespace sb
