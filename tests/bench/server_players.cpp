// A client of its own making reaches into another player's collection, and buys special items that
// the game would not offer it.
#include "base/math.h"
#include "bench/benchmark.h"
#include "support/hostile_players.h"
#include "support/server_process.h"

namespace sb {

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
