// The search for a room, and for an opponent in it.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/online/online_battle.h"
#include "online/battle_network_manager.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

using enum BattleConnectionStatus;

constexpr int maxArenaWinsDifference = 7;
constexpr int maxRatingRange = 200;  // Only reported.
constexpr int kSeats = 2;

BattleConnectionStatus SearchFor(MatchType playMode) {
  switch (playMode) {
    case MatchType::Ranked:
    case MatchType::Practice:
    case MatchType::Tournament:
    case MatchType::ClosedDeck: return searchingRandomOponent;
    case MatchType::DirectDuel: return searchingFriend;
    default: return creatingIndividualRoom;
  }
}

}  // namespace

void BattleNetworkManager::MoveToBattleRoom(MatchType playMode) {
  hasSoughtRoom = true;
  battleConnectionStatus = SearchFor(playMode);
  networkManager->battleRoomName.clear();  // No reconnection may lead back to an earlier room.
  if (networkManager->PrepareToConnectToBattleRoom()) ConnectToBattleRoom(playMode);
}

// A crafted room could otherwise send every newcomer away and take them back at the next search,
// for as long as the search lasts. An honest room that turns a player away is hidden, or full.
void BattleNetworkManager::SearchAgainElsewhere() {
  if (battleConnectionStatus != searchingRandomOponent || !networkManager->relay->InRoom()) return;
  if (!roomsWithoutPlace.insert(networkManager->relay->Room()->name).second) return;
  MoveToBattleRoom(manager->matchType);
}

void BattleNetworkManager::ConnectToBattleRoom(MatchType playMode) {
  const int rating = manager->playerData->currentEloRating;
  switch (playMode) {
    case MatchType::Ranked:
    case MatchType::Tournament:
      return networkManager->DoJoinRandomRankedRoom(rating + firstStep, rating - firstStep);
    case MatchType::ClosedDeck:
      return networkManager->DoJoinRandomClosedDeckRoom(ClosedDeckWins() + maxArenaWinsDifference,
                                                        ClosedDeckWins() - maxArenaWinsDifference);
    case MatchType::Practice: return networkManager->DoJoinRandomPracticeRoom();
    case MatchType::DirectDuel: return networkManager->DoJoinCasualGameRoom();
    case MatchType::EventAI: return networkManager->DoJoinIndividualRoom();
    default: Log::Error("There is no room for a match of the kind {}", playMode);
  }
}

void BattleNetworkManager::EventRandomJoinFailed() {
  // The computer has stepped in meanwhile, or the player has left.
  if (battleConnectionStatus != searchingRandomOponent) return;

  if (manager->matchType == MatchType::Practice) {
    networkManager->DoCreatePracticeRoom(kSeats, true, true);
  } else if (manager->matchType == MatchType::ClosedDeck) {
    ReportFailedSearch(MatchType::ClosedDeck, ClosedDeckWins());
    networkManager->DoCreateClosedDeckRoom(kSeats, true, true, ClosedDeckWins());
  } else {
    WidenRankedSearch();
  }
}

void BattleNetworkManager::WidenRankedSearch() {
  const int rating = manager->playerData->currentEloRating;
  if (currentRatingDiff >= thirdStep) {
    ReportFailedSearch(MatchType::Ranked, -1);
    return networkManager->DoCreateRankedRoom(kSeats, true, true, rating);
  }

  // The widest window reaches down to the lowest legend.
  currentRatingDiff = currentRatingDiff == firstStep
                          ? secondStep
                          : std::max<int>(thirdStep, rating - manager->playerData->legendElo);
  networkManager->DoJoinRandomRankedRoom(rating + currentRatingDiff, rating - currentRatingDiff);
}

// A search fails in the lobby, where the client knows of no other players.
void BattleNetworkManager::ReportFailedSearch(MatchType matchType, int closedDeckWins) {
  manager->playerData->gameAnalytics->SendMatchMakingJoinRoomFailed(
      maxRatingRange, 0, networkManager->relay->RoomsInLobby(), matchType, closedDeckWins);
}

int BattleNetworkManager::ClosedDeckWins() const {
  const DisplayedEvent* event = manager->playerData->currentlySelectedEvent();
  return event && event->eventPlayerData ? event->eventPlayerData->CurrentStage : 0;
}

void BattleNetworkManager::JoinedRoomOfSearch(const std::string& roomName, int numberOfPlayers,
                                              int numberOfRooms) {
  if (roomName == networkManager->relay->PlayerName()) {
    Log::Warning("The search for an opponent led into the player's own room");
    return networkManager->LeaveRoom();
  }
  if (roomsWithoutPlace.contains(roomName)) {
    Log::Warning("The search led back into {}, which has no place for the player", roomName);
    leftRoomWithoutPlace = true;
    return networkManager->LeaveRoom();
  }
  manager->playerData->gameAnalytics->SendMatchMakingJoinRoomSuccess(
      maxRatingRange, numberOfPlayers, numberOfRooms);
}

void BattleNetworkManager::WelcomeOpponent(const std::string& playerName) {
  manager->online->RemoteStartBattle(playerName, true);
  networkManager->HideCurrentRoom();
}

void BattleNetworkManager::UseAiRoom() {
  battleConnectionStatus = connected;
  networkManager->HideCurrentRoom();
}

}  // namespace sb
