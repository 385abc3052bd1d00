/*
 * Builds the manager on a child node and brings it up. The constructor takes the loaded content
 * and creates the services; OnCreated then claims the singleton, prepares the shop, loads the save
 * and starts the device services. A second instance gives way to the first.
 */
#include "player/player_data_manager.h"

#include "base/log.h"
#include "base/version.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/scene/node.h"
#include "meta/adverts/ads_handler.h"
#include "meta/shop/shop_database.h"
#include "player/account/upload_gate.h"
#include "player/services/game_analytics.h"
#include "player/services/game_service_manager.h"
#include "player/services/push_manager.h"
#include "protocol/server_function_request.h"

namespace sb {

constexpr std::chrono::minutes kAnalyticsSessionTimeout(30);

PlayerDataManager* BuildPlayerDataManager(Node* parent) {
  Node* node = parent->AddChild(std::string(PlayerDataManager::kNodeName));
  return node->Add<PlayerDataManager>(PlayerContent::Load());
}

// Base classes are built before members, so advertGameId can already be read for the adverts
// handler.
PlayerDataManager::PlayerDataManager(PlayerContent content)
    : PlayerContent(std::move(content)),
      shopDatabase(std::make_unique<ShopDatabase>()),
      gameAnalytics(std::make_unique<GameAnalytics>(*this)),
      gameServiceManager(std::make_unique<GameServiceManager>()),
      adsHandler(std::make_unique<AdsHandler>(advertGameId)),
      pushManager(std::make_unique<PushManager>()),
      uploadGate(std::make_unique<UploadGate>()) {}

// Defined here because the header only forward-declares the service types, and unique_ptr needs
// them complete to delete them.
PlayerDataManager::~PlayerDataManager() = default;

void PlayerDataManager::OnCreated() {
  ServerFunctionRequest::ClientVersion = gameVersion();
  // Leaving here keeps a duplicate from loading the save again or replacing the running manager.
  if (singletonManager) return node->Destroy();
  singletonManager = this;
  node->MakePersistent();

  shopDatabase->InitializeLocalData(*this);
  LoadPlayerData();
  GameStaticData::soundCollection = soundCollection;
  InitializeDeviceServices();
}

void PlayerDataManager::OnQuit() {
  if (enableSaveFlag) SavePlayerData();
}

void PlayerDataManager::InitializeDeviceServices() {
  if (deviceServicesAvailable) return Log::Warning("The device services are already running");
  InitializeDeviceAnalytics();
  pushManager->StartPushManager();
  deviceServicesAvailable = true;
}

void PlayerDataManager::InitializeDeviceAnalytics() {
  AnalyticsSinks& analytics = Device::Current().analytics;
  analytics.collectionEnabled = true;
  analytics.sessionTimeout = kAnalyticsSessionTimeout;
}

std::string PlayerDataManager::gameVersion() { return std::string(ProgramVersion()); }

const TutorialStage* PlayerDataManager::currentTutorialStage() const {
  if (tutorialStages.empty()) return nullptr;
  // With three stages, index 7 gives the last stage and -1 the first. An empty list must return
  // earlier, as clamp needs an upper bound not below 0.
  return tutorialStages[std::clamp(tutorialStageIndex, 0, Count(tutorialStages) - 1)];
}

}  // namespace sb
