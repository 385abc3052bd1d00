// Whatever a peer says, the match is called off cleanly or goes on as if nothing had been said.
#include <climits>

#include "board/player_hand.h"
#include "online/scripted_match.h"
#include "support/duel/rule_state.h"

namespace sb {
namespace {

// Ignored means the battle scene goes on with no cancellation, Cancelled means the battle is still
// on screen but called off with a popup to confirm, and Left means the game is already back in the
// menu.
enum class Outcome { Ignored, Cancelled, Left };
using enum Outcome;

// The name becomes the last part of a test's name, so within one table it has to be unique and
// made of letters, digits and underscores. The commit function runs once the suite's test has
// brought the match to its starting point.
struct Forgery {
  const char* name;
  Outcome outcome;
  std::function<void(ScriptedMatch&)> commit;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from what it prints.
void PrintTo(const Forgery& forgery, std::ostream* out) { *out << forgery.name; }

// The scene is checked first and with ASSERT, because the lines below read the battle and hold
// only while its scene is on. For Left the function returns before touching it.
void ExpectOutcome(ScriptedMatch& match, Outcome outcome) {
  ASSERT_EQ(Stage::SceneName(), outcome == Left ? "GameMenu" : "Battle");
  if (outcome == Left) return;
  EXPECT_FALSE(match.battle->battleFinishedFlag);
  ASSERT_EQ(match.battle->matchCancelled, outcome == Cancelled);
  if (outcome == Ignored) return;

  // A cancelled match must still have a way out: its popup leads to the menu, and by then the
  // relay room has been left as well.
  match.Tap(Label(Translate("Popup/Ok")));
  match.WaitForScene("GameMenu");
  EXPECT_FALSE(Connection::Relay().InRoom());
}

// The moves are captured by value, since the tables are built at static initialisation and the
// lambda runs long after this function's parameters are gone.
Forgery Moves(const char* name, Outcome outcome, std::vector<ScriptedMatch::Move> moves) {
  return {name, outcome, [moves](ScriptedMatch& match) {
            for (const auto& move : moves) match.Send(move);
          }};
}

Forgery Says(const char* name, const char* message, auto... arguments) {
  return {name, Ignored, [=](ScriptedMatch& match) { match.Say(message, arguments...); }};
}

// The peer's board: 1 is ready, 2 was just summoned, 3 has acted. Ours: 1 blocks, 2 is hidden.
// The peer's hand, from index 0: a card too dear, and a spell for enemy minions.
const Forgery kInBattle[] = {
    Moves("AttackWithNobody", Cancelled, {{"attack", -1, 1}}),
    Moves("AttackWithLowestIndex", Cancelled, {{"attack", INT_MIN, 1}}),
    Moves("AttackOnNobody", Cancelled, {{"attack", 1, INT_MAX}}),
    Moves("AttackWithoutTarget", Cancelled, {{"attack", 1}}),
    Moves("AttackPastBlocker", Cancelled, {{"attack", 1, 0}}),
    Moves("AttackOnHiddenUnit", Cancelled, {{"attack", 1, 2}}),
    Moves("AttackWithNewUnit", Cancelled, {{"attack", 2, 1}}),
    Moves("AttackWithSpentUnit", Cancelled, {{"attack", 3, 1}}),
    Moves("AbsentAbility", Cancelled, {{"playActiveAbility", 1}}),
    Moves("CardNotHeld", Cancelled, {{"playCardFromHand", 9}}),
    Moves("CardAtNegativeIndex", Cancelled, {{"playCardFromHand", -1}}),
    Moves("CardTooDear", Cancelled, {{"playCardFromHand", 0}}),
    Moves("SpellWithoutTarget", Cancelled, {{"playCardFromHand", 1}}),
    Moves("SpellOnWrongSide", Cancelled, {{"playCardFromHand", 1, 1, true}}),
    Moves("RuleAsMove", Cancelled, {{.type = "drawCard", .priority = 2}}),
    Moves("MoveInsideMove", Cancelled, {{"remotePlayerAction"}}),
    Moves("MoveOfPastTurn", Cancelled, {{.type = "attack", .acting = 1, .target = 1, .turn = 0}}),
    Moves("MoveOfDistantTurn", Cancelled, {{.type = "endTurn", .turn = INT_MAX}}),
    Moves("MoveOfUnknownKind", Ignored, {{"winTheGame"}}),
    Moves("MoveAfterGap", Ignored, {{.type = "endTurn", .number = INT_MAX}}),
    Moves("MoveNumberZero", Ignored, {{.type = "endTurn", .number = 0}}),
    {"NumberAgainAfterReset", Ignored,
     [](ScriptedMatch& match) {
       // Both moves go out under the default number 1, which the opening of the turn uses up. If
       // the reset made the game count from the start again, the attack would pass as a new move
       // and hurt the blocker.
       match.Send({"startPvPTurn"});
       match.Say("ReceiveResetActionCounter");
       match.Send({"attack", 1, 1});
     }},
    {"MovesWithoutEnd", Cancelled,
     [](ScriptedMatch& match) {
       // Turn 2 is not open yet while the peer's turn 1 lasts, so these moves can only wait. One
       // step after each spreads the 599 moves over as many frames instead of one burst.
       for (int number = 1; number < 600; ++number) {
         match.Send({.type = "endTurn", .number = number, .turn = 2});
         match.Step();
       }
     }},
    {"Stranger", Ignored,
     [](ScriptedMatch& match) {
       // A third client in the same room says things that would count if they came from the
       // opponent. The game must act on none of them and tell the stranger exactly once that the
       // room is wrong.
       ScriptedPeer stranger(match.server, "stranger");
       stranger.Enter("Duel");
       ScriptedMatch::Send(stranger, {"attack", 1, 1});
       stranger.Say("ReceiveEnemyForfeit");
       stranger.Say("ReceiveWrongRoom");
       stranger.Say("ReceiveStartGame", match.OwnId());
       match.Run(0.3);
       // The stranger is not the match's own peer, so its connection is polled here by hand before
       // its messages are counted.
       stranger.connection->Poll();
       EXPECT_EQ(stranger.Heard("ReceiveWrongRoom").size(), 1);
     }},
    {"HandshakeAgain", Ignored,
     [](ScriptedMatch& match) {
       // The one deck message is the answer to the first handshake, during the opening. Repeating
       // the handshake must not draw a second.
       match.ShakeHands();
       match.Say("ReceiveAckStartGame", match.OwnId());
       EXPECT_EQ(match.peer->Heard("ReceiveDeckData").size(), 1);
     }},
    Says("SecondMulligan", "ReceiveEnemyMulligan", std::vector<bool>(3, true)),
    Says("ResendFromBeforeTheStart", "ReceiveResendLostActions", INT_MIN),
    Says("ResendFromBeyondTheEnd", "ReceiveResendLostActions", INT_MAX),
    Says("ChatLineThatIsNone", "ReceiveChatMessage", INT_MIN),
    Says("ArgumentsOfWrongKind", "ReceiveChatMessage", std::string("hello")),
    Says("ArgumentsMissing", "ReceivePlayerAction", std::string("endTurn")),
};

// Needs the peer's turn to be open already. Units are addressed by the order in which they are
// summoned, counting from 1, with 0 for the hero, so changing the order here changes what the
// table's moves mean.
void SetTheBoard(ScriptedMatch& match) {
  const CardSpec soldier(R"({"attack": 2, "maxHealth": 5})");
  match.Summon(kEnemy, soldier)->WakeUp();
  match.Summon(kEnemy, soldier);
  CardScript* spent = match.Summon(kEnemy, soldier);
  spent->WakeUp();
  // This unit is awake like the first, so only the attack it has already made can be the reason
  // for refusing it.
  spent->attacksThisTurn = 1;
  match.Summon(kPlayer, R"({"attack": 1, "maxHealth": 5, "keywords": ["block"]})");
  match.Summon(kPlayer, R"({"attack": 1, "maxHealth": 5, "keywords": ["stealth"]})");

  BattleManager& battle = *match.battle;
  // Whatever the opening dealt has to go, or the two cards below would not lie at indices 0 and 1.
  battle.enemyHand->currentHand.clear();
  for (const CardSpec& card :
       {CardSpec(R"({"manaCost": 10, "attack": 1, "maxHealth": 1})"),
        CardSpec(R"({"cardType": "targetedSpell", "manaCost": 1, "target": "enemy minions",
                     "spell": {"do": "doDamage", "damage": 1, "targets": "target"}})")})
    battle.AddNewCardToHand(card.definition, kEnemy, {0, 0}, {0, 0}, ActionPriority::Instant);
  // The cards arrive through the pump. A description of the board taken before it is idle would
  // differ from the later one without any forgery.
  match.WaitUntil("the cards", [&] { return battle.pump->IsIdle(); });
}

using ForgedInBattle = testing::TestWithParam<Forgery>;

TEST_P(ForgedInBattle, LeavesTheBoardAsItWas) {
  ScriptedMatch match;
  match.ReachPeersTurn();
  SetTheBoard(match);
  const std::string before = DescribeRuleState(*match.battle);

  // Four seconds give a move that was wrongly queued the time to show on the board. The comparison
  // comes before the outcome is checked, since that may tap the game back to the menu, and it
  // holds for cancelled matches too.
  GetParam().commit(match);
  match.Run(4);
  EXPECT_EQ(DifferenceBetween(before, DescribeRuleState(*match.battle)), "");
  ExpectOutcome(match, GetParam().outcome);
}
INSTANTIATE_TEST_SUITE_P(, ForgedInBattle, testing::ValuesIn(kInBattle),
                         testing::PrintToStringParamName());

// So that the refusals above are known to be for their own reasons.
TEST(ForgedMessages, HonestMovesOnThatBoardAreCarriedOutUntilTheTurnHasEnded) {
  ScriptedMatch match;
  match.ReachPeersTurn();
  SetTheBoard(match);
  const CardScript* blocker = match.battle->GetPlayerMinionsInPlay().front();

  // The blocker starts with 5 health, loses 2 to the soldier's attack and 1 to the spell at hand
  // index 1, and so ends with 2.
  match.Send({.type = "attack", .acting = 1, .target = 1, .priority = 2});
  match.Send({.type = "playCardFromHand", .acting = 1, .target = 1, .number = 2});
  match.Send({.type = "endTurn", .number = 3});
  match.WaitUntil("our turn", [&] { return match.battle->allowPlayerActionsFlag; });
  EXPECT_EQ(blocker->currentHealth, 2);

  // Number 4 is the right next number, but turn 2 is ours, so the peer has no move to make in it
  // and the match is called off.
  match.Send({.type = "endTurn", .number = 4, .turn = 2});
  match.Run(1);
  ExpectOutcome(match, Cancelled);
}

Forgery RandomList(const char* name, int index, std::vector<int> numbers) {
  return {name, Cancelled,
          [=](ScriptedMatch& match) { match.Say("ReceiveRandomNumbers", index, numbers); }};
}

// Deck fills this from the match's own valid deck and lets each case spoil one field, so that a
// refusal can only be due to that field.
struct DeckData {
  std::string warlord;
  int power = 0, trait = 0, defense = 0;
  std::vector<std::string> cards;
  std::string name = "Peer";
};

// No account's name is this long: a letter under 5,000 combining marks, slow to lay out.
std::string LongName() {
  std::string name = "P";
  // Each mark takes two bytes in UTF-8, so the name is 10,001 bytes long and yet shows as one
  // letter.
  for (int i = 0; i < 5'000; ++i) name += "\u0301";
  return name;
}

Forgery Deck(const char* name, void (*spoil)(DeckData&)) {
  return {name, Left, [spoil](ScriptedMatch& match) {
            DeckData deck{.warlord = match.deck.deckHero->uniqueId, .cards = IdsOf(match.deck)};
            spoil(deck);
            // The random list goes first so that the deck arrives in its proper place. A deck
            // without the list is a case of its own below.
            match.ShareRandomList();
            match.Say("ReceiveDeckData", deck.warlord, deck.power, deck.trait, deck.defense, 1,
                      deck.name, deck.cards, 0);
          }};
}

const Forgery kInHandshake[] = {
    RandomList("EmptyList", 0, {}),
    RandomList("NegativeNumbers", 0, std::vector<int>(100, -7)),
    RandomList("NegativeIndex", -1, std::vector<int>(100)),
    RandomList("IndexAboutToOverflow", INT_MAX, std::vector<int>(100)),
    Deck("UnknownWarlord", [](DeckData& deck) { deck.warlord = "nobody"; }),
    Deck("MinionAsWarlord", [](DeckData& deck) { deck.warlord = deck.cards[0]; }),
    Deck("NegativePower", [](DeckData& deck) { deck.power = -1; }),
    Deck("FourthTrait", [](DeckData& deck) { deck.trait = 3; }),
    Deck("HugeDefense", [](DeckData& deck) { deck.defense = INT_MAX; }),
    Deck("UnknownCard", [](DeckData& deck) { deck.cards[0] = "nothing"; }),
    Deck("ThirtyOfOneCard",
         [](DeckData& deck) { deck.cards.assign(30, std::string(deck.cards[0])); }),
    Deck("NoCards", [](DeckData& deck) { deck.cards.clear(); }),
    Deck("NameLongerThanAnAccountsName", [](DeckData& deck) { deck.name = LongName(); }),
    {"ClosedDeckInOpenMatch", Left,
     [](ScriptedMatch& match) {
       // The deck is a real one with its own cards, so only the kind of match can be wrong.
       const PrebuiltDeck& deck = *match.Profile().allClosedDecks.availableDecks.at(0);
       match.ShareRandomList();
       match.Say("ReceiveClosedDeckData", deck.deckName, std::string("Peer"), IdsOf(deck));
     }},
    {"ClosedDeckWithOtherCards", Left,
     [](ScriptedMatch& match) {
       const std::string name = match.Profile().allClosedDecks.availableDecks.at(0)->deckName;
       match.ShareRandomList();
       // The room was entered for an ordinary duel, so the type is switched by hand. Otherwise the
       // message would be refused for the reason tested above, not for its cards.
       match.battle->matchType = MatchType::ClosedDeck;
       match.Say("ReceiveClosedDeckData", name, std::string("Peer"), IdsOf(match.deck));
     }},
    {"ClosedDeckUnderANameLongerThanAnAccountsName", Left,
     [](ScriptedMatch& match) {
       const PrebuiltDeck& deck = *match.Profile().allClosedDecks.availableDecks.at(0);
       match.ShareRandomList();
       match.battle->matchType = MatchType::ClosedDeck;
       match.Say("ReceiveClosedDeckData", deck.deckName, LongName(), IdsOf(deck));
     }},
    {"DeckBeforeListAndThenSilence", Cancelled,
     [](ScriptedMatch& match) {
       // The peer sends a deck but never the list, and the game must give up waiting within these
       // 30 seconds.
       match.SendDeck();
       match.Run(30);
     }},
    {"SecondList", Ignored,
     [](ScriptedMatch& match) {
       match.ShareRandomList();
       match.Say("ReceiveRandomNumbers", 0, std::vector<int>(100, 2));
       // The shared list starts with 1 and the second one holds only 2s, so a 1 here shows that
       // nothing was overwritten.
       EXPECT_EQ(match.battle->sharedRandom.randomNumbers[0], 1);
       EXPECT_EQ(match.peer->Heard("ReceiveDeckData").size(), 1);
     }},
    {"MulliganOfWrongLength", Cancelled,
     [](ScriptedMatch& match) {
       // Our own choice is made and acknowledged first, so the peer's choice of 40 flags is all
       // that the start still depends on.
       match.ShakeHands();
       match.ConfirmOwnMulligan();
       match.Say("ReceiveMulliganAck");
       match.Say("ReceiveEnemyMulligan", std::vector<bool>(40, true));
     }},
};

using ForgedInHandshake = testing::TestWithParam<Forgery>;

TEST_P(ForgedInHandshake, StartsNoBattle) {
  ScriptedMatch match;
  match.EnterDuelRoom();
  match.Greet();
  GetParam().commit(match);
  match.Run(2);
  ExpectOutcome(match, GetParam().outcome);
}
INSTANTIATE_TEST_SUITE_P(, ForgedInHandshake, testing::ValuesIn(kInHandshake),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sb
