// Whether a long sitting makes the game grow, for the `frame` benchmark.
#pragma once

namespace sb {

class Bench;

// Plays a hundred battles with the menus between them, and reports `rss_growth_mb`.
void MeasureMemoryGrowth(Bench& bench);

}  // namespace sb
