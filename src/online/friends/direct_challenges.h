// How two main menus agree on a duel. The challenger visits the friend's personal room, and there:
//
//   challenger                         friend
//   ReceiveChallenge(name)   ------>
//                            <------   ChallengeAccepted
//   AckChallenge(room)       ------>   and both load the battle
//
// Until the last of these either side may send ChallengeWithdrawn, or leave, which means the same.
// A message counts only from the other party, and only where this exchange expects it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "net/relay_view.h"

namespace sb {

class GameMenuManager;

class DirectChallenges : public Component {
 public:
  explicit DirectChallenges(GameMenuManager* menu) : menu(menu) {}

  void ChallengeFriend(const std::string& friendId, std::function<void(bool found)> callback);

  void ClickAcceptChallenge();
  void ClickRejectChallenge() { Withdraw(); }
  void ClickCancelChallenge() { Withdraw(); }
  Handlers GetHandlers() override;

 private:
  enum class Phase {
    Idle,
    Seeking,      // On the way to the friend's room.
    Challenging,  // In these three `MatchContext::challenger` is the other party.
    Challenged,
    Accepted,
    Agreed,  // From here on the challenger belongs to the battle.
  };

  void OnStarted() override;
  void OnFrame() override;

  void ReceiveChallenge(const std::string& challengerName, const RelayPlayer& sender);
  void ChallengeAccepted(const RelayPlayer& sender);
  void AckChallenge(const std::string& roomName, const RelayPlayer& sender);
  void ChallengeWithdrawn(const RelayPlayer& sender);

  bool IsNegotiating() const;
  bool IsNegotiatingWith(const RelayPlayer& player) const;
  void ChallengeFriend(const RelayPlayer& challengedPlayer);
  void OpenChallengePopup(bool isChallenger, const std::string& challengerName);
  void CloseChallengePopup();
  void StartDuel(const std::string& roomName);
  void Withdraw();
  void EndNegotiation();
  void ReturnToOwnRoom();

  GameMenuManager* menu;
  std::optional<RelayView> view;
  Phase phase = Phase::Idle;
};

}  // namespace sb
