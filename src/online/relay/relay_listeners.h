// What the connection manager tells, and asks of, the screens that register with it.
#pragma once

#include <string>
#include <vector>

namespace sb {

class MenuRelayListener {
 public:
  virtual ~MenuRelayListener() = default;

  virtual void SwitchToOfflineMode(bool offline) = 0;
};

// A player's name is their back-end player id.
class BattleRelayListener {
 public:
  virtual ~BattleRelayListener() = default;

  virtual void EventJoinedLobby() = 0;
  virtual void EventFailedToConnectToServer() = 0;
  virtual void EventDisconnected() = 0;
  virtual void EventRandomJoinFailed() = 0;
  virtual void EventCreatedRoom() {}
  virtual void EventJoinedRoom(const std::vector<std::string>& playerNames,
                               const std::string& roomName, int numberOfRooms) = 0;
  virtual void EventOtherPlayerJoinedRoom(const std::string& playerName) = 0;
  virtual void EventPlayerDisconnected(const std::string& playerName) = 0;

  // Also when the computer plays in the place of a human who did not turn up.
  virtual bool IsAgainstAI() const = 0;
  // Empty while no opponent is known.
  virtual std::string OpponentPlayerId() const = 0;
};

}  // namespace sb
