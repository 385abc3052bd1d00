// The main menu's popup of the campaign, the timed events and the dungeons: a map to choose an
// event on, and a panel to enter it and play its stages. Each section has a source file of its own.
#pragma once

#include <string>
#include <vector>

#include "menu/popups/popup_menu.h"
#include "meta/events/events_popup_parts.h"

namespace sb {

class GameMenuManager;
class PlayerDataManager;
class RawCardScript;
struct BackendError;
struct DisplayedEvent;
struct EventPrizeData;
struct TimedEventMainData;
struct TimedEventStageData;

class MenuTimedEvents : public PopupMenu, public EventsPopupParts {
 public:
  GameMenuManager* manager = nullptr;
  float stepTime = 0.6f;  // Seconds: the unit of every fade and wait.

  bool eventAnimFlag = false;  // An animation owns the panel, and the popup must stay open.

  // ---- The map and the selection (menu_timed_events.cpp) ----

  // Clears and redraws, and first rebuilds the list of events if that is out of date.
  void RefreshDungeonMenu();
  void ClickEventSlot(const DisplayedEvent& event);
  void ClickEpicMode();
  Handlers GetHandlers() override;

  // ---- Entering and playing (event_play.cpp) ----

  void ClickStartEventWithGems();
  void ClickPlay();

  // ---- Chests (event_chests.cpp) ----

  void ClickCoffer();
  void ClickFinishCollectPrize();

  // ---- The tournament and the arena (event_contests.cpp) ----

  void ClickShowTournamentLeaderboard();
  void ClickCloseTournamentLeaderboard();
  // A board's value holds the best run's victories plus one, times 10000, and the total of
  // victories.
  static std::string FormatTournamentScore(int value);

 private:
  static constexpr std::string_view kEntrance = "Entrance";
  static constexpr float kDialogSeconds = 0.3f;

  // menu_timed_events.cpp
  PlayerDataManager& PlayerData() const;
  // Only while the panel is shown, which it is not without a selected event.
  const DisplayedEvent& Selected() const;
  const TimedEventMainData* SelectedOrNone() const;
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshTimedEvents();
  void RebuildEventList();
  void RefreshEventsDisplayed();
  void ClearEventsMenu();
  void DisplayEventsInMap(const std::vector<DisplayedEvent>& events, int selectedIndex);

  // event_panel.cpp
  void DisplayTimedEventData(const DisplayedEvent& event, bool wonPending, bool lostPending);
  void DisplayEventIntro(const DisplayedEvent& event);
  void UnfadeEventData();
  void SetGemStartButton(const DisplayedEvent& event);
  void ShowPrice(StartDungeonButton* button, int gems, bool reentry);
  void ShowPlayButton(bool shown);
  void DrawAttention(Tween& pulse, Node* button, bool wanted);
  bool IsFirstSteps() const;
  void LoadStageData(const DisplayedEvent& event, bool showPreviousStage);
  void DisplayEnemyChar(int stageIndex, bool boss);
  void ShowStagePicture(Picture picture, bool boss);
  void HideStage();

  // event_play.cpp
  void PayEventEntrance();
  void RetryWhenReconnected(const BackendError& error, std::function<void()> retry);
  Routine ShowDungeonEntrance();
  void PlayStage(const TimedEventStageData& stage);
  void StartEventBattle();
  void LeaveThrough(void (GameMenuManager::*exit)());

  // event_chests.cpp
  void DisplayCoffer();
  void DisplayPrize(int stageIndex);
  void ShowPrizePicture(const EventPrizeData& prize);
  void ShowPrizeCard(const RawCardScript* card, int copies);
  void ShowPrizeMine(const std::string& mineId);
  void AttemptGrantPrize(bool specialPrize);
  Routine CollectPrizeAnim(std::vector<const RawCardScript*> grantedCards, bool specialPrize);
  Routine DisplayIndividualRandomCardAnim(const RawCardScript* card);

  // event_contests.cpp
  void DisplayTournament(bool resultPending);
  void LookUpTournamentRanking();
  void SetGemRestartButton(const DisplayedEvent& event);
  void ConfirmTournamentRestart();
  void DisplayClosedDeckRun(const DisplayedEvent& event, bool resultPending);
  void DisplaySelfChar(bool hideSeeDeck);
  void StartTournamentEventBattle();
  void StartClosedDeckBattle();
  void ClaimClosedDeckRun();

  // event_results.cpp
  void BeginAnim();
  void FinishResultAnim();
  Routine MatchWonAnim();
  Routine ClosedDeckMatchWonAnim();
  Routine MatchLostAnim();
  Routine CountLostAttempt(int attemptsLeft);
  Routine ExitDungeonAnim();
  void FadeAllActiveDungeonElements(float targetAlpha, float seconds);

  bool allowBattleStart = false;  // Nothing can be selected, entered or played without it.
  int highestWarlordLevel = 0;
  Tween eventStartButton;  // The two buttons pulse for a new player.
  Tween eventPlayButton;
};

MenuTimedEvents* BuildEventsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
