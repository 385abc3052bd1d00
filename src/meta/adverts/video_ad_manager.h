// The controller of the "VideoAd" scene, which shows one advert and returns to the main menu.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class HouseAdvert;
class PlayerDataManager;

class VideoAdManager : public Component {
 public:
  HouseAdvert* houseAdvert = nullptr;

 private:
  void OnStarted() override;
  Routine ShowAd();
  void FinishedWatchingAd(bool grantReward);

  Ref<PlayerDataManager> playerData;
};

void BuildVideoAdScene(Node* root);

}  // namespace sb
