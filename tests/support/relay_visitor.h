// A player on the relay of a server program, over its socket, who asks for rooms and notes what the
// relay answers and tells.
#pragma once

#include <functional>

#include "net/relay_client.h"
#include "net/relay_view.h"
#include "support/test_client.h"

namespace sb {

// The ways of asking for a room.
using RoomAsk = std::function<bool(RelayClient&)>;
RoomAsk Creating(const std::string& room, const RoomOptions& options = {},
                 const std::string& lobby = "");
RoomAsk Entering(const std::string& room, const RoomOptions& options = {},
                 const std::string& lobby = "");
RoomAsk Joining(const std::string& room, const std::vector<std::string>& expected = {});

class RelayVisitor : public TestClient, public RelayListener {
 public:
  // Signs in and waits in the lobby.
  RelayVisitor(const std::string& url, const std::string& device);

  // Waits for the answer to the request: true when the visitor is in a room. Throws when the
  // client could not ask.
  bool Enters(const std::function<bool(RelayClient&)>& ask);
  // Back to the lobby, from a room or from nowhere.
  void ReturnToLobby();

  // The players' connections break at once. Returns when the relay has noticed and the players
  // are back in the lobby, a second later than any empty room of the game lingers.
  void Lose(const std::vector<RelayVisitor*>& lost);

  // What the relay tells of these players.
  std::vector<FriendPresence> Presence(const std::vector<std::string>& playerIds);

  // To the other player in the room, as the main menu does it for a challenge.
  void Tell(const std::string& method, const std::string& text);
  // "challenge by NAME from ID" and "room NAME", as the main menu heard them.
  std::vector<std::string> told;

  std::vector<RoomRefusal> refusals;
  std::vector<std::string>
      heard;  // "+id" for a player who joined the room, "-id" for one who left.

 private:
  void OnJoinRoomFailed(RoomRefusal reason) override { refusals.push_back(reason); }
  void OnRandomJoinFailed() override { refusals.push_back(RoomRefusal::NoMatch); }
  void OnPlayerJoined(const RelayPlayer& player) override { heard.push_back("+" + player.name); }
  void OnPlayerLeft(const RelayPlayer& player) override { heard.push_back("-" + player.name); }
  void OnFriendsFound(const std::vector<FriendPresence>& found) override { friends = found; }

  void PollFor(double seconds);
  void Challenged(const std::string& name, const RelayPlayer& sender);
  void DuelRoomNamed(const std::string& room) { told.push_back("room " + room); }

  RelayView menu{Relay(), "GameMenu"};

  std::optional<std::vector<FriendPresence>> friends;
};

}  // namespace sb
