// The bridge to the device's game service.
#pragma once

#include <functional>
#include <string>

namespace sb {

class GameServiceManager {
 public:
  using SignInCallback = std::function<void(bool ok, const std::string& message)>;

  void InitializeService();
  void SignInService(const SignInCallback& callback);
  void SignOutService();
  // A report that fails is logged and not repeated.
  void ReportIncrementAchievement(const std::string& achievementId, int steps);
  void ReportAchievementComplete(const std::string& achievementId);
};

}  // namespace sb
