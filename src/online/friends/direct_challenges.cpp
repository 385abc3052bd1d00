/*
 * Runs both sides of a challenge as a state machine over relay messages. Clicks, messages and the
 * check on each frame move the phase along, and messages that don't fit the phase or the other
 * party are refused or ignored. MatchContext::challenger is set when a negotiation starts and
 * cleared when it fails; after an agreement it stays for the battle. All failures end in
 * EndNegotiation, which puts the menu back in order.
 */
#include "online/friends/direct_challenges.h"

#include <limits>

#include "base/random.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/skin/menu_anims.h"
#include "net/connection.h"
#include "online/friends/challenge_popup.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {

Handlers DirectChallenges::GetHandlers() {
  return {SB_HANDLER(ClickAcceptChallenge), SB_HANDLER(ClickRejectChallenge),
          SB_HANDLER(ClickCancelChallenge)};
}

void DirectChallenges::OnStarted() {
  // The names registered here are the ones that CallPlayer sends, so both clients must use the
  // same strings.
  view.emplace(Connection::Relay(), "GameMenu");
  view->On("ReceiveChallenge", this, &DirectChallenges::ReceiveChallenge);
  view->On("ChallengeAccepted", this, &DirectChallenges::ChallengeAccepted);
  view->On("AckChallenge", this, &DirectChallenges::AckChallenge);
  view->On("ChallengeWithdrawn", this, &DirectChallenges::ChallengeWithdrawn);
}

// It makes no difference which of the two has left the room, or lost the connection.
void DirectChallenges::OnFrame() {
  // The first test also protects the dereference below, as challenger is set in the negotiating
  // phases.
  if (!IsNegotiating() || menu->IsLeaving()) return;
  const std::vector<RelayPlayer> others = menu->relayManager->GetCurrentPlayerList();
  if (std::ranges::count(others, *MatchContext::challenger) == 0) EndNegotiation();
}

bool DirectChallenges::IsNegotiating() const {
  return phase == Phase::Challenging || phase == Phase::Challenged || phase == Phase::Accepted;
}

bool DirectChallenges::IsNegotiatingWith(const RelayPlayer& player) const {
  // The phase must be tested first: outside a negotiation challenger may be null. The other party
  // is recognised by name.
  return IsNegotiating() && !menu->IsLeaving() && MatchContext::challenger->name == player.name;
}

void DirectChallenges::ChallengeFriend(const std::string& friendId,
                                       std::function<void(bool found)> callback) {
  // One challenge at a time: a second request is answered at once with false and leaves the first
  // alone.
  if (phase != Phase::Idle) return callback(false);
  phase = Phase::Seeking;
  const auto onArrival = [this, callback](const std::optional<RelayPlayer>& player) {
    // Seeking ends whether or not the friend was found. With a player the next call moves on to
    // Challenging, so the callback already sees the new phase.
    phase = Phase::Idle;
    if (player) ChallengeFriend(*player);
    callback(player.has_value());
  };
  Start(menu->relayManager->JoinFriendRoom(friendId, onArrival));
}

void DirectChallenges::ChallengeFriend(const RelayPlayer& challengedPlayer) {
  const std::string ownName = menu->playerData->playerName();
  menu->playerData->gameAnalytics->SendDirectChallengeAttempt(ownName, challengedPlayer.name);
  phase = Phase::Challenging;
  MatchContext::challenger = std::make_shared<RelayPlayer>(challengedPlayer);
  view->CallPlayer(challengedPlayer, "ReceiveChallenge", ownName);
  OpenChallengePopup(true, ownName);
}

void DirectChallenges::ReceiveChallenge(const std::string& challengerName,
                                        const RelayPlayer& sender) {
  const bool isFree = phase == Phase::Idle && !menu->IsLeaving();
  // The same sender may challenge again while we are Challenged or Accepted, which starts the
  // exchange afresh. While we are Challenging ourselves, an incoming challenge is refused, even
  // from the player we challenged.
  const bool isRepeated = phase != Phase::Challenging && IsNegotiatingWith(sender);
  // The name comes from the other client and is shown in the popup, so its length is limited here,
  // in bytes.
  if (!(isFree || isRepeated) || challengerName.size() > kMaxAccountNameBytes) {
    return view->CallPlayer(sender, "ChallengeWithdrawn");
  }
  phase = Phase::Challenged;
  MatchContext::challenger = std::make_shared<RelayPlayer>(sender);
  OpenChallengePopup(false, challengerName);
}

void DirectChallenges::ClickAcceptChallenge() {
  if (phase != Phase::Challenged) return;
  // The popup closes, but the negotiation goes on: the phase stays Accepted until AckChallenge
  // brings the room's name.
  phase = Phase::Accepted;
  view->CallPlayer(*MatchContext::challenger, "ChallengeAccepted");
  CloseChallengePopup();
}

void DirectChallenges::ChallengeAccepted(const RelayPlayer& sender) {
  if (phase != Phase::Challenging || !IsNegotiatingWith(sender)) {
    return view->CallPlayer(sender, "ChallengeWithdrawn");
  }
  // Both names are part of the room's name, since the friend's AckChallenge looks for its own in
  // it. Players Red and Blue with the number 42 get RedBlue42.
  const std::string roomName = fmt::format("{}{}{}", menu->playerData->playerName(), sender.name,
                                           Random::Range(0, std::numeric_limits<int>::max()));
  view->CallPlayer(sender, "AckChallenge", roomName);
  CloseChallengePopup();
  StartDuel(roomName);
}

void DirectChallenges::AckChallenge(const std::string& roomName, const RelayPlayer& sender) {
  if (phase != Phase::Accepted || !IsNegotiatingWith(sender)) return;
  // Any other name could lead into a room where strangers play.
  const bool isMeantForUs = roomName.find(menu->relayManager->relay->PlayerName()) != roomName.npos;
  isMeantForUs ? StartDuel(roomName) : Withdraw();
}

void DirectChallenges::ChallengeWithdrawn(const RelayPlayer& sender) {
  if (IsNegotiatingWith(sender)) EndNegotiation();
}

void DirectChallenges::StartDuel(const std::string& roomName) {
  // Agreed is not a negotiating phase, so OnFrame no longer takes the other's departure for the
  // menu's room as a withdrawal.
  phase = Phase::Agreed;
  MatchContext::challengeRoomName = roomName;
  MatchContext::playMode = PlayModes::Casual;
  menu->Start(menu->StartBattle());
}

void DirectChallenges::Withdraw() {
  if (!IsNegotiating()) return;
  // The message must go out first, because EndNegotiation clears challenger.
  view->CallPlayer(*MatchContext::challenger, "ChallengeWithdrawn");
  EndNegotiation();
}

void DirectChallenges::EndNegotiation() {
  // In the Accepted phase ClickAcceptChallenge has already closed the popup.
  if (phase != Phase::Accepted) CloseChallengePopup();
  // Only the challenger travelled to a friend's room and has to go back. This reads the phase, so
  // it must come before the reset to Idle.
  if (phase == Phase::Challenging) ReturnToOwnRoom();
  phase = Phase::Idle;
  MatchContext::challenger.reset();
  menu->menuAnimController->StartMenuAnim(menu->CurrentArmy());
}

// After a lost connection the relay manager finds the way back by itself.
void DirectChallenges::ReturnToOwnRoom() {
  if (menu->relayManager->GetConnectionStatus() != ConnectionStatus::inRoom) return;
  menu->blockingOverlay()->StartSpinning();
  Start(menu->relayManager->JoinPersonalRoom([this] { menu->blockingOverlay()->StopSpinning(); }));
}

void DirectChallenges::OpenChallengePopup(bool isChallenger, const std::string& challengerName) {
  menu->ClosePopups();
  menu->SwitchOffAllAnims();
  menu->Start(menu->OpenPopup(menu->challengePopup));
  menu->challengePopup->SetupMenu(isChallenger, challengerName);
  menu->challengePopup->PlayChallengeSound();
}

void DirectChallenges::CloseChallengePopup() {
  // The countdown stops before the closing routine starts. Running out during that time, it would
  // withdraw a challenge that was just accepted.
  menu->challengePopup->StopCountdown();
  menu->Start(menu->ClosePopup(menu->challengePopup));
}

}  // namespace sb
