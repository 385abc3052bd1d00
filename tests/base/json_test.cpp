/*
 * Checks JSON reading and writing through two small described structs, one nested in the other.
 * Text is parsed to a Json value and then read into a struct, either by the forgiving rules of the
 * wire or by the strict rules for content, which answer with an error that names the place.
 */
#include "base/json.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

// The gap between 0 and 10 shows that an enum is written as its value and not as its position.
enum class Suit { None = 0, Swords = 10 };
BOOST_DESCRIBE_ENUM(Suit, None, Swords)

struct Pip {
  Suit suit = Suit::None;
  int rank = 7;
  SB_FIELDS(suit, rank)
};

struct Hand {
  std::int64_t ticks = 0;
  std::vector<Pip> pips;
  std::optional<Vec2> place;
  SB_FIELDS(ticks, pips, place)
};

TEST(Json, KeepsMemberOrderAndAllSixtyFourBits) {
  const std::string text =
      R"({"ticks":639000000000000001,"pips":[{"suit":10,"rank":2}],"place":[1.5,-2.0]})";
  // These ticks lie above 2^53, so a detour through a double would change the last digit.
  EXPECT_EQ(JsonText(ToJson(FromJson<Hand>(ParseJson(text)))), text);
}

TEST(Json, TheWireForgivesWhatANewerVersionMightSend) {
  // An unknown name falls back to None, null leaves the default 7, and the unknown key is passed
  // over.
  const auto pip = FromJson<Pip>(ParseJson(R"({"suit":"Cups","rank":null,"shine":true})"));
  EXPECT_EQ(pip.suit, Suit::None);
  EXPECT_EQ(pip.rank, 7);
  EXPECT_FALSE(TryFromJsonText<Pip>(R"({"rank":"two"})"));
  EXPECT_FALSE(TryFromJsonText<Json>(std::string(500, '[') + std::string(500, ']')));
}

TEST(Json, AKeyThatComesAgainKeepsItsPlaceAndTakesTheLaterValueInObjectsOfAnyWidth) {
  for (const int width : {3, 40, 5000}) {
    std::string text = R"({"a":1,"b":{"x":1},"a":{"y":[2]})";
    // Every key comes twice: at width 3, k0 is first 0 and then 3, in its first place.
    for (int i = 0; i < 2 * width; ++i) text += fmt::format(R"(,"k{}":{})", i % width, i);
    text += R"(,"b":null})";
    EXPECT_EQ(ParseJson(text), Json::parse(text)) << width;
  }
}

TEST(Json, BadContentNamesTheFileThePlaceAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"pips":[{},{"suit":"Cups"}]})",
       "hand.json: $.pips[1].suit: expected one of None Swords"},
      {R"({"pips":[{"rnak":1}]})", "hand.json: $.pips[0].rnak: unknown key"},
      {R"({"pips":[{"rank":4294967296}]})", "$.pips[0].rank: expected -2147483648 to 2147483647"},
      {R"({"ticks":18446744073709551615})", "$.ticks: expected"},
      {R"({"place":[1]})", "$.place: expected a list of 2"},
  };
  // 4294967296 is 2^32 and would wrap to 0 in an int, so the range must be checked before
  // narrowing.
  for (const auto& [text, complaint] : cases) {
    const Json json = ParseJson(text);
    Hand hand;
    EXPECT_THAT([&] { ReadJson(JsonCursor(json, JsonRules::Content, "hand.json"), hand); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace sb
