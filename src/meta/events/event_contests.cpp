// The two events that are played against other players: the tournament and the closed-deck arena.
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/events/event_sprites.h"
#include "meta/events/event_state.h"
#include "meta/events/menu_timed_events.h"
#include "meta/events/start_dungeon_button.h"
#include "meta/leaderboards/leaderboards_popup.h"
#include "player/player_data_manager.h"
#include "protocol/backend_types.h"

namespace sb {
namespace {

// Fills the event panel for the tournament and the closed-deck arena, and sends the player from
// there to a battle or a reward. The panel code calls DisplayTournament or DisplayClosedDeckRun
// through LoadStageData, and both read the run's record from the event and from PlayerData. The
// tournament rank comes later through a callback, so a placeholder stands in its place at first.
// Battles of both kinds go out through LeaveThrough, while a finished arena run asks for its
// reward and redraws the panel when the answer arrives.
void ShowFigure(Text* text, const std::string& name, const auto& value) {
  text->SetText(fmt::format("{}:\n{}", Translate("MainMenu/Tournaments/" + name), value));
}

}  // namespace

void MenuTimedEvents::DisplayTournament(bool resultPending) {
  const PlayerDataManager& playerData = PlayerData();
  const DisplayedEvent& event = Selected();
  const TimedEventMainData& definition = *event.eventMainData;
  dungeonDifficultyText->SetText(SupportMethods::GetLocalizedEventSubTitle(definition));
  dungeonDescText->SetText(SupportMethods::GetLocalizedEventDesc(definition));
  attempsLeftGroup->SetActive(false);
  tournamentPanel->SetActive(true);

  ShowFigure(tournamentTotalScore, "DataVictories", playerData.tournamentTotalVictories);
  ShowFigure(tournamentBestScore, "DataBestScore",
             fmt::format("{}/{}", playerData.tournamentBestVictories, definition.stageData.size()));
  // The divisor here is the stage reached, not the number of stages as in the best score: 3
  // victories at stage 5 read "3/5".
  ShowFigure(tournamentCurrentScore, "DataScore",
             fmt::format("{}/{}", playerData.tournamentCurrentVictories,
                         event.eventPlayerData->CurrentStage));
  LookUpTournamentRanking();

  // This looks at what the start button shows now, so that button has to be up to date first.
  // ShowDungeonEntrance hides it before it loads the stage for this reason.
  if (!gemStartButton->IsActive()) SetGemRestartButton(event);
  // Has to follow the line above, which may just have shown the button.
  if (resultPending) gemRestartButton->SetActive(false);
}

void MenuTimedEvents::LookUpTournamentRanking() {
  ShowFigure(tournamentRankingScore, "DataRanking", "...");
  // Positions count from zero, so position 0 reads "1". A missing entry and a score of 0 both read
  // as no ranking.
  const auto show = [this](const LeaderboardEntry* entry) {
    const bool ranked = entry && entry->value > 0;
    ShowFigure(tournamentRankingScore, "DataRanking",
               ranked ? std::to_string(entry->position + 1)
                      : Translate("MainMenu/Tournaments/DataNoRanking"));
  };
  PlayerData().GetPlayerTournamentLeaderboard(Selected().eventMainData->eventStatName,
                                              Guarded(this, show));
}

void MenuTimedEvents::SetGemRestartButton(const DisplayedEvent& event) {
  if (!SupportMethods::IsDisplayedEventActive(event)) return gemRestartButton->SetActive(false);
  ShowPrice(gemRestartButton, event.eventMainData->costInGems, true);
}

// Reached when a tournament run still has attempts left. Either answer closes the popup, but
// payment starts only after a yes.
void MenuTimedEvents::ConfirmTournamentRestart() {
  Start(confirmPopup->OpenPopup(kDialogSeconds));
  confirmPopup->ShowMessage(Translate("MainMenu/Events/ConfirmRestart"), [this](bool confirmed) {
    Start(confirmPopup->ClosePopup(kDialogSeconds));
    if (confirmed) PayEventEntrance();
  });
}

void MenuTimedEvents::ClickShowTournamentLeaderboard() {
  tournamentLeaderBoard->leaderbordStatNameValue = Selected().eventMainData->eventStatName;
  tournamentLeaderBoard->formatScoreDelegate = FormatTournamentScore;
  Start(tournamentLeaderBoard->OpenPopup(kDialogSeconds));
}

void MenuTimedEvents::ClickCloseTournamentLeaderboard() {
  Start(tournamentLeaderBoard->ClosePopup(kDialogSeconds));
}

std::string MenuTimedEvents::FormatTournamentScore(int value) {
  // One number carries two: 80'042 gives 80'042 / 10'000 - 1 = 7 and a remainder of 42, shown as
  // "7/10" with "(42)" below.
  return fmt::format("{}/10\n({})", value / 10'000 - 1, value % 10'000);
}

void MenuTimedEvents::StartTournamentEventBattle() {
  LeaveThrough(&GameMenuManager::ClickPlayTournament);
}

void MenuTimedEvents::DisplayClosedDeckRun(const DisplayedEvent& event, bool resultPending) {
  dungeonDescText->SetText(SupportMethods::GetLocalizedEventDesc(*event.eventMainData));
  dungeonDifficultyText->SetText(fmt::format("{} {}",
                                             Translate("MainMenu/Friends/Profile/RankedMatchesWon"),
                                             event.eventPlayerData->CurrentStage));
  // The chest waits until the result has been played. ClosedDeckMatchWonAnim loads the stage again
  // with resultPending false, and a finished run then changes from the warlord to the chest.
  resultPending || !IsArenaRunOver(event) ? DisplaySelfChar(resultPending) : DisplayCoffer();
}

void MenuTimedEvents::DisplaySelfChar(bool hideSeeDeck) {
  const PrebuiltDeck* deck = PlayerData().GetPlayerClosedDeck();
  ShowStagePicture(deck ? deck->deckHero->cardSprite : EventSprites::eventIntroSprite, false);
  // ShowStagePicture hides this button through HideStage, so it is set afterwards. Without a deck
  // there is nothing to look at, and the picture is the generic one.
  seeDeckButton->SetActive(deck && !hideSeeDeck);
}

void MenuTimedEvents::StartClosedDeckBattle() {
  // Until a deck is chosen, the same click leads to the choice of one instead of a battle.
  LeaveThrough(PlayerData().IsClosedDeckChosen() ? &GameMenuManager::ClickPlayClosedDeck
                                                 : &GameMenuManager::ClickSelectClosedDeck);
}

// The reward arrives as a notice of the main menu.
void MenuTimedEvents::ClaimClosedDeckRun() {
  // The overlay spins from the request to its answer, and stops before the panel is redrawn.
  manager->blockingOverlay()->StartSpinning();
  PlayerData().RefreshClosedDeckFinished(Guarded(this, [this] {
    manager->blockingOverlay()->StopSpinning();
    RefreshDungeonMenu();
  }));
}

}  // namespace sb
