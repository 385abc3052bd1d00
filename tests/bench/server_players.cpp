// A client of its own making reaches into another player's collection, and buys special items that
// the game would not offer it.
#include <fmt/format.h>

#include <deque>
#include <numeric>
#include <thread>

#include "base/clock.h"
#include "base/math.h"
#include "base/random.h"
#include "bench/benchmark.h"
#include "net/relay_view.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/card_rules.h"
#include "server/content/server_content.h"
#include "support/hostile_players.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

constexpr int kDeckShowers = 128;
constexpr int kInARoom = 8;
constexpr int kMeetings = 30;
constexpr double kPatienceSeconds = 60;

// Everybody is polled until the step says that it is done.
void PollAll(std::deque<RelayVisitor>& visitors, const std::function<bool()>& step) {
  for (const Stopwatch waited; !step();) {
    if (waited.Seconds() > kPatienceSeconds) throw std::runtime_error("the relay is stuck");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (RelayVisitor& visitor : visitors) visitor.connection->Poll();
  }
}

// Thirty cards of the catalogue, or thirty ids as long as a frame allows.
std::vector<std::string> DeckToShow(bool ofTheCatalogue, int showers) {
  std::vector<std::string> ids;
  for (const CardFacts& card : ServerContent::Shipped().cards) {
    if (Count(ids) == kDeckSize) break;
    if (!card.IsCollectible()) continue;
    ids.push_back(ofTheCatalogue
                      ? card.uniqueId
                      : fmt::format("{:0>480}", fmt::format("{}-{}", showers, Count(ids))));
  }
  return ids;
}

}  // namespace

// Everybody meets seven others in a room, again and again, and shows them a deck.
void MeasureShownDecks(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--listen", "127.0.0.1:0", "--no-address-limits"});
  std::deque<RelayVisitor> visitors;
  for (int i = 0; i < kDeckShowers; ++i)
    visitors.emplace_back(server.Url(), fmt::format("shower {}", i));
  const double before = server.Megabytes();

  Random::Seed(bench.NextSeed());
  std::vector<int> order(kDeckShowers);
  std::iota(order.begin(), order.end(), 0);
  for (int meeting = 0; meeting < kMeetings; ++meeting) {
    Random::Shuffle(order);
    for (int place = 0; place < kDeckShowers; ++place) {
      visitors[order[place]].Relay().JoinOrCreateRoom(
          fmt::format("meeting {} room {}", meeting, place / kInARoom), {.maxPlayers = kInARoom});
    }
    PollAll(visitors, [&] {
      return std::ranges::all_of(visitors, [](const RelayVisitor& visitor) {
        return visitor.Relay().InRoom() && Count(visitor.Relay().OtherPlayers()) == kInARoom - 1;
      });
    });
    const std::vector<std::string> deck = DeckToShow(meeting % 2 == 1, meeting);
    for (RelayVisitor& visitor : visitors) {
      RelayView(visitor.Relay(), "Battle")
          .CallAll(kDeckDataMessage, std::string("knight_warlord"), 0, 0, 0, 1,
                   std::string("Shower"), deck, 100);
    }
    for (RelayVisitor& visitor : visitors) visitor.Relay().LeaveRoom();
    PollAll(visitors, [&] {
      return std::ranges::all_of(
          visitors, [](const RelayVisitor& visitor) { return visitor.Relay().InLobby(); });
    });
  }
  bench.ReportAtMost("shown_decks_mb", server.Megabytes() - before, 64);
}

void MeasureCollectionsRead(Bench& bench, const ServerProcess& server) {
  const CollectionProbes probes = ProbeCollection(server.Url());
  bench.ReportAtMost("collections_read", probes.answered, 0);
  bench.ReportAtLeast("shown_decks_checked", probes.shownDeckValid, 1);
}

void MeasureSpecialItemsSold(Bench& bench, const ServerProcess& server) {
  const SpecialItemSales sales = BuySpecialItems(server.Url());
  bench.ReportAtMost("offers_sold_outside_their_army", Count(sales.soldOutside), 0);
  bench.ReportAtMost("running_offers_refused", Count(sales.refusedInside), 0);
}

}  // namespace sb
