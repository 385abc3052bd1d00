// What two devices exchange before the first turn: who plays, the decks and the mulligans.
#include "base/json.h"
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/online/online_battle.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "online/battle_comms_manager.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"
#include "protocol/records/account_calls.h"

namespace sb {
namespace {

// Longer than the check of a deck may take at the back end.
constexpr float kHandshakeSeconds = 30;

// The opponent shows the name of its account, which is no longer than any account's.
bool IsAccountName(const std::string& name) { return name.size() <= kMaxAccountNameBytes; }

}  // namespace

void OnlineBattle::RemoteStartBattle(const std::string& opponentName, bool firstPlayerInRoom) {
  if (manager->IsOver()) return;
  Log::Info("The opponent is {}", opponentName);
  manager->battleNetworkManager->FoundOpponent();
  manager->opponentPlayerId = opponentName;
  manager->battleStage = BattleStage::LoadingOpponent;
  manager->firstPlayerInPvProom = firstPlayerInRoom;
  // The timer runs on even when the deck arrives, which is why GiveUpHandshake looks for the enemy
  // hero before it cancels.
  After(kHandshakeSeconds, [this] { GiveUpHandshake(); });

  // The two devices take different parts: the first in the room sends the start, the other
  // acknowledges it.
  if (firstPlayerInRoom) {
    manager->commsManager->SendStartBattle(opponentName);
  } else {
    manager->commsManager->AckStartBattle(opponentName);
  }
}

// A player who walks in just as the computer takes over on their device never answers.
void OnlineBattle::GiveUpHandshake() {
  if (!manager->GetHero(false)) CancelMatchResult("The opponent's deck has not arrived", true);
}

void OnlineBattle::RestartSearchingRoom() {
  Log::Warning("This room is taken; searching again");
  manager->battleNetworkManager->SearchAgainElsewhere();
}

void OnlineBattle::SendPlayerData() {
  std::vector<std::string> deckIDs;
  // The ids go out in shuffled order, not sorted or counted, so that the other device can lay out
  // the same deck.
  for (const CardScript* card : manager->playerShuffledDeck)
    deckIDs.push_back(card->rawCardData->uniqueId);

  const DeckAndWarlordData& own = manager->playerRawBattleData;
  BattleCommsManager& comms = *manager->commsManager;
  if (manager->matchType == MatchType::ClosedDeck) {
    return comms.SendPlayerClosedDeckData(manager->playerData->GetPlayerClosedDeck()->deckName,
                                          own.deckName, deckIDs);
  }
  comms.SendPlayerData(own.deckWarlord->uniqueId, static_cast<int>(own.chosenHeroPower),
                       static_cast<int>(own.chosenHeroTrait),
                       static_cast<int>(own.chosenDefenseBonus), own.warlordLevel, own.deckName,
                       deckIDs, own.eloRating);
}

void OnlineBattle::ProcessEnemyDeck(const std::string& enemyCardID, int chosenHeroPower,
                                    int chosenHeroTrait, int chosenDefenseBonus, int warlordLevel,
                                    const std::string& enemyName,
                                    const std::vector<std::string>& enemyDeckIDs, int enemyRating) {
  // A closed deck has to come through ProcessEnemyClosedDeck, which compares it with the prebuilt
  // one.
  if (manager->matchType == MatchType::ClosedDeck || !IsAccountName(enemyName))
    return ErrorValidatingEnemyDeck();

  AnnouncedDeck deck;
  // The check wants copies per card, so the ids a, b, a become a: 2 and b: 1. That loses the
  // order, so LoadEnemyDeck gets the list itself.
  for (const std::string& id : enemyDeckIDs) ++deck.Cards[id];
  // The answer comes later, when the caller's strings and list may be gone, so the lambda holds
  // copies of them.
  const auto onChecked = [=, this](bool valid, const BackendError&) {
    // The match may have ended while the check ran, for instance through GiveUpHandshake.
    if (manager->IsOver()) return;
    if (!valid) return ErrorValidatingEnemyDeck();
    manager->setup->LoadEnemyDeck(enemyCardID, chosenHeroPower, chosenHeroTrait, chosenDefenseBonus,
                                  warlordLevel, enemyName, enemyDeckIDs, enemyRating);
  };
  // The deck is checked against opponentPlayerId, not enemyName, so RemoteStartBattle must have
  // set it before.
  manager->playerData->ValidatePlayerDeck(manager->opponentPlayerId, ToJson(deck),
                                          Guarded(this, onChecked));
}

void OnlineBattle::ProcessEnemyClosedDeck(const std::string& enemyDeckID,
                                          const std::string& enemyName,
                                          const std::vector<std::string>& enemyDeckIDs) {
  const PrebuiltDeck* deck = manager->playerData->GetClosedDeckById(enemyDeckID);
  const auto cards = manager->setup->GetCardListFromIds(enemyDeckIDs);
  // The same cards in the same numbers pass in any order: a, b, a fits a library of a, a, b, but
  // a, b, b does not. The test for a null deck has to stand before the one that reads its library.
  if (manager->matchType != MatchType::ClosedDeck || !deck || !IsAccountName(enemyName) ||
      !std::ranges::is_permutation(cards, deck->cardLibrary))
    return ErrorValidatingEnemyDeck();

  DeckAndWarlordData enemy(*deck);
  enemy.deckName = enemyName;
  // The library takes the order that was sent, since the prebuilt deck's own order is not the
  // opponent's shuffle.
  enemy.cardLibrary = cards;
  manager->setup->FinishReceiveDeckData(std::move(enemy));
}

void OnlineBattle::SendMulliganCards() {
  // The choice is kept before it is sent, so that ResendMulligan can repeat it without asking the
  // hand again.
  ownMulligan = manager->playerHand->GetMulliganCardsToDiscard();
  manager->commsManager->SendMulliganCards(*ownMulligan);
}

void OnlineBattle::ResendMulligan() {
  if (ownMulligan) manager->commsManager->SendMulliganCards(*ownMulligan);
  // The confirmation may have been lost as well as the choice, so it is repeated once the
  // opponent's choice is here.
  if (enemyMulligan) manager->commsManager->ConfirmMulliganReceived();
}

void OnlineBattle::ReceiveEnemyMulligan(const std::vector<bool>& cardsToReplace) {
  // A repeated choice is confirmed again, as the sender may have missed the first receipt, but
  // only the first one received is kept.
  manager->commsManager->ConfirmMulliganReceived();
  if (!enemyMulligan) enemyMulligan = cardsToReplace;
}

void OnlineBattle::ReceiveMulliganAck() {
  // A receipt that comes before our own choice was sent cannot be for it, and must not let
  // IsMulliganExchanged turn true.
  if (ownMulligan) waitingForMulliganAck = false;
}

void OnlineBattle::MarkEnemyMulligan() {
  // Call this only once IsWaitingForEnemyMulligan is false, since the optional is read unchecked.
  // The list needs one entry for each card offered: four flags for three cards cancel the match.
  if (enemyMulligan->size() != manager->enemyHand->currentMulligan.size())
    return CancelMatchResult("The opponent's mulligan does not fit the offer", false);
  manager->enemyHand->SetMulliganCardsToDiscard(*enemyMulligan);
}

}  // namespace sb
