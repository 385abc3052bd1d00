// Another player for the pilot's game to meet: a connection to the same back end and relay. In the
// main menu it says what the script makes it say; in a duel it answers the game as a second device
// would, keeping its opening cards and ending each of its turns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/decks/prebuilt_deck.h"
#include "net/relay_view.h"
#include "support/test_client.h"

namespace sb {

class TestServer;

class PilotPeer : public TestClient {
 public:
  // A registered player of that display name, with a deck of cards that the account owns.
  PilotPeer(const TestServer& server, const std::string& name);

  const std::string name;
  // Of the duel that a challenge agreed on, whichever side named it.
  std::string duelRoom;

  // With a new connection, in the room it was in. The game reaches the oldest connection as its
  // own, so those of the others are made again after each start of the game.
  void Rejoin(const TestServer& server);

  // In the player's own room, where friends can find them, or in another's.
  void GoHome() { Enter(Id()); }
  void Enter(const std::string& room);
  // Where a ranked search of a player of that rating finds it. It greets whoever comes.
  void AwaitRankedOpponent(int rating);
  void Leave();
  // Offline, or back in the lobby.
  void Disconnect();
  void Reconnect();

  // To everyone else in the room, as the screen of that name.
  void Say(bool inBattle, const std::string& message);
  void Say(bool inBattle, const std::string& message, const auto& argument) {
    (inBattle ? battle : menu)->CallAll(message, argument);
  }

  // Takes its time over the opening cards, until told to choose.
  void Ponder() { ponders = true; }
  void ChooseOpeningCards() { ponders = false; }

  // Hears what has arrived, and ends its turn when one has begun.
  void Listen();

 private:
  void SignInAndListen();
  // Heard and let be, by the number of arguments.
  void Ignore0() {}
  void Ignore1(const Json&) {}
  void Ignore8(const Json&, const Json&, const Json&, const Json&, const Json&, const Json&,
               const Json&, const Json&) {}

  // Main menu.
  void ChallengeAccepted(const RelayPlayer& sender);
  void AckChallenge(const std::string& room);

  // Battle.
  void ReceiveStartGame(const std::string& opponentDesired, const RelayPlayer& sender);
  void ReceiveRandomNumbers(int arrayIndex, const std::vector<int>& randomNumbers);
  void ReceiveEnemyMulligan(const std::vector<bool>& cardsToReplace);
  void ReceiveRequestMulliganResend(int attempt);
  void GreetWhenSomeoneComes();
  void SendDeck();
  void SendMulligan();
  void MulliganWhenDealt();
  void EndTurnWhenDue();

  PrebuiltDeck deck;
  // The cards on offer, which this side's own device would know.
  int mulliganSize = 0;
  int offerSeen = 0;
  int framesOfferStill = 0;
  int movesSent = 0;
  int lastTurnEnded = -1;
  int framesIntoTurn = 0;
  std::string room;
  bool isAway = false;
  bool greetsWhoComes = false;
  bool ponders = false;
  std::optional<RelayView> menu, battle;
};

}  // namespace sb
