// The longest frame while the album is leafed through once, so that no page's pictures have been
// painted before. It is part of the "frame" benchmark, and starts a game of its own.
#pragma once

namespace sb {

class Bench;

void MeasureAlbumTurns(Bench& bench);

}  // namespace sb
