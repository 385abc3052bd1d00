// The "foreign" fixtures were written by an independent implementation of MS-NRBF, which also reads
// the "own" one back to the same values.

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/nrbf/nrbf.h"
#include "player/save/save_records.h"

namespace sb {
namespace {

std::string Fixture(const char* name) {
  return ReadFile(ContentFolder().parent_path() / "tests/player/fixtures" / name).value();
}

// The bytes come out in the machine's own order, which matches the format only on a little-endian
// machine.
std::string Int32(std::int32_t number) { return {reinterpret_cast<char*>(&number), 4}; }

// Wraps the records in a header, with root id 1, header id -1 and version 1.0, and the closing
// record 0x0b. The records have to define id 1, since that is the root.
std::string Stream(const std::string& records) {
  return '\x00' + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + records + '\x0b';
}

// Its members are in another order, some are unknown and some missing, texts are shared by
// reference, and arrays hold runs of nulls.
TEST(SaveFormat, ReadsWhatAnotherImplementationWrote) {
  const auto profile = nrbf::Deserialize<PlayerData>(Fixture("foreign_profile.dat"));
  EXPECT_EQ(profile.playerName, "Íñigo");
  EXPECT_EQ(profile.playerNameOnline, "Íñigo");
  EXPECT_EQ(profile.loginName, "");
  // This is 2^53 + 1, the first whole number that a double cannot hold.
  EXPECT_EQ(profile.inventoryTimestamp, 9'007'199'254'740'993);
  EXPECT_EQ(profile.rankedMatchesWon, 7);
  EXPECT_TRUE(profile.musicOn);
  EXPECT_THAT(profile.unlockedPracticeDecks, testing::ElementsAre("Orc (AI)", "", "", "", "wolf"));
  ASSERT_EQ(profile.ownedCustomDecks.size(), 2u);
  EXPECT_THAT(profile.ownedCustomDecks[1].cardID, testing::ElementsAre("wolf", "wolf", "arrow"));
  EXPECT_EQ(profile.ownedCustomDecks[1].lastEditTime, DateTime::FromDate(2027, 1, 13, 12, 30));
  EXPECT_EQ(profile.ownedCardsData.at(0).numberOfCopies, 2);
  EXPECT_EQ(profile.ownedHeroesData.at(0).chosenMercBonus, ChosenSkill::Third);
  EXPECT_EQ(profile.activeQuests.at(1).lastValueShown, 5);

  EXPECT_THAT(nrbf::Deserialize<ReferralData>(Fixture("foreign_referrals.dat")),
              testing::ElementsAre("ana", "bea", "ana"));
}

TEST(SaveFormat, WritesTheBytesThatAnotherImplementationHasRead) {
  const auto profile = nrbf::Deserialize<PlayerData>(Fixture("foreign_profile.dat"));
  // Any change in the order or form of what is written fails here, even one that would read back
  // to the same values.
  EXPECT_EQ(nrbf::Serialize(profile), Fixture("own_profile.dat"));
}

TEST(SaveFormat, RefusesEveryTruncationAndAnotherRecord) {
  const std::string bytes = Fixture("own_profile.dat");
  // Stops one short of the full length, the only one that is meant to be readable.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(nrbf::Deserialize<PlayerData>(bytes.substr(0, length)), nrbf::FormatError);
  }
  // The stream is whole here; only the record type asked for differs.
  EXPECT_THROW(nrbf::Deserialize<PlayerAdditionalData>(bytes), nrbf::FormatError);
}

TEST(SaveFormat, RefusesHostileStreams) {
  const auto array = [](int id, int length) { return '\x10' + Int32(id) + Int32(length); };
  std::string nested;
  // Each array holds the next as its only element, 99,999 deep, which would exhaust the stack of a
  // reader that recurses without a limit.
  for (int id = 1; id < 100'000; ++id) nested += array(id, 1);
  // One text of 16,384 characters, its length written as 0x80 0x80 0x01, and 9,999 references to
  // it. About 66 kB of stream would unfold to some 164 million characters.
  std::string unfolding =
      array(1, 10'000) + '\x06' + Int32(2) + "\x80\x80\x01" + std::string(1 << 14, 'x');
  for (int i = 1; i < 10'000; ++i) unfolding += '\x09' + Int32(2);

  // Records 0x0e and 0x0d are runs of nulls with a four-byte and a one-byte count, so the fifth
  // case puts three nulls in two places. Record 0x09 is a reference: first from an array to
  // itself, then to an id that is never defined.
  const std::pair<std::string, const char*> cases[] = {
      {nested, "nested too deeply"},
      {unfolding, "unfolds to too much"},
      {array(1, 2'000'000'000) + '\x0e' + Int32(2'000'000'000), "too many values"},
      {array(1, -1), "negative count"},
      {array(1, 2) + "\x0d\x03", "more nulls"},
      {array(1, 1) + '\x09' + Int32(1), "another kind"},
      {array(1, 1) + '\x09' + Int32(5), "reference to nothing"},
      {array(1, 0) + array(1, 0), "one id"},
      {'\x01' + Int32(1) + Int32(1), "undescribed class"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { nrbf::Deserialize<ReferralData>(Stream(hostile.first)); },
                testing::ThrowsMessage<nrbf::FormatError>(testing::HasSubstr(hostile.second)));
  }
}

}  // namespace
}  // namespace sb
