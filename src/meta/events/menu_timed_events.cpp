/*
 * Keeps the event map and the side panel in step with the player's list of events. Clicks on the
 * map change the selection in the player data and call RefreshDungeonMenu, which clears the popup,
 * rebuilds a list that is out of date and ends in RefreshEventsDisplayed; the minute timer goes
 * straight to that last step. There the selection is settled before anything is drawn, because
 * drawing needs a valid index. Two flags in the player data hold a won or lost match that is still
 * to be shown for the selected event.
 */
#include "meta/events/menu_timed_events.h"

#include <algorithm>

#include "cards/art/sound_asset_collection.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_switchable.h"
#include "meta/events/event_button_slot.h"
#include "meta/events/event_state.h"
#include "meta/events/stage_tracker.h"
#include "meta/events/start_dungeon_button.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr std::string_view kRefreshTimer = "RefreshTimedEvents";
constexpr float kRefreshSeconds = 60;
constexpr int kLevelsInSight = 5;  // An event locked further ahead is not on the map.

// The map shows no event in its last minute, so it never opens on one either. -1 when none is left.
int FirstOpenEvent(const std::vector<DisplayedEvent>& events) {
  // List order decides, not the time left: with two closing events ahead of an open one, the
  // result is 2.
  const auto open = std::ranges::find_if(
      events, [](const DisplayedEvent& event) { return !IsClosing(event.eventMainData.get()); });
  return open == events.end() ? -1 : static_cast<int>(open - events.begin());
}

}  // namespace

PlayerDataManager& MenuTimedEvents::PlayerData() const { return *manager->playerData; }

const DisplayedEvent& MenuTimedEvents::Selected() const {
  // An index of -1 becomes a huge unsigned number, so at() throws instead of reading outside the
  // list. The reference must not be kept across a rebuild.
  return PlayerData().availableEventsList.at(PlayerData().currentlySelectedEventIndex);
}

const TimedEventMainData* MenuTimedEvents::SelectedOrNone() const {
  const DisplayedEvent* event = PlayerData().currentlySelectedEvent();
  return event ? event->eventMainData.get() : nullptr;
}

void MenuTimedEvents::OnEnabled() {
  Every(kRefreshTimer, kRefreshSeconds, kRefreshSeconds, [this] { RefreshTimedEvents(); });
  if (GameStaticData::soundFxOn && manager->soundCollection()) {
    const SoundAsset& music = manager->soundCollection()->campaignMenuBg;
    musicSource->Play(music.clip, music.volume, true);
  }
}

void MenuTimedEvents::OnDisabled() {
  PopupMenu::OnDisabled();
  musicSource->StopPlaying();
  Stop(kRefreshTimer);
  // It would go on drawing into whichever event is selected next.
  Stop(kEntrance);
  // Built beside this popup under the same parent, not inside it, so it has to be hidden by
  // itself.
  purchaseConfirmationPopup->SetActive(false);
}

// Not under an open chest, a question or a request, whose event must stay the selected one.
void MenuTimedEvents::RefreshTimedEvents() {
  const bool waiting = confirmPopup->IsActive() || manager->blockingOverlay()->isSpinning;
  if (allowBattleStart && !waiting) RefreshEventsDisplayed();
}

void MenuTimedEvents::RefreshDungeonMenu() {
  ClearEventsMenu();
  if (!PlayerData().timedEventsSynced) RebuildEventList();
  RefreshEventsDisplayed();
  manager->UpdateUnseenEvents();
}

// A result that is still to be shown stays with its event, or goes with it.
void MenuTimedEvents::RebuildEventList() {
  PlayerDataManager& playerData = PlayerData();
  const DisplayedEvent* selected = playerData.currentlySelectedEvent();
  // Copied before the refresh, which may replace the element that selected points to. The lookup
  // below compares these pointers, not ids, so an event is found again only if the new list holds
  // the same definition object.
  const auto played = selected ? selected->eventMainData : nullptr;
  playerData.RefreshTimedEvents();
  if (!playerData.matchWonAnimPending && !playerData.matchLostAnimPending) return;

  const auto& events = playerData.availableEventsList;
  const auto found = std::ranges::find(events, played, &DisplayedEvent::eventMainData);
  if (found == events.end()) return playerData.ClearActiveEventFlags();
  playerData.currentlySelectedEventIndex = static_cast<int>(found - events.begin());
}

void MenuTimedEvents::RefreshEventsDisplayed() {
  if (eventAnimFlag) return;
  PlayerDataManager& playerData = PlayerData();
  manager->UpdateGemsCounter();
  manager->UpdateUnopenedPacksCounter();
  manager->UpdateAchievementsCounter();
  // DisplayEventsInMap and the lock check at the end read this field, so it has to be current
  // before either runs.
  highestWarlordLevel = playerData.GetHighestWarlordLevel();

  if (IsClosing(SelectedOrNone())) {
    // With the selection dropped first, the rebuild has no event to tie a pending result to and
    // clears its flags. The refresh then starts over, to wipe what the old event had drawn.
    playerData.currentlySelectedEventIndex = -1;
    playerData.timedEventsSynced = false;
    RebuildEventList();
    // The list still offers an event in its last minute, and may select it again.
    if (IsClosing(SelectedOrNone())) playerData.currentlySelectedEventIndex = -1;
    return RefreshDungeonMenu();
  }
  if (!playerData.currentlySelectedEvent()) {
    // May be -1 again, which hides the panel below. The flags go too, or a pending result would be
    // shown on an event it does not belong to.
    playerData.currentlySelectedEventIndex = FirstOpenEvent(playerData.availableEventsList);
    playerData.ClearActiveEventFlags();
  }
  const bool anyEvent = playerData.currentlySelectedEvent() != nullptr;
  noMoreEventText->SetActive(!anyEvent);
  currentEventPanel->SetActive(anyEvent);
  if (!anyEvent) return;

  const DisplayedEvent event = Selected();

  const bool won = playerData.matchWonAnimPending;
  const bool lost = playerData.matchLostAnimPending;
  DisplayEventsInMap(playerData.availableEventsList, playerData.currentlySelectedEventIndex);
  stageTracker->SetActive(SupportMethods::IsDisplayedEventActive(event));
  stageTracker->DisplayStageTracker(event, won);
  DisplayTimedEventData(event, won, lost);
  if (!won && !lost && !SupportMethods::IsDisplayedEventLocked(highestWarlordLevel, event)) {
    SetGemStartButton(event);
  }
}

void MenuTimedEvents::ClearEventsMenu() {
  enemyBeaten->SetAlpha(0);
  for (Text* text : {dungeonTitleText, dungeonDescText, dungeonDifficultyText}) text->SetText("");
  for (Node* part : std::initializer_list<Node*>{prizeCoffer, prizeRevealGroup, prizeRevealShade,
                                                 gemStartButton->node, gemRestartButton->node,
                                                 epicModeButton->node}) {
    part->SetActive(false);
  }
  for (EventButtonSlot* slot : eventButtonSlots) slot->SetActive(false);
}

// Needs a valid selectedIndex, as the access is unchecked; the caller returns earlier when nothing
// is selected.
void MenuTimedEvents::DisplayEventsInMap(const std::vector<DisplayedEvent>& events,
                                         int selectedIndex) {
  const TimedEventMainData& selected = *events[selectedIndex].eventMainData;
  // epicForId holds the id of the normal event that an epic one belongs to, and is empty on a
  // normal event.
  const bool inEpicMode = !selected.epicForId.empty();
  epicModeButton->SetActive(inEpicMode);
  epicModeButton->SetSwitchedState(inEpicMode);
  for (EventButtonSlot* slot : eventButtonSlots) slot->SetActive(false);

  for (const DisplayedEvent& event : events) {
    const TimedEventMainData& definition = *event.eventMainData;
    if (IsClosing(&definition)) continue;
    // For a selected normal event, the switch appears if its epic version is in the list. This
    // comes before the lock test, so a locked epic version still brings it up.
    if (definition.epicForId == selected.uniqueId) epicModeButton->SetActive(true);

    const bool locked = SupportMethods::IsDisplayedEventLocked(highestWarlordLevel, event);
    // At warlord level 10, a locked event that needs 15 is still drawn, one that needs 16 is not.
    if (locked && definition.minWarlordLevel > highestWarlordLevel + kLevelsInSight) continue;
    // An event without a slot at its mapLocation is left off, and of two at the same place the
    // later one is drawn last. The final argument below marks the normal version of a selected
    // epic event.
    const auto slot =
        std::ranges::find(eventButtonSlots, definition.mapLocation, &EventButtonSlot::mapLocation);
    if (slot == eventButtonSlots.end()) continue;
    (*slot)->SetActive(true);
    (*slot)->DisplayTimedEvent(event, PlayerDataManager::GetTimedEventMinsLeft(event), locked,
                               definition.minWarlordLevel, &definition == &selected,
                               selected.epicForId == definition.uniqueId);
  }
}

void MenuTimedEvents::ClickEventSlot(const DisplayedEvent& event) {
  if (!allowBattleStart) return;
  manager->PlaySound(MenuSounds::SelectItem);
  PlayerData().ClickEventSelect(event);
  RefreshDungeonMenu();
}

void MenuTimedEvents::ClickEpicMode() {
  if (!allowBattleStart) return;
  manager->PlaySound(MenuSounds::SelectItem);
  // The selected event decides the direction, not the state of the switch, which the redraw then
  // sets to match.
  if (Selected().eventMainData->epicForId.empty()) {
    PlayerData().ClickEpicModeOfEvent(Selected());
  } else {
    PlayerData().ClickNonEpicModeOfEvent(Selected());
  }
  RefreshDungeonMenu();
}

Handlers MenuTimedEvents::GetHandlers() {
  // The layout names these methods as strings, such as "ClickPlay", so a rename has to be made in
  // both places.
  return {SB_HANDLER(ClickEpicMode),
          SB_HANDLER(ClickStartEventWithGems),
          SB_HANDLER(ClickPlay),
          SB_HANDLER(ClickCoffer),
          SB_HANDLER(ClickFinishCollectPrize),
          SB_HANDLER(ClickShowTournamentLeaderboard),
          SB_HANDLER(ClickCloseTournamentLeaderboard)};
}

}  // namespace sb
