#include "support/run_state.h"

#include "cards/settings/game_static_data.h"
#include "engine/localization.h"

namespace sb {
namespace {

void ResetGameStaticData() {
  using Data = GameStaticData;
  Data::camResAdjust = Data::aspectAdjustNorm = 1;
  Data::outOfBounds = false;
  Data::musicOn = Data::soundFxOn = Data::notificationsOn = true;
  Data::playerNameOnline = Data::loginName = Data::loginPassword = Data::gameServiceId = "";
  Data::firstLaunch = true;
  Data::showPlaceholderSign = true;
  Data::customDeckCreationDeckIndex = -1;
}

}  // namespace

void ResetRunState() {
  Localization::SetLanguage("en");
  ResetGameStaticData();
}

}  // namespace sb
