// Whole battles without a window, and the frames of a crowded one with it.
#include <sys/resource.h>

#include "battle/queue/action_pump.h"
#include "bench/album_turns.h"
#include "bench/benchmark.h"
#include "bench/memory_growth.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/renderer.h"
#include "opponents/ai.h"
#include "support/computer_match.h"

namespace sb {
namespace {

// Thinks as the computer does, but neither moves nor uses up a shared random number.
double TimeOneDecision(BattleManager& battle) {
  // Scoring may draw shared numbers. Putting the index back afterwards lets the match go on as if
  // nothing had been timed.
  const int randomIndex = battle.sharedRandom.randomNumbersIndex;
  const Stopwatch watch;
  std::vector<AvailableAction> moves = battle.GetAvailableActions(battle.playerTurnFlag);
  for (AvailableAction& move : moves) move.actionScore = AI::GetActionScore(battle, move);
  // The choice is dropped; it is made only so that its time is counted.
  AI::SelectBestAction(moves);
  const double seconds = watch.Seconds();
  battle.sharedRandom.randomNumbersIndex = randomIndex;
  return seconds;
}

void RunBattles(Bench& bench) {
  BattleRig rig({.start = BattleStart::ChooseOpponent});
  std::vector<double> decisionMs;
  int unfinished = 0, errors = 0, turns = 0;
  double gameSeconds = 0;
  // Any finished battle is shorter than this, and unfinished ones are left out below.
  double shortestSeconds = std::numeric_limits<double>::infinity();

  const Stopwatch watch;
  for (int i = 0; i < bench.count; ++i) {
    const MatchReport report = PlayComputerMatch(
        rig, bench.NextSeed(), [&] { decisionMs.push_back(1000 * TimeOneDecision(*rig.manager)); });
    if (!report.finished) bench.Fail("The battle did not end");
    // Prints the first problem only, while the total further down counts them all.
    if (!report.problems.empty()) bench.Fail(report.problems.front());
    unfinished += !report.finished;
    errors += Count(report.problems);
    turns += report.turns;
    gameSeconds += report.gameSeconds;
    if (report.finished) shortestSeconds = std::min(shortestSeconds, report.gameSeconds);
  }

  bench.Report("battles", bench.count);
  bench.Report("mean_turns", static_cast<double>(turns) / bench.count);
  // In the battle's own time: the soonest that one side can have lost.
  bench.Report("shortest_battle_s", shortestSeconds);
  bench.ReportAtMost("unfinished", unfinished, 0);
  bench.ReportAtMost("unexpected_errors", errors, 0);
  // Battle time for each second of real time, with the timed decisions included. Battles of 300 s
  // each, 200 of them, make 60000 s and may take 60 s.
  bench.ReportAtLeast("realtime_ratio", gameSeconds / watch.Seconds(), 1000);
  bench.ReportAtMost("decision_p99_ms", Percentile(decisionMs, 0.99), 1);
}

void FillBoardsAndHands(BattleRig& rig) {
  const auto& library = GameContent::Get().cardCollection.cardLibrary;
  // With 999 health the units outlast the steady damage, and each one's aura buffs the others, so
  // a full board is also full of auras.
  const CardSpec sturdy(
      R"({"attack": 1, "maxHealth": 999, "keywords": ["flying", "bloodLink"], "cardSprite": "portrait/white_wolf",
      "whileInPlay": {"do": "buffOthers", "targets": "friendly minions", "effect": {"attackChange": 1}}})");
  for (const bool side : {kPlayer, kEnemy}) {
    while (rig.manager->GetSlotsLeftInBattlefield(side) > 0) rig.Summon(side, sturdy);
    // Steps of 7 through the library give a mixed hand that is the same in every run.
    for (int i = 0; i < rig.manager->scenarioVariables().maxCardsInHand; ++i)
      rig.Give(side, library[i * 7 % library.size()]);
  }
}

// Every unit is hurt and healed, over and over.
void KeepEffectsRunning(BattleRig& rig) {
  BattleManager& battle = *rig.manager;
  // Starts a new round only when the last one has played out, or the queue would grow with each
  // frame.
  if (!battle.pump->IsIdle()) return;
  const CardList units = battle.GetAllCardsInPlay();
  battle.DealMultiDamage({units.front(), 1}, units, ActionPriority::Instant);
  // Gives back the 1 damage just dealt, so the board stays full however many frames are measured.
  for (CardScript* unit : units) battle.HealOneCharacter(unit, unit, 1, ActionPriority::Instant);
}

void MeasureFullBoard(Bench& bench) {
  BattleRig rig({.game = {.seed = bench.NextSeed()}});
  FillBoardsAndHands(rig);
  Renderer& renderer = Renderer::Current();
  renderer.Snapshot(Stage::Current());  // Loads every picture.

  std::vector<double> cpuMs, frameMs;
  for (int i = 0; i < bench.count; ++i) {
    KeepEffectsRunning(rig);
    // Started after the effects are queued, so queueing them is not timed. Both samples come from
    // this one watch: the frame's time includes the processor part before Present.
    const Stopwatch watch;
    rig.Step();
    renderer.BuildDrawList(Stage::Current());
    cpuMs.push_back(1000 * watch.Seconds());
    renderer.Present();
    frameMs.push_back(1000 * watch.Seconds());
  }

  // The peak of the whole process so far, which Linux gives in kilobytes.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Of 1800 frames, the 18 slowest may go over the limit.
  bench.ReportAtMost("frame_cpu_p99_ms", Percentile(cpuMs, 0.99), 1);
  bench.ReportAtMost("frame_median_ms", Percentile(frameMs, 0.5), 16);
  bench.ReportAtMost("peak_rss_mb", usage.ru_maxrss / 1024.0, 300);
}

void RunFrames(Bench& bench) {
  // Comes first because peak memory never falls again: after the album, its pictures would count
  // towards the board's limit.
  MeasureFullBoard(bench);
  MeasureAlbumTurns(bench);
  MeasureMemoryGrowth(bench);
}

const Benchmark kBattle("battle", "Whole battles of the computer against itself", 200, RunBattles);
const Benchmark kFrame("frame", "Frames of a full board with effects, and of the album", 1800,
                       RunFrames);

}  // namespace
}  // namespace sb
