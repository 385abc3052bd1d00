/*
 * Calls the server functions for warlords, decks and ranked matches as a client would, and checks
 * what they grant, refuse and pay. The WithWarlord fixture makes its grants in its member
 * initialisers, so a test body starts with a starter warlord's basic cards and character already
 * owned. Deck tests go through IsValid, which shows a deck in a room and lets a second client
 * judge it. Match tests announce a match, move the test's clock and report a result, since the
 * time passed decides whether a win is taken. A last test, outside the fixture, compares version
 * texts.
 */
#include <gmock/gmock.h>

#include "cards/content/game_content.h"
#include "protocol/dotted_version.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/account_data.h"
#include "protocol/relay_messages.h"
#include "server/content/server_content.h"
#include "server/functions/matches.h"
#include "server/functions/progress_rules.h"
#include "server/functions/warlords.h"
#include "server/relay/room_directory.h"
#include "support/function_test.h"

namespace sb {
namespace {

// Walks the prebuilt list in its order and returns the first deck whose warlord has the wanted
// starterHero flag. A deck whose warlord is unknown is passed over, but an id in the list must
// name a deck, because FindDeck's result is followed at once.
const DeckFacts& StarterDeck(bool ofStarterWarlord) {
  const ServerContent& content = ServerContent::Shipped();
  for (const std::string& id : content.deckLists.at("prebuilt")) {
    const CardFacts* warlord = content.FindCard(content.FindDeck(id)->deckHero);
    if (warlord && warlord->starterHero == ofStarterWarlord) return *content.FindDeck(id);
  }
  throw std::logic_error("no such starter deck");
}

class WithWarlord : public FunctionTest {
 protected:
  // Neither announces a match nor moves the clock, so a second call repeats the same report. The
  // 9999 xp is the client's own claim, which the server must not pay out.
  OnlineRankedMatchResult Report(float result) {
    return Result<OnlineRankedMatchResult>(
        "onRankedMatchOver",
        RankedMatchArgs{.hasWon = result, .xp = 9999, .characterId = character});
  }
  OnlineRankedMatchResult Play(float result) {
    EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
    // A win or a draw against the computer is refused before this much time has passed since the
    // announcement.
    clock.Advance(ShortestBattle());
    return Report(result);
  }
  // As the opponent checks it, whom the player has shown it in a room of the relay.
  bool IsValid(const CardCounts& cards, int level = 1, int trait = 0) {
    TestClient opponent = AnotherClient("opponent");
    std::vector<std::string> ids;
    // Turns counts into a flat list, as the shown deck carries it: two of a and one of b become a,
    // a, b.
    for (const auto& [id, copies] : cards) ids.insert(ids.end(), copies, id);
    Room room;
    room.players = {{client.Id(), 1}, {opponent.Id(), 2}};
    room.serial = ++roomsMade;  // Another deck in the same room would be taken for neither.
    // The arguments go by position: trait is the third, level the fifth and the card list the
    // seventh.
    const relay::Call shown{
        .method = kDeckDataMessage,
        .arguments = Json::array({deck.deckHero, 0, trait, 0, level, "Ann", ids, 100})};
    // The showing is noted directly, without a relay connection, and must come before the
    // opponent's call. Both are built from the same cards, so a refusal comes from the deck itself
    // and not from a difference between the two.
    server.Settings().shownDecks->NoteCall(room, client.Id(), "", shown);
    return FromJson<bool>(
        opponent
            .Call("validateDeck",
                  ValidateDeckArgs{client.Id(), JsonText(ToJson(AnnouncedDeck{cards}))})
            .functionResult);
  }

  // The next members are initialised in this order: the deck is needed by both grants, and the
  // basic cards are granted before the warlord.
  const DeckFacts& deck = StarterDeck(true);
  const CardCounts basics =
      Result<CardCounts>("grantBasicHeroCards", BasicHeroCardsArgs{deck.deckName});
  const std::string character =
      Result<std::string>("grantNewWarlord", NewWarlordArgs{.WarlordId = deck.deckHero});
  const ProgressRules& rules = AuthoredProgressRules();
  std::int64_t roomsMade = 0;

  // Fills thirty places from the granted cards in map order and cuts the last card to what still
  // fits: with one place left, a card of two copies gives one. Cards after that are skipped, so
  // none is entered with zero copies.
  CardCounts ThirtyBasics() const {
    CardCounts cards;
    int room = 30;
    for (const auto& [id, copies] : basics) {
      if (room > 0) room -= cards[id] = std::min(copies, room);
    }
    return cards;
  }

  // One that the player owns, of that army.
  std::string OwnedCardOf(CardArmy army) {
    // Finds the same card again for the same army, and adds it to the player's items on each call,
    // so that a deck with it does not fail for want of ownership.
    for (const CardFacts& card : ServerContent::Shipped().cards) {
      if (card.IsCollectible() && card.cardArmy == army) {
        player.Items().Add(kCardItemClass, card.uniqueId);
        return card.uniqueId;
      }
    }
    throw std::logic_error("no card of that army");
  }
};

TEST_F(WithWarlord, AFurtherWarlordMustBeEarnedAndNothingIsGrantedTwice) {
  EXPECT_TRUE(Result<CardCounts>("grantBasicHeroCards", BasicHeroCardsArgs{deck.deckName}).empty());
  EXPECT_EQ(Result<std::string>("grantNewWarlord", NewWarlordArgs{.WarlordId = deck.deckHero}),
            character);

  const DeckFacts& further = StarterDeck(false);
  // Although this asks for the user data to be updated, currentHero must still name the first
  // warlord after the grant.
  const NewWarlordArgs asIfFirst{.WarlordId = further.deckHero, .UpdateUserData = true};
  EXPECT_TRUE(Refuses("grantBasicHeroCards", BasicHeroCardsArgs{further.deckName}));
  EXPECT_TRUE(Refuses("grantNewWarlord", asIfFirst));
  EarnWarlord(player, further.deckHero);
  EXPECT_FALSE(Refuses("grantNewWarlord", asIfFirst));
  EXPECT_EQ(player.UserData().Text("currentHero"), deck.deckHero);
}

TEST_F(WithWarlord, NobodyTouchesAnotherPlayersCharacter) {
  TestClient stranger = AnotherClient("stranger");
  const OnlineDeckData record{.Id = "d"};
  EXPECT_TRUE(
      stranger.Call("updateDecks", UpdateDeckArgs{character, JsonText(ToJson(record)), "d"}).error);
  EXPECT_TRUE(stranger.Call("deleteDeck", DeleteDeckArgs{character, "d"}).error);
  EXPECT_TRUE(stranger.Call("updateHeroSkills", HeroSkillsArgs{character}).error);
  // Deleting an unknown deck is no error for the owner, so the stranger's refusal above is about
  // whose character it is, not about the missing deck.
  EXPECT_FALSE(Refuses("deleteDeck", DeleteDeckArgs{character, "never uploaded"}));
  EXPECT_TRUE(Refuses("updateHeroSkills", HeroSkillsArgs{.CharacterId = character, .PowerId = 3}));
}

TEST_F(WithWarlord, ADeckIsValidOnlyWhenWholeLegalAndOwned) {
  const CardCounts cards = ThirtyBasics();
  EXPECT_TRUE(IsValid(cards));

  CardCounts shorter = cards;
  shorter.erase(shorter.begin());
  EXPECT_FALSE(IsValid(shorter));
  // The same deck passed a moment ago; now its first card is no longer owned in the needed number.
  player.Items().Take(cards.begin()->first, cards.begin()->second);
  EXPECT_FALSE(IsValid(cards));
  // With thirty copies owned and thirty places filled, the number of copies of one card is what
  // remains to refuse.
  player.Items().Add(kCardItemClass, cards.begin()->first, 30);
  EXPECT_FALSE(IsValid({{cards.begin()->first, 30}}));
}

// As the owner's game leads it: at no higher level than its experience gives, with skills of that
// level, and with cards of one army at most beside the warlord's.
TEST_F(WithWarlord, AShownDeckIsLedAsTheWarlordsExperienceAndTheDeckBuilderAllow) {
  // Makes level 8 the highest that the experience allows, which the cases below lean on.
  player.CharacterWithId(character).data.Set("XP", GameContent::Get().globalVars.GetHeroXP(8));
  const CardArmy own = ServerContent::Shipped().FindCard(deck.deckHero)->cardArmy;
  std::vector<CardArmy> others;
  // Stops at two armies even if the warlord's own is none of these three. An Elves warlord gets
  // Orcs and Undead.
  for (const CardArmy army : {CardArmy::Elves, CardArmy::Orcs, CardArmy::Undead}) {
    if (army != own && Count(others) < 2) others.push_back(army);
  }
  // The first two places of the basics go to cards of other armies.
  const auto withOthers = [&](int armies) {
    CardCounts cards = ThirtyBasics();
    for (int i = 0; i < 2; ++i) {
      auto first = cards.begin();
      // A card that reaches zero is erased, so the second round may take from the next card.
      if (--first->second == 0) cards.erase(first);
    }
    // For one army the index is 0 both times, so one card comes in twice; for two armies it is 0
    // and then 1. The deck keeps its thirty cards.
    for (int i = 0; i < 2; ++i) ++cards[OwnedCardOf(others[std::min(i, armies - 1)])];
    return cards;
  };
  // A level below the earned one is accepted, but not zero. Trait 1 passes at level 8 and fails at
  // level 1, while trait 2 fails even at level 8.
  const struct {
    int level, trait, otherArmies;
    bool valid;
  } cases[] = {
      {8, 0, 0, true}, {9, 0, 0, false}, {0, 0, 0, false}, {8, 1, 0, true},  {8, 2, 0, false},
      {1, 0, 0, true}, {1, 1, 0, false}, {8, 0, 1, true},  {8, 0, 2, false},
  };
  for (const auto& [level, trait, otherArmies, valid] : cases) {
    // Zero must not reach withOthers, where it would give an index of -1.
    const CardCounts cards = otherArmies == 0 ? ThirtyBasics() : withOthers(otherArmies);
    EXPECT_EQ(IsValid(cards, level, trait), valid)
        << "level " << level << ", trait " << trait << ", other armies " << otherArmies;
  }
}

TEST_F(WithWarlord, OnlyAnAnnouncedMatchIsPaidOnceAndByTheBackEndsOwnRules) {
  const RankedMatchArgs win{.hasWon = 1, .characterId = character};
  EXPECT_TRUE(Refuses("onRankedMatchOver", win));
  // A player cannot name itself as the opponent.
  EXPECT_FALSE(Result<bool>("rankedGameStarted", client.Id()));

  EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));  // Abandoned.
  const OnlineRankedMatchResult first = Play(1);
  EXPECT_EQ(first.XP, 141);
  EXPECT_GT(first.NewRating, rules.startingRating);
  // No new match was announced, so the first answer comes back, and the gem balance below shows
  // one payment.
  EXPECT_EQ(ToJson(Report(1)), ToJson(first));
  EXPECT_EQ(RatingOf(player), first.NewRating);
  EXPECT_EQ(player.Gems().Balance(), rules.startingGems + rules.gemsPerWin);

  const OnlineRankedMatchResult draw = Play(0.5f);
  EXPECT_EQ(std::tuple(draw.XP, draw.Reward, draw.EarnedRating), std::tuple(211, 0, 0));

  EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
  // Cancelling withdraws the announcement, so the report after it finds no match to pay.
  EXPECT_FALSE(Refuses("onMatchCancelled", ""));
  EXPECT_TRUE(Refuses("onRankedMatchOver", win));
}

// A report is worth no more than a match that the back end saw start could be.
TEST_F(WithWarlord, TheComputerIsBeatenNoSoonerThanABattleLasts) {
  const RankedMatchArgs win{.hasWon = 1, .characterId = character};
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
    EXPECT_TRUE(Refuses("onRankedMatchOver", win));
    EXPECT_TRUE(Refuses("onRankedMatchOver", RankedMatchArgs{.hasWon = 0.5f}));
  }
  // The clock stood still through the loop, so this is one second short of the shortest battle.
  // One second more makes it exactly that long, which is enough.
  clock.Advance(ShortestBattle() - std::chrono::seconds(1));
  EXPECT_TRUE(Refuses("onRankedMatchOver", win)) << "a second too soon";
  clock.Advance(std::chrono::seconds(1));
  const OnlineRankedMatchResult paid = Report(1);
  EXPECT_EQ(ToJson(Report(1)), ToJson(paid)) << "a report sent again is answered alike";
  EXPECT_EQ(RatedTallyOf(player).won, 1);

  // Announcing the match again does not start it anew, and a loss may come at any time.
  EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
  // Two halves with an announcement between them: had it restarted the match, only half a battle
  // would have passed and the win would be refused.
  clock.Advance(ShortestBattle() / 2);
  EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
  clock.Advance(ShortestBattle() / 2);
  EXPECT_EQ(Report(1).EarnedRating, paid.EarnedRating);
  EXPECT_TRUE(Result<bool>("rankedGameStarted", ""));
  EXPECT_LT(Report(0).EarnedRating, 0);
  EXPECT_EQ(RatedTallyOf(player).played, 2) << "a loss at once after a win counts as no match";
}

TEST_F(WithWarlord, APersonIsBeatenOnlyInAMatchThatBothStarted) {
  TestClient rival = AnotherClient("rival");
  const auto announce = [](TestClient& who, const std::string& opponent) {
    return FromJson<bool>(who.Call("rankedGameStarted", opponent).functionResult);
  };
  const auto report = [this](TestClient& who, const std::string& opponent, float result) {
    // Granting a warlord again returns the character already made, so this gives the right id on a
    // first report and on later ones.
    const std::string warlord = FromJson<std::string>(
        who.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = deck.deckHero}).functionResult);
    return who.Call(
        "onRankedMatchOver",
        RankedMatchArgs{.hasWon = result, .challenger = opponent, .characterId = warlord});
  };

  EXPECT_TRUE(announce(client, rival.Id()));
  EXPECT_TRUE(report(client, rival.Id(), 1).error) << "the rival never started it";
  EXPECT_TRUE(report(client, rival.Id(), 0.5f).error);
  EXPECT_FALSE(report(client, rival.Id(), 0).error) << "a loss is always taken";

  // Each has announced the other, but not within the same moments.
  EXPECT_TRUE(announce(rival, client.Id()));
  // Three minutes between the two announcements are too many for them to count as one match.
  clock.Advance(std::chrono::minutes(3));
  EXPECT_TRUE(announce(client, rival.Id()));
  EXPECT_TRUE(report(client, rival.Id(), 1).error);

  // A real match: both start it, either order of reports, and a forfeit may end it at once.
  EXPECT_TRUE(announce(rival, client.Id()));
  EXPECT_TRUE(announce(client, rival.Id())) << "the game announces again after a reconnection";
  const ServerFunctionResult won = report(client, rival.Id(), 1);
  ASSERT_FALSE(won.error);
  EXPECT_EQ(report(client, rival.Id(), 1).functionResult, won.functionResult);
  EXPECT_EQ(RatedTallyOf(player).won, 1);
  EXPECT_FALSE(report(rival, client.Id(), 0).error);

  // Two who take turns to concede at once gain one victory for each battle's length.
  EXPECT_TRUE(announce(rival, client.Id()));
  EXPECT_TRUE(announce(client, rival.Id()));
  // The clock has not moved since the last victory, so this one is refused until a battle's length
  // has passed.
  EXPECT_TRUE(report(client, rival.Id(), 1).error);
  clock.Advance(ShortestBattle());
  EXPECT_FALSE(report(client, rival.Id(), 1).error);
  EXPECT_EQ(RatedTallyOf(player).won, 2);

  // A third player who names either of them gains nothing by it.
  TestClient stranger = AnotherClient("stranger");
  // The client has named the rival and not the stranger, so the two announcements do not meet.
  EXPECT_TRUE(announce(stranger, client.Id()));
  EXPECT_TRUE(report(stranger, client.Id(), 1).error);
}

TEST_F(WithWarlord, GemsForWinsRunOutUntilTheNextDay) {
  // Ends only when the rewards add up to the day's maximum. As each win also moves the clock, the
  // wins needed must fit within one day.
  for (int paid = 0; paid < rules.maxGemsFromWinsPerDay;) paid += Play(1).Reward;
  EXPECT_EQ(Play(1).Reward, 0);
  Wait(std::chrono::days(1));
  EXPECT_EQ(Play(1).Reward, rules.gemsPerWin);
}

TEST(DottedVersion, ComparesPartByPart) {
  // Parts compare as numbers, so 10 is above 9, though as text "1.10" would sort before "1.9".
  EXPECT_TRUE(IsNewerVersion("1.10", "1.9"));
  EXPECT_TRUE(IsNewerVersion("1.2.0", "1.2"));
  // The first is equal and the second older. The rest are not taken as versions, so even a leading
  // 9 does not make them newer than 1.2.
  for (const char* text : {"1.2", "1.1.9", "", "9", "9.x", "9.", "9.9.9.9.9"}) {
    EXPECT_FALSE(IsNewerVersion(text, "1.2")) << text;
  }
}

}  // namespace
}  // namespace sb
