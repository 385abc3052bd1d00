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
// A deck of long ids counts as some sixty frames, which the relay allows a client in 0.6 s.
constexpr double kMeetingSeconds = 0.8;

// Counts the decks that a player is shown.
struct DeckCounter {
  explicit DeckCounter(RelayClient& relay) : view(relay, "Battle") {
    view.On(kDeckDataMessage, this, &DeckCounter::Heard);
  }
  void Heard(const Json&, const Json&, const Json&, const Json&, const Json&, const Json&,
             const Json&, const Json&) {
    ++heard;
  }

  int heard = 0;
  RelayView view;
};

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
  std::deque<DeckCounter> counters;
  for (int i = 0; i < kDeckShowers; ++i) {
    counters.emplace_back(visitors.emplace_back(server.Url(), fmt::format("shower {}", i)).Relay());
  }
  const double before = server.Megabytes();

  Random::Seed(bench.NextSeed());
  std::vector<int> order(kDeckShowers);
  std::iota(order.begin(), order.end(), 0);
  for (int meeting = 0; meeting < kMeetings; ++meeting) {
    const Stopwatch stopwatch;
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
    for (DeckCounter& counter : counters) {
      counter.view.CallAll(kDeckDataMessage, std::string("knight_warlord"), 0, 0, 0, 1,
                           std::string("Shower"), deck, 100);
    }
    PollAll(visitors, [&] {
      return std::ranges::all_of(counters, [&](const DeckCounter& counter) {
        return counter.heard == (meeting + 1) * kInARoom;  // Its own included.
      });
    });
    for (RelayVisitor& visitor : visitors) visitor.Relay().LeaveRoom();
    PollAll(visitors, [&] {
      return std::ranges::all_of(
          visitors, [](const RelayVisitor& visitor) { return visitor.Relay().InLobby(); });
    });
    PollAll(visitors, [&] { return stopwatch.Seconds() >= kMeetingSeconds; });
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
