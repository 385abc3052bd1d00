// One achievement's row: its next step, the steps claimed so far, and what the player can do.
#pragma once

#include <array>

#include "base/math.h"
#include "engine/scene/component.h"
#include "meta/achievements/achievements.h"

namespace sb {

class GameMenuManager;
class Text;

namespace kit {
class ProgressBar;
}

class AchievementUIElement : public Component {
 public:
  GameMenuManager* manager = nullptr;
  Text* nameLabel = nullptr;
  Text* descriptionLabel = nullptr;
  Text* prizeLabel = nullptr;  // Its parent is the plate that comes and goes.
  kit::ProgressBar* progressBar = nullptr;
  std::array<Node*, Achievements::kSteps> rankMarks{};
  Node* claimButton = nullptr;
  Node* goNowButton = nullptr;

  void Initialize(const AchievementProgress& progress);
  const AchievementProgress& SavedAchievement() const { return savedAchievement; }

  void ClickClaim();
  void ClickGoTo();
  Handlers GetHandlers() override;

 private:
  void ShowRank(int rank);
  void ShowProgress();

  AchievementProgress savedAchievement;
};

AchievementUIElement* BuildAchievementRow(Node* parent, AvailableAchievements achievement,
                                          GameMenuManager* menu);
inline constexpr Vec2 kAchievementRowStep{12.5f, 1.32f};

}  // namespace sb
