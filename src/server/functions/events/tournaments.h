// A tournament ranks its players by their best run, and between equals by all their victories.
#pragma once

namespace sb {

class EventRun;
struct CallContext;
struct EventMatchResult;

void BeginTournamentRun(const CallContext& call, EventRun& run);
// Before the stage moves on.
void ScoreTournamentMatch(const CallContext& call, EventRun& run, bool won,
                          EventMatchResult& result);

}  // namespace sb
