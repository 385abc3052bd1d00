/*
 * Carries the talk between the two devices of a battle over one relay view: a sending method calls
 * the whole room, and the handler of that name decides whether to act. The handshake goes from
 * start through acknowledgement and random list to the decks, and `handshake` moves on as the
 * later ones are taken, so a repeat is ignored. Moves are numbered: the receiver takes only the
 * next number and answers with a receipt, and the sender replays its log from the number named
 * there. Setup must come first, since it sets the battle and creates the view.
 */
#include "online/battle_comms_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "battle/battle_concern.h"
#include "battle/battle_manager.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "net/connection.h"
#include "net/relay_view.h"
#include "online/chat_popup_menu.h"

namespace sb {
namespace {

using enum BattleStage;

constexpr float kResendInterval = 0.3f;
// Quicker than moves come, even when they are resent.
constexpr double kReceiptInterval = 0.25;
// The opponent's fallback asks every 3 s of its battle's time, which may run faster than ours, and
// the network may bring two of its requests closer together.
constexpr double kMulliganRepeatInterval = 2;

// Handlers run on the sender's device too, so a message meant for one player carries that player's
// name and is checked here.
bool IsOwnName(const std::string& name) { return name == Connection::Relay().PlayerName(); }

}  // namespace

// Both are defined here, where RelayView is a complete type, as the unique_ptr member needs.
BattleCommsManager::BattleCommsManager() = default;
BattleCommsManager::~BattleCommsManager() = default;

void BattleCommsManager::Setup(BattleManager* battle) {
  using Self = BattleCommsManager;
  manager = battle;
  relayView = std::make_unique<RelayView>(Connection::Relay(), "Battle");
  // Each name must match the one given to CallAll below, and the parameters must match its
  // arguments, or the call is logged and dropped.
  relayView->On("ReceiveStartGame", this, &Self::ReceiveStartGame);
  relayView->On("ReceiveAckStartGame", this, &Self::ReceiveAckStartGame);
  relayView->On("ReceiveRandomNumbers", this, &Self::ReceiveRandomNumbers);
  relayView->On("ReceiveDeckData", this, &Self::ReceiveDeckData);
  relayView->On("ReceiveClosedDeckData", this, &Self::ReceiveClosedDeckData);
  relayView->On("ReceiveEnemyMulligan", this, &Self::ReceiveEnemyMulligan);
  relayView->On("ReceiveRequestMulliganResend", this, &Self::ReceiveRequestMulliganResend);
  relayView->On("ReceiveMulliganAck", this, &Self::ReceiveMulliganAck);
  relayView->On("ReceiveWrongRoom", this, &Self::ReceiveWrongRoom);
  relayView->On("ReceivePlayerAction", this, &Self::ReceivePlayerAction);
  relayView->On("ReceiveResendLostActions", this, &Self::ReceiveResendLostActions);
  relayView->On("ReceiveEnemyForfeit", this, &Self::ReceiveEnemyForfeit);
  relayView->On("ReceiveChatMessage", this, &Self::ReceiveChatMessage);
  relayView->On("ReceiveResetActionCounter", this, &Self::ReceiveResetActionCounter);
}

bool BattleCommsManager::IsOpponent(Sender sender) const {
  // Until an opponent is set nobody counts as one, not even a sender with an empty name. This test
  // also discards our own copy of a message.
  return !manager->opponentPlayerId.empty() && sender.name == manager->opponentPlayerId;
}

bool BattleCommsManager::IsAt(BattleStage stage) const {
  // A cancelled match is at no stage, so messages that arrive late find nothing to act on.
  return manager->battleStage == stage && !manager->matchCancelled;
}

// The handshake.

void BattleCommsManager::SendStartBattle(const std::string& opponentName) {
  relayView->CallAll("ReceiveStartGame", opponentName);
}

void BattleCommsManager::ReceiveStartGame(const std::string& opponentDesired, Sender sender) {
  // A direct duel takes only the agreed opponent, while in other matches anyone who names this
  // player will do. Our own copy names the opponent, so it fails the next test.
  const bool isWelcome = manager->matchType != MatchType::DirectDuel || IsOpponent(sender);
  if (isWelcome && IsOwnName(opponentDesired) && IsAt(SearchingOpponent))
    manager->online->RemoteStartBattle(sender.name, false);
}

void BattleCommsManager::AckStartBattle(const std::string& opponentName) {
  relayView->CallAll("ReceiveAckStartGame", opponentName);
}

void BattleCommsManager::ReceiveAckStartGame(const std::string& opponentDesired, Sender sender) {
  if (!IsOpponent(sender) || !IsOwnName(opponentDesired) || !IsAt(LoadingOpponent)) return;
  // Only the first player in the room answers the acknowledgement, because the random list comes
  // from that device.
  if (!manager->firstPlayerInPvProom || handshake != Handshake::AwaitingRandomList) return;
  // Moved on before anything is sent, so a second acknowledgement cannot send the list and the
  // deck again.
  handshake = Handshake::AwaitingDeck;
  // The list has to go before the deck: the other device refuses a deck while it still awaits the
  // list.
  SendRandomNumbers();
  manager->online->SendPlayerData();
}

void BattleCommsManager::SendRandomNumbers() {
  const SharedRandom& random = manager->sharedRandom;
  relayView->CallAll("ReceiveRandomNumbers", random.randomNumbersIndex, random.randomNumbers);
}

void BattleCommsManager::ReceiveRandomNumbers(int arrayIndex, const std::vector<int>& randomNumbers,
                                              Sender sender) {
  if (!IsOpponent(sender) || !IsAt(LoadingOpponent)) return;
  if (manager->firstPlayerInPvProom || handshake != Handshake::AwaitingRandomList) return;
  // Both devices must play from the same list, so one that cannot be adopted ends the match
  // instead of letting the two battles drift apart.
  if (!manager->sharedRandom.Adopt(randomNumbers, arrayIndex))
    return manager->online->CancelMatchResult("The opponent's random list is unusable", true);
  handshake = Handshake::AwaitingDeck;
  manager->online->SendPlayerData();
}

void BattleCommsManager::SendPlayerData(const std::string& warlordId, int chosenHeroPower,
                                        int chosenHeroTrait, int chosenDefenseBonus, int expPoints,
                                        const std::string& playerName,
                                        const CardIds& shuffledDeckIDs, int enemyRating) {
  // Arguments travel by position alone. Two integers swapped here would still fit the handler's
  // types and land in the wrong parameters.
  relayView->CallAll("ReceiveDeckData", warlordId, chosenHeroPower, chosenHeroTrait,
                     chosenDefenseBonus, expPoints, playerName, shuffledDeckIDs, enemyRating);
}

void BattleCommsManager::ReceiveDeckData(const std::string& warlordId, int chosenHeroPower,
                                         int chosenHeroTrait, int chosenDefenseBonus, int expPoints,
                                         const std::string& playerName,
                                         const CardIds& shuffledDeckIDs, int enemyRating,
                                         Sender sender) {
  if (!TakeDeckOf(sender)) return;
  manager->online->ProcessEnemyDeck(warlordId, chosenHeroPower, chosenHeroTrait, chosenDefenseBonus,
                                    expPoints, playerName, shuffledDeckIDs, enemyRating);
}

void BattleCommsManager::SendPlayerClosedDeckData(const std::string& closedDeckId,
                                                  const std::string& playerName,
                                                  const CardIds& shuffledDeckIDs) {
  relayView->CallAll("ReceiveClosedDeckData", closedDeckId, playerName, shuffledDeckIDs);
}

void BattleCommsManager::ReceiveClosedDeckData(const std::string& closedDeckId,
                                               const std::string& playerName,
                                               const CardIds& shuffledDeckIDs, Sender sender) {
  if (TakeDeckOf(sender))
    manager->online->ProcessEnemyClosedDeck(closedDeckId, playerName, shuffledDeckIDs);
}

// Both kinds of deck message pass through here, so only the first of either is taken. A true
// result also uses up the step, so ask once per message. Done is what lets the mulligan messages
// in.
bool BattleCommsManager::TakeDeckOf(Sender sender) {
  if (!IsOpponent(sender) || !IsAt(LoadingOpponent) || handshake != Handshake::AwaitingDeck)
    return false;
  handshake = Handshake::Done;
  return true;
}

void BattleCommsManager::SendWrongRoomMessage() { relayView->CallAll("ReceiveWrongRoom"); }

// The room of a direct duel was agreed on, and no stranger can tell a player to leave it.
void BattleCommsManager::ReceiveWrongRoom(Sender sender) {
  // The sender must ignore its own copy, or it would leave its room along with the stranger. A
  // player who is past the search stays too.
  if (!IsOwnName(sender.name) && IsAt(SearchingOpponent) &&
      manager->matchType != MatchType::DirectDuel)
    manager->online->RestartSearchingRoom();
}

// The mulligan. The other device can be a whole stage ahead of this one, or behind it.

void BattleCommsManager::SendMulliganCards(const std::vector<bool>& mulliganCardsToDiscard) {
  relayView->CallAll("ReceiveEnemyMulligan", mulliganCardsToDiscard);
}

// The first is always acknowledged; one that comes again, as often as a request for ours is
// answered.
void BattleCommsManager::ReceiveEnemyMulligan(const std::vector<bool>& cardsToReplace,
                                              Sender sender) {
  if (!IsOpponent(sender) || handshake != Handshake::Done || manager->IsOver()) return;
  // The order of the tests matters: a mulligan that is still waited for passes without touching
  // the repeat timer, so it can be neither refused as too early nor delay a later repeat.
  if (manager->online->IsWaitingForEnemyMulligan() || MayRepeatMulligan())
    manager->online->ReceiveEnemyMulligan(cardsToReplace);
}

void BattleCommsManager::RequestMulliganResend(int attemptsCount) {
  relayView->CallAll("ReceiveRequestMulliganResend", attemptsCount);
}

void BattleCommsManager::ReceiveRequestMulliganResend(int attemptCounter, Sender sender) {
  // MayRepeatMulligan is asked last because a yes uses up the interval, which a message from
  // anyone else must not do.
  if (!IsOpponent(sender) || !MayRepeatMulligan()) return;
  Log::Warning("The opponent asks for our mulligan again (attempt {})", attemptCounter);
  manager->online->ResendMulligan();
}

// The opponent's first move comes only once it has both.
bool BattleCommsManager::MayRepeatMulligan() {
  if (handshake != Handshake::Done || manager->IsOver() || lastActionCounterReceived > 0)
    return false;
  const double now = Clock::RealSeconds();
  // After a yes at 10.0 s the next is due at 12.0: a call at 11.9 is refused, one at 12.0 passes.
  // A refusal does not push the time back.
  if (now < nextMulliganRepeatAt) {
    // The exchange lets the warning through only at the first refusal, so a flood of requests
    // cannot flood the log.
    if (!std::exchange(hasIgnoredMulliganRequest, true))
      Log::Warning(
          "The opponent's mulligan messages come more often than a game sends them; "
          "some go unanswered");
    return false;
  }
  nextMulliganRepeatAt = now + kMulliganRepeatInterval;
  return true;
}

void BattleCommsManager::ConfirmMulliganReceived() { relayView->CallAll("ReceiveMulliganAck"); }

void BattleCommsManager::ReceiveMulliganAck(Sender sender) {
  // An acknowledgement can come more than once, and after the mulligan stage it has nothing left
  // to confirm.
  if (IsOpponent(sender) && IsAt(Mulligan)) manager->online->ReceiveMulliganAck();
}

// Moves.

void BattleCommsManager::RemoteSendPlayerAction(const PlayerAction& actionToSend, bool addToLog) {
  // Logged before sending, because the call is dropped outside a room and the log is then the only
  // way the move can still reach the opponent. A resent move must not be logged again, or move n
  // would no longer be at n - 1.
  if (addToLog) playerActionsLog.push_back(actionToSend);
  relayView->CallAll("ReceivePlayerAction", EnumName(actionToSend.actionType),
                     actionToSend.actingCardID, actionToSend.targetCardID,
                     actionToSend.targettingOwnUnits, actionToSend.cardPlayedPos,
                     actionToSend.priority, actionToSend.actionCounter, actionToSend.actionTurn);
}

// The sender has no say in the priority: a move never overtakes the rules.
void BattleCommsManager::ReceivePlayerAction(const std::string& actionType, int actingCardID,
                                             int targetCardID, bool targettingOwnUnits,
                                             Vec2 cardPlayedPos, int /*priority*/,
                                             int actionCounter, int turnCounter, Sender sender) {
  // TakeMoveNumber comes last because it counts the move as received. A move refused before the
  // battle has begun stays uncounted, so a resend can still bring it.
  if (!IsOpponent(sender) || manager->IsBattleNotBegun() || !TakeMoveNumber(actionCounter)) return;
  // Sent before the test for the end of the battle, so the opponent learns that its last move has
  // arrived.
  ResendLostActions();  // The receipt.
  if (manager->IsOver()) return;

  const auto type = EnumFromName<BattleActionType>(actionType);
  // The number is already counted here, so later moves are still taken in order.
  if (!type) return Log::Error("The opponent's move {} is of no known kind", actionCounter);
  manager->online->ReceivePlayerAction({.actionType = *type,
                                        .actingCardID = actingCardID,
                                        .targetCardID = targetCardID,
                                        .targettingOwnUnits = targettingOwnUnits,
                                        .cardPlayedPos = cardPlayedPos,
                                        .actionCounter = actionCounter,
                                        .actionTurn = turnCounter});
}

// A move that comes too early is dropped as well: the resend brings it again, in its place.
bool BattleCommsManager::TakeMoveNumber(int actionCounter) {
  // With 4 as the last move received, 3 and 4 are repeats and 5 is taken. A 7 shows a gap: the
  // request names 4, and the opponent replays 5, 6 and 7.
  if (actionCounter <= lastActionCounterReceived) return false;
  if (actionCounter == lastActionCounterReceived + 1) {
    lastActionCounterReceived = actionCounter;
    return true;
  }
  // One gap brings one request: if 7 and 8 both come after 4, only 7 asks. ResetActionCounter
  // clears the mark, so the same gap can be asked about again.
  if (gapReportedAfter != lastActionCounterReceived) {
    Log::Warning("Move {} has come after move {}", actionCounter, lastActionCounterReceived);
    gapReportedAfter = lastActionCounterReceived;
    ResendLostActions();
  }
  return false;
}

// A run of moves, honest or not, would otherwise bring a receipt for each.
void BattleCommsManager::ResendLostActions() {
  if (!IsRunning("SendReceipt")) Start("SendReceipt", SendReceipt());
}

Routine BattleCommsManager::SendReceipt() {
  // With a receipt sent at 10.00 s, one asked for at 10.10 waits 0.15 s.
  if (const double wait = nextReceiptAt - Clock::RealSeconds(); wait > 0)
    co_await RealSeconds(static_cast<float>(wait));
  nextReceiptAt = Clock::RealSeconds() + kReceiptInterval;
  relayView->CallAll("ReceiveResendLostActions", lastActionCounterReceived);
}

// One resend at a time, at its own pace, or a run of requests could push us over the relay's
// limit. A request only says where it goes on from.
void BattleCommsManager::ReceiveResendLostActions(int lastActionReceived, Sender sender) {
  // Zero is valid and means that nothing has arrived. A number beyond the log would confirm moves
  // never made and make AreAllMovesKnown true too early.
  if (!IsOpponent(sender) || lastActionReceived < 0 || lastActionReceived > Count(playerActionsLog))
    return;
  // The number serves twice: 3 confirms moves 1 to 3 and is also the index of move 4 in the log.
  // If an older request moves it back, the opponent drops the repeats by their numbers.
  lastActionConfirmed = nextResend = lastActionReceived;
  if (!IsRunning("SyncLastPlayerActions")) Start("SyncLastPlayerActions", SyncLastPlayerActions());
}

Routine BattleCommsManager::SyncLastPlayerActions() {
  // Both sides are read anew after each wait, as the log may have grown and a request may have
  // moved nextResend. A receipt for the newest move leaves nothing to send, and the routine ends
  // at once.
  while (nextResend < Count(playerActionsLog)) {
    // False keeps the move out of the log, which would otherwise grow with each step so that the
    // loop never ended.
    RemoteSendPlayerAction(playerActionsLog[nextResend++], false);
    co_await Seconds(kResendInterval);
  }
}

void BattleCommsManager::ReceiveResetActionCounter(Sender sender) {
  if (IsOpponent(sender)) ResetActionCounter();
}

// Forfeit and chat.

void BattleCommsManager::SendForfeit() { relayView->CallAll("ReceiveEnemyForfeit"); }

void BattleCommsManager::ReceiveEnemyForfeit(Sender sender) {
  // No stage is asked for, so a forfeit is passed on whenever the opponent sends it.
  if (IsOpponent(sender)) manager->reconnection->ReceiveEnemyForfeit();
}

void BattleCommsManager::SendChatMessage(int messageIndex) {
  relayView->CallAll("ReceiveChatMessage", messageIndex);
}

// Each device speaks the introductions and the forfeit by itself.
void BattleCommsManager::ReceiveChatMessage(int messageIndex, Sender sender) {
  // The index comes from the other device, so it is checked against the buttons before it is used.
  if (IsOpponent(sender) && HasIndex(manager->hud->chatPopup->chatButtons, messageIndex))
    manager->chat->DisplayChatMessage(messageIndex, false, false);
}

}  // namespace sb
