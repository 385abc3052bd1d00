/*
 * Starts a battle, drives it once per frame and stops it, handing most of the work to components.
 * OnStarted connects the network side and picks the match type before the board is set up; OnFrame
 * then steps gesture, sound and action queue. The flags and the UI state are shared ground:
 * HaltMatch resets them, and OnFrame chooses its steps by them. While input is suspended, the real
 * UI state is kept aside until ResumeInput puts it back.
 */
#include "battle/battle_manager.h"

#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_audio.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/pointer_gesture.h"
#include "battle/online/reconnection.h"
#include "battle/queue/action_pump.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/battle_anims.h"
#include "board/cemetery_manager.h"
#include "board/clock_manager.h"
#include "cards/art/battle_sounds.h"
#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/popups/popup_menu.h"
#include "online/battle_comms_manager.h"
#include "online/battle_network_manager.h"
#include "opponents/ai.h"
#include "opponents/ai_scripted.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kHaltPopupTime = 0.1f;

}  // namespace

BattleManager::BattleManager()
    : globalVars(GameContent::Get().globalVars),
      cardSprites(GameContent::Get().cardSprites),
      battleAnims(BattleAnims::Get()),
      aiManager(std::make_unique<AI>()),
      aiScriptedmanager(std::make_unique<AiScripted>()) {}

// Defined here because the header only forward-declares AI and AiScripted, and unique_ptr needs
// the full types to delete them.
BattleManager::~BattleManager() = default;

void BattleManager::OnStarted() {
  MatchContext::currentScene = CurrentScene::Battle;
  playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  if (!playerData) {
    Log::Warning("A battle began without player data; starting over");
    return Stage::LoadScene("Intro");
  }

  battleNetworkManager->Setup(this);
  commsManager->Setup(this);
  // Comes before the board phase because IsTutorial() answers from matchType, which starts as
  // Undefined.
  matchType = BattleSetup::GetStartingMatchType(MatchContext::playMode);
  hud->Setup();
  setup->SetupBoardPhase();
}

void BattleManager::OnFrame() {
  // Null when OnStarted gave up before its Setup calls, so the components must not be stepped.
  if (!playerData) return;

  gesture->Step();
  tutorial->HoldPointerDuringMoves();
  audio->PlayNextSound();
  if (duringBattleFlag) pump->NextActionInQueue();

  if (UIstate == UIstateOptions::postBattle) {
    ending->StepPostBattle();
  } else if (Input::BackPressed()) {
    hud->PressBack();
  }
}

// The battle's faster pace would otherwise outlast it.
void BattleManager::OnDestroyed() { Time::SetScale(1); }

const ScenarioVariables& BattleManager::scenarioVariables() const {
  const GameContent& content = GameContent::Get();
  // Tested first, so a developer's device still plays the tutorial with the tutorial's own
  // scenario.
  if (IsTutorial()) return content.tutorialScenario;
  return Device::Current().IsDeveloper() ? content.editorScenario : content.defaultScenario;
}

const VarsDevice& BattleManager::DeviceVariables() const {
  const GameContent& content = GameContent::Get();
  return Device::Current().IsMobilePlatform() ? content.mobileVariables : content.desktopVariables;
}

float BattleManager::GetUnitSizeRatio(bool isPlayer) const {
  return isPlayer ? 1 : globalVars.enemyUnitsScaleRatio;
}

bool BattleManager::IsPlayedByPointer(bool isPlayer) const {
  return isPlayer && !MatchContext::AIBattle;
}

void BattleManager::DeadHero(bool isPlayerY, BattleResult battleResult) {
  ending->DeadHero(isPlayerY, battleResult);
}

void BattleManager::HaltMatch() {
  duringBattleFlag = false;
  allowPlayerActionsFlag = false;
  allowEnemyActionsFlag = false;

  setup->StopAllRoutines();
  opening->Abort();
  turns->StopAllRoutines();
  tutorial->Halt();
  reconnection->StopAllRoutines();
  clockManager->StopClock();

  hud->ClosePopups(kHaltPopupTime);
  if (PopupMenu* popup = reconnection->disconnectPopup; popup->IsActive())
    Start(popup->ClosePopup(kHaltPopupTime));

  // Needed before SetUIState, which writes to savedUIState while input is suspended. Without it, a
  // later postBattle would be stored there too, UIstate would stay inactive, and OnFrame would not
  // reach StepPostBattle until input resumed.
  ResumeInput();
  gesture->Cancel();
  SetUIState(UIstateOptions::inactive);
}

void BattleManager::SuspendInput() {
  // A second call while suspended does nothing; it would otherwise save inactive over the real
  // state. Calls are not counted, so one ResumeInput ends them all. From normalBattle, suspending
  // saves normalBattle, SetUIState(postBattle) replaces the saved value, and resuming yields
  // postBattle.
  if (!savedUIState) savedUIState = std::exchange(UIstate, UIstateOptions::inactive);
}

void BattleManager::ResumeInput() {
  UIstate = GetUnderlyingUIState();
  savedUIState.reset();
}

// Reads the visible state, so the answer is false while input is suspended, even in the middle of
// a turn.
bool BattleManager::IsDuringBattle(bool includeMulligan) const {
  using enum UIstateOptions;
  if (UIstate == inactive || UIstate == postBattle || UIstate == waitForOpponent) return false;
  if (UIstate == mulligan || UIstate == mulliganFinished || UIstate == waitingForMulligan)
    return includeMulligan;
  return true;
}

void BattleManager::AddToCemetery(CardScript* card) { cemeteryManager->AddCardToCemetery(card); }

void BattleManager::AddAutoActionToQueue(BattleAction battleAction, ActionPriority priority) {
  pump->Add(std::move(battleAction), priority);
}

int BattleManager::ActionsLeftInQueue() const { return pump->Queues().Size(); }

// Polls, so a caller may go on about 0.1 seconds after the pump falls idle; an idle pump lets it
// through at once.
Routine BattleManager::WaitForEmptyActionQueue() {
  while (!pump->IsIdle()) co_await Seconds(0.1f);
}

void BattleManager::PlaySound(BattleSounds battleSound) {
  if (!GameStaticData::soundFxOn) return;
  audio->Queue(SoundSupport::GetBattleSoundAsset(&GameContent::Get().soundCollection, battleSound));
}

void BattleManager::PlaySoundAsset(const SoundAsset& soundAsset) { audio->Queue(soundAsset); }

void BattleManager::ShowTip(const std::string& tipText) { hud->ShowTip(tipText); }

}  // namespace sb
