// The controller of "Intro": signs in, downloads the account and chooses the next scene. Whatever
// fails on the way ends the online part early, and the game runs with the profile on the device.
#pragma once

#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

class AudioSource;
class BlockingOverlay;
class MessagePopup;
class PlayerDataManager;
class Shade;
class Text;

enum class LoginFailure { Default = 0, Offline = 1, UpdateAvailable = 2, NewerAccountVersion = 3 };

class LoginManager : public Component {
 public:
  Shade* shade = nullptr;
  Text* messageText = nullptr;
  Text* fullTipText = nullptr;
  Text* progressText = nullptr;
  MessagePopup* messagePopup = nullptr;
  Node* fireAnim = nullptr;
  AudioSource* audioSource = nullptr;
  AudioSource* fadingAudio = nullptr;
  Sound music;

  void OnClick();
  void JumpToTutorial();
  Handlers GetHandlers() override;

 private:
  void OnStarted() override;

  Routine WaitForDeviceFiles();
  void SignIn();
  void CheckVersion();
  void DownloadAccount();
  void ProcessAccount();
  void FinishOfflineAccount();
  void DownloadShop();
  void GoOnOffline();
  Routine EndStartUp();
  void StopForPlayer(LoginFailure reason, const char* term);
  Routine LoadNextScene();

  Routine IncreaseCounter();
  void ShowStep(const char* term, int percent);
  void ShowProgress(int percent);

  Ref<PlayerDataManager> playerData;
  Ref<BlockingOverlay> overlay;
  bool jumpsToTutorial = false;
  // The account was downloaded, has no warlord, and none is waiting here to be granted.
  bool accountFoundEmpty = false;
  bool newVersionAvailable = false;
  bool accountVersionValid = true;
  bool waitingForUserInput = false;
  int progress = 0;
  LoginFailure loginFailure = LoginFailure::Offline;
};

void BuildIntroScene(Node* root);

}  // namespace sb
