// The controller of the "GameMenu" scene, from which every mode and screen is reached. Each section
// of operations here has a source file of its own in menu/main/.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "menu/main/main_menu_parts.h"
#include "menu/main/menu_sounds.h"
#include "menu/match_context.h"
#include "online/relay/relay_listeners.h"
#include "player/profile/ingame_notification.h"

namespace sb {

class BlockingOverlay;
class NetworkCustomManager;
class PlayerDataManager;
struct AchievementProgress;
struct OwnedHero;
struct SoundAssetCollection;
struct TutorialTip;

class GameMenuManager : public Component,
                        public MainMenuParts,
                        public MatchContext,
                        public MenuRelayListener {
 public:
  using Answer = std::function<void(bool ok)>;

  Ref<PlayerDataManager> playerData;
  Ref<NetworkCustomManager> relayManager;
  float popupOpenTime = 0.3f;

  // The buttons do nothing while one of these is raised.
  bool animFlag = false;   // A popup is opening or closing, or the scene is being left.
  bool popupOpen = false;  // A popup or a view covers the menu.
  bool tipsOpen = false;   // The mascot is speaking.

  // ---- Life in the scene (life_cycle.cpp) ----

  BlockingOverlay* blockingOverlay() const;
  const SoundAssetCollection* soundCollection() const;
  bool IsCurrentlyOnlineAndRegistered(bool allowGuest) const;
  // Starts the run over, with a new sign-in.
  void ReloadAfterTimeout();
  bool IsLeaving() const { return leavingScene; }
  void FinishedAnim() { animFlag = leavingScene; }
  Handlers GetHandlers() override;

  // ---- Playing and leaving (play_modes.cpp) ----

  void ClickPlayRanked();
  void ClickPlayPractice();
  void ClickPlayTournament();
  void ClickPlayClosedDeck();
  // With the mode and the stage that are set already.
  void ClickPlay();
  void ClickSelectClosedDeck();
  void ClickReviewDeck();
  void ClickCards();
  void ClickShop();
  void StartRankedBattle();
  Routine StartBattle();

  // ---- The buttons that open and close popups (navigation.cpp) ----

  void ClickSettings();
  void ClickFriends();
  void ClickAchievements();
  void ClickQuest();
  void ClickDungeons();
  void CloseSettingsPopup(bool skipAnim);
  void ClickCloseFriendsPopup();
  void ClickCloseAchievementsPopup();
  void ClickCloseQuestPopup();
  void ClickCloseEventsPopup();
  void ClickCloseTournamentResultPopup();
  void ClickCloseNewSkillPopup();
  void ClickCloseRankUpPopup();
  void ClickCloseTimedOfferPopup();
  void ClickCloseDisplayQuestPopup();

  // ---- Opening and closing any popup (popup_operations.cpp) ----

  // An opening that a close overtakes changes nothing more, and the other way round.
  Routine OpenPopup(Ref<PopupMenu> popup, bool prizeSound = false);
  Routine OpenDelayedPopup(Ref<PopupMenu> popup, bool prizeSound = false);
  Routine ClosePopup(Ref<PopupMenu> popup) { return ClosePopup(popup, popupOpenTime); }
  Routine ClosePopup(Ref<PopupMenu> popup, float closeTime);
  Routine ClosePopupWhileAnotherIsOpen(Ref<PopupMenu> popup);
  Routine CloseAndDestroyPopup(Ref<PopupMenu> popup, bool skipAnim);
  void ClosePopups();
  void SwitchOffAllAnims();
  void ActivateNavButtons(bool activate);
  // Over whatever is open, and without touching the flags. Any answer closes it.
  void ShowMessage(std::string message, std::function<void()> onAnswered = {});

  // ---- The warlord (warlord.cpp) ----

  void ClickChangeHero();
  void ChangeHero(const OwnedHero& newHero);
  void FinishedChangingHero();
  void ClickHeroSkills();
  void CloseSkills();
  // Dresses the menu in the army's skin.
  void UpdateHeroMenu(const RawCardScript* newHero);
  CardArmy CurrentArmy() const;

  // ---- Online and offline (connection.cpp) ----

  void SwitchToOfflineMode(bool offline) override;
  void UpdateMenu();
  // Tells `callback`, which may be empty, whether the refused action can be tried again.
  Routine OpenOfflinePopup(Answer callback, bool requireRegistration);
  Routine ReconnectToRelay(Answer callback);
  void ClickTryConnect();
  void ClickCloseOfflinePopup();
  // The only kind of spinner that an event of the relay stops.
  void StartRelaySpinner(bool showShade = true, bool autoStop = true);
  void StopRelaySpinner();

  // ---- The account (account.cpp) ----

  void ShowRegistrationPopup(bool skipWait);
  void ClickRegister();
  void CompletePlayerRegistration();
  void ClickCloseRegisterPopup();
  void SetRegisterInputFieldsActive(bool active);
  void ShowNamePopup();
  void ClickChooseName();
  void ClickCloseNamePopup();
  void SetNameInputFieldsActive(bool active);
  void SignInGameService(bool showErrors);
  void StartGameServiceSignIn();
  void SignOutGameService();
  void ClickGameServiceAchievements();
  void SwitchAccount();
  void ReplayTutorial();
  void ChangeLanguage();

  // ---- Badges and counters (badges.cpp) ----

  void UpdateGemsCounter();
  void UpdateAllMenuCounters();
  void UpdateUnopenedPacksCounter();
  void UpdateUnseenQuestsCounter();
  void UpdateUnseenEvents();
  void UpdateAchievementsCounter();
  void UpdateFriendButtonCounter();
  void UpdateSpecialOffer();
  // The player's name, rating and league.
  void UpdatePlayerDisplay();
  void SetupXpTimer();

  // ---- Music and sounds (sounds.cpp) ----

  void UpdateBgMusic(CardArmy army);
  void PlaySound(MenuSounds sound);
  void PlayTabSound() { PlaySound(MenuSounds::ClickTab); }

  // ---- First-time guides (guides.cpp) ----

  // A guide to a screen is given what tells that the screen is still open: the mascot goes with
  // the screen, and does not come for one that has gone. What the screen shows, `explained`, rises
  // above the mascot while the guide speaks, and settles back when it ends.
  Routine ShowMenuTips(std::vector<TutorialTip> tips, bool showFirstSessionAnim,
                       std::function<bool()> explains = {}, Node* explained = nullptr);
  void ShowFirstSessionAnim();
  Routine ShowChangeWarlordsFirstTime();
  Routine ShowMinesFirstTime();

  // ---- Notices (notices.cpp, news.cpp) ----

  std::optional<IngameNotification> currentNotification;  // The one on screen.

  void ShowNewsFromInbox(BalanceNewsData newsData);

  // ---- Quests, achievements and tournaments (rewards.cpp) ----

  void UpdateQuests(bool showProgress);
  void ClaimAchievement(AchievementProgress progress);
  void GoToAchievement(AchievementProgress progress);
  Routine OpenTournamentResultPopup(OnlineTournamentReward reward);

  // ---- Adverts (adverts.cpp) ----

  void UpdateAds();
  bool WantAds() const;
  bool CanWatchAd() const;
  void ClickShowAdPopup();
  void FinishedWatchingAd();

 private:
  using ButtonHandler = void (GameMenuManager::*)();

  static constexpr float kMessageSeconds = 0.3f;

  // Null is not shown.
  static bool IsShown(const Component* part) { return part && part->IsActiveInTree(); }

  // life_cycle.cpp
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  void DemandConnection();
  void GoOnline();
  Routine LoadInBackground(bool firstVisit);
  void CheckForFriendRequests();
  void BeginFirstVisitOfRun();
  void ReopenEventsPopup();
  void LeaveForIntro();

  // back_key.cpp
  void GoBack();

  // play_modes.cpp
  bool IsBusy() const { return animFlag || popupOpen || tipsOpen; }
  // When it refuses, it offers to reconnect and then runs `retry`.
  bool PassesOnlineGate(ButtonHandler retry, bool allowGuest = true);
  Routine LeaveFor(std::string scene, bool fadeMusic);
  Routine StartSelectClosedDeck();

  // popup_operations.cpp
  void CoverMenu();
  void UncoverMenu();
  void CloseWithSound(PopupMenu* popup);

  // warlord.cpp
  void ShowWarlordPlate();

  // connection.cpp
  void ConnectToRelay(std::function<void()> onFinished = {});
  // `onChecked` is not told when a newer game is out.
  void ConnectAndCheckVersion(Answer onChecked, std::function<void()> onOutdated);
  void ShowUpdateMessage();

  // account.cpp
  void CloseAccountPopups();
  Routine ForgetAccountAndLeave();

  // badges.cpp
  void UpdateMineMarker();
  void UpdateXpTimer();

  // guides.cpp
  void StartGuides();
  bool IsWarlordGuideDue() const;
  void ShowTipsOnce(bool& seenFlag, const std::vector<TutorialTip>& tips,
                    std::function<bool()> explains, Node* explained);

  // notices.cpp
  bool CanTakeNotice() const;
  Routine ShowNotification(IngameNotification notice);
  Routine ShowNotificationQuestComplete(QuestProgress quest);
  Routine ShowNotificationNewSkill(const RawCardScript* skill, int skillIndex);
  Routine ShowNotificationTournamentReward(OnlineTournamentReward reward);
  Routine ShowNotificationTextMessage(std::string message);
  Routine ShowPleaseRegisterMessage(std::string message);
  Routine ShowNotificationRankUp(int tier);
  Routine ShowNotificationTimedOffer();
  Routine ShowNotificationPrize(PrizeData prize);
  Routine ShowNotificationWatchAd();
  Routine DisplayOf(const IngameNotification& notice);
  Routine UntilClosed(Ref<PopupMenu> popup);

  // news.cpp
  Routine ShowNotificationNewsPiece(NewsPieceData piece);
  Routine ShowNotificationBalanceChanges(BalanceNewsData newsData);
  void ShowNotificationBalanceSeries(const BalanceNewsData& newsData, int index);
  Routine ShowNewsFromInboxRoutine(BalanceNewsData newsData);
  Routine ShowNewsPiece(NewsPieceData piece);
  Routine FinishShowingNotification(Ref<PopupMenu> popup, std::string messageUrl);

  // rewards.cpp
  void DisplayQuestUpdate(std::vector<QuestProgress> quests, bool showProgress);
  Routine LeaveAchievementsPopup();
  Routine GoToCampaign();
  Routine GoToRegistration();
  Routine GoToRating();

  // adverts.cpp
  void CheckForAdReady();
  void GrantGems(int amount);
  void UpdateAdsWatched(int watchedToday);

  bool leavingScene = false;
  bool waitingToRegisterFlag = false;  // Registration follows the choice of a name.
  bool spinningForRelay = false;
  int closingPopups = 0;
  int registrationAttemptsCounter = 0;
};

void BuildGameMenuScene(Node* root);

}  // namespace sb
