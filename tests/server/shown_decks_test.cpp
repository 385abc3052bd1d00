// What the relay notes of the decks that players show each other, and how much of it is kept.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/math.h"
#include "protocol/records/account_calls.h"
#include "protocol/relay_messages.h"
#include "server/content/server_content.h"
#include "server/relay/room_directory.h"
#include "server/shown_decks.h"

namespace sb {
namespace {

class ShownDeckBounds : public testing::Test {
 protected:
  ShownDeckBounds() {
    for (const CardFacts& card : ServerContent::Shipped().cards) {
      if (card.IsCollectible() && Count(ids) < 30) ids.push_back(card.uniqueId);
    }
    for (const std::string& id : ids) ++cards[id];
  }

  // The owner, from that address, and the viewer are alone in a room of their own.
  void Show(const std::string& owner, const std::string& address, const std::string& viewer,
            std::vector<std::string> shownIds = {}) {
    Room room;
    room.players = {{owner, 1}, {viewer, 2}};
    room.serial = ++rooms;
    const relay::Call call{.method = kDeckDataMessage,
                           .arguments = Json::array({"knight_warlord", 0, 0, 0, 1, "Owner",
                                                     shownIds.empty() ? ids : shownIds, 100})};
    decks.NoteCall(room, owner, address, call);
  }
  bool IsKept(const std::string& viewer, const std::string& owner) const {
    return decks.Shown(viewer, owner, cards) != nullptr;
  }

  ShownDecks decks{{.viewersOfAnOwner = 2, .ofAnAddress = 3, .inAll = 5}};
  std::vector<std::string> ids;
  CardCounts cards;
  std::int64_t rooms = 0;
};

// The oldest give way: of an owner, then of an address, then of all.
TEST_F(ShownDeckBounds, TheNewestAreKeptForAnOwnerAnAddressAndInAll) {
  for (const char* viewer : {"v1", "v2", "v3"}) Show("o1", "A", viewer);
  EXPECT_THAT((std::vector{IsKept("v1", "o1"), IsKept("v2", "o1"), IsKept("v3", "o1")}),
              testing::ElementsAre(false, true, true));

  Show("o2", "A", "v1");
  Show("o2", "A", "v2");
  EXPECT_FALSE(IsKept("v2", "o1"));  // The address's oldest.
  EXPECT_TRUE(IsKept("v3", "o1"));
  EXPECT_EQ(decks.Kept(), 3u);

  for (const char* owner : {"o3", "o4", "o5"}) Show(owner, fmt::format("B{}", owner), "v1");
  EXPECT_EQ(decks.Kept(), 5u);
  EXPECT_FALSE(IsKept("v3", "o1"));  // The oldest of all.
  EXPECT_TRUE(IsKept("v1", "o5"));

  // Without an address, only the owner's bound and the bound of all.
  for (int i = 0; i < 4; ++i) Show(fmt::format("n{}", i), "", "v9");
  EXPECT_EQ(decks.Kept(), 5u);
  EXPECT_TRUE(IsKept("v9", "n3"));
}

TEST_F(ShownDeckBounds, IdsOutsideTheCatalogueShowNothingAndUndoWhatTheOwnerShowedBefore) {
  Show("o1", "A", "v1");
  std::vector<std::string> longIds(30, std::string(500, 'x'));
  Room room;
  room.players = {{"o1", 1}, {"v1", 2}};
  room.serial = rooms;  // The same room.
  decks.NoteCall(
      room, "o1", "A",
      relay::Call{.method = kDeckDataMessage,
                  .arguments = Json::array({"knight_warlord", 0, 0, 0, 1, "Owner", longIds, 100})});
  EXPECT_FALSE(IsKept("v1", "o1"));
  Show("o1", "A", "v1", longIds);  // In another room.
  EXPECT_FALSE(IsKept("v1", "o1"));
  Show("o1", "A", "v1");
  EXPECT_TRUE(IsKept("v1", "o1"));
}

}  // namespace
}  // namespace sb
