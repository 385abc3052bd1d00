#include "support/duel/duel.h"

#include <fmt/format.h>

#include <map>

#include "base/clock.h"
#include "base/random.h"
#include "server/functions/matches.h"
#include "server/store/store.h"
#include "support/duel/duel_device.h"
#include "support/duel/online_seat.h"
#include "support/duel/rule_state.h"
#include "support/test_server.h"

namespace sb {
namespace {

constexpr PlayModes kModes[] = {PlayModes::Ranked, PlayModes::Casual, PlayModes::Practice};
// Every seventh match is one of an event, each with its own way to the room.
constexpr int kEventEvery = 7;
constexpr PlayModes kEventModes[] = {PlayModes::Tournament, PlayModes::ClosedDeck};
// A beat adds to the delay of every message, but short ones make the processes switch a lot.
constexpr double kBeatSeconds[] = {0.0625, 0.25, 0.25, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
constexpr double kLongestStandstill = 300;
constexpr double kLongestDelay = 2;  // Between a device and the server, each way.
// A device waits this long for its connection to come back, less for each earlier loss, but
// notices a relay that has fallen silent only after some seconds. So a stall of the server can
// outlast that wait, yet end before the device gives up: by as much as its return takes, over
// quick lines.
constexpr float kFirstCountdown = 25;
constexpr float kShorterCountdownEachLoss = 5;
constexpr float kShortestCountdown = 15;
constexpr float kSecondsToNoticeSilence = 8.5f;
constexpr float kSecondsToReturn = 2;  // Besides four trips over the lines, a beat each.
constexpr float kLongestShortStall = 20;
constexpr float kSecondsToRetryConnect = 1.5f;
constexpr float kLongestRestartPastCountdown = 15;
// Every fourth ranked match, one game is closed for good once the match is well under way.
constexpr int kClosingEvery = 4;
constexpr int kMovesBeforeClosing = 4;
// Long enough for a report that a cut has lost to be sent again and answered.
constexpr double kLongestWaitForResults = 60;

bool OneIn(int tries) { return Random::Range(0, tries) == 0; }

bool IsDueToCut(const std::string& error) {
  return error.find("ServiceUnavailable") != error.npos || error.find("not recorded") != error.npos;
}

DeviceSetup RandomSetup(std::uint64_t seed, PlayModes mode, double beat) {
  return {seed, mode, beat, RandomLegalDeck(), Random::Range(20, 121), OneIn(3)};
}

// A device as the referee knows it, and its line to the server.
struct Seat {
  explicit Seat(DeviceSetup setup) : device(std::move(setup)) {}

  DuelDevice device;
  DeviceStatus status;
  bool started = false;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  double outageEnd = 0;
  int cuts = 0;
  bool closed = false;
};

class Referee {
 public:
  Referee(std::uint64_t seed, PlayModes firstMode, PlayModes secondMode, double beat,
          std::optional<int> closing)
      : beat(beat),
        closing(closing),
        seats{Seat(RandomSetup(2 * seed, firstMode, beat)),
              Seat(RandomSetup(2 * seed + 1, secondMode, beat))} {}

  DuelReport Run() {
    try {
      while (!IsDecided()) Beat();
      if (report.desync.empty() && report.stuck.empty()) AwaitStoredResults();
    } catch (const std::runtime_error& error) {
      report.stuck = fmt::format("{} after {}", error.what(), lastMove);
    }
    if (report.desync.empty() && report.stuck.empty()) JudgeResults();
    return report;
  }

 private:
  bool Both(auto test) const { return test(seats[0].status) && test(seats[1].status); }

  bool IsDecided() {
    if (Clock::RealSeconds() - lastProgress > kLongestStandstill) {
      report.stuck = fmt::format("Nothing has happened since {}; the stages are {} and {}",
                                 lastMove, seats[0].status.stage, seats[1].status.stage);
    }
    return !report.desync.empty() || !report.stuck.empty() ||
           Both([](const DeviceStatus& status) { return status.finished; });
  }

  void Beat() {
    for (int i = 0; i < 2; ++i) {
      if (!seats[i].closed) Hear(i, seats[i].device.AwaitReport());
    }
    clock.Advance(beat);
    StartTheServerWhenDue();
    TroubleTheNetwork();
    CloseAGameMidMatch();
    for (int i = 0; i < 2; ++i) {
      if (seats[i].closed) {
        lines[i]->TakeEvents();  // What was on its way still arrives, and its link breaks.
      } else {
        seats[i].device.PlayOn(OrderFor(i));
      }
    }
  }

  void Hear(int seat, const DeviceReport& heard) {
    for (const Traffic& call : heard.calls) PassOn(call, *lines[seat]);
    for (const Snapshot& snapshot : heard.snapshots) Compare(seat, snapshot);
    for (const std::string& error : heard.errors) {
      if (!IsDueToCut(error)) report.errors.push_back(error);
    }
    if (!heard.status) return;

    DeviceStatus& status = seats[seat].status;
    if (status.result != BattleResult::Undefined && status.winner != heard.status->winner)
      report.doubleResult = "A device has changed its result";
    status = *heard.status;
    if (status.result == BattleResult::Cancelled && report.desync.empty())
      report.desync = fmt::format("Device {} called the match off after {}", seat, lastMove);
  }

  static void PassOn(const Traffic& call, Transport& line) {
    switch (call.kind) {
      case Traffic::Post: return line.Post(call.id, {call.texts[0], call.texts[1], call.texts[2]});
      case Traffic::OpenLink: return line.OpenLink(call.id);
      case Traffic::SendFrame: return line.SendFrame(call.texts[0]);
      case Traffic::CloseLink: return line.CloseLink();
    }
  }

  void Compare(int seat, const Snapshot& snapshot) {
    auto [place, isNew] = firstSeen.try_emplace(snapshot.movesPlayed, seat, snapshot.state);
    Seen& seen = place->second;
    if (isNew) {
      lastMove = snapshot.lastMove;
      report.abilitiesUsed += lastMove.find("playActiveAbility") != lastMove.npos;
      lastProgress = Clock::RealSeconds();
    } else if (seen.state != snapshot.state && report.desync.empty()) {
      report.desync =
          fmt::format("Device {} (<) and device {} (>) differ after {}:{}", seen.seat, seat,
                      snapshot.lastMove, DifferenceBetween(seen.state, snapshot.state));
    } else if (seen.seat != seat && !std::exchange(seen.confirmed, true)) {
      ++report.movesCompared;
    } else {
      ++report.movesTakenBack;
    }
  }

  // Two who searched at the same moment would each open a room, so the second waits for the first.
  DeviceOrder OrderFor(int index) {
    Seat& seat = seats[index];
    DeviceOrder order;
    for (const TransportEvent& event : lines[index]->TakeEvents())
      order.events.push_back({static_cast<int>(event.kind), event.id, {event.text}});

    const bool signedIn = Both([](const DeviceStatus& status) { return !status.playerId.empty(); });
    if (seat.started || !signedIn || (index == 1 && !seats[0].status.inRoom)) return order;
    seat.started = true;
    const Player player = server.PlayerWithId(seat.status.playerId);
    order.characterId = GrantDeck(player, seat.device.setup.deck);
    GrantEntranceFee(player, seat.device.setup.mode);
    order.opponentId = seats[1 - index].status.playerId;
    if (index == 1) SlowTheLines();
    return order;
  }

  void SlowTheLines() {
    for (Seat& seat : seats) {
      const double delay = Random::Value() * (OneIn(2) ? kLongestDelay - beat : 0.1);
      seat.faults->relayDelay = seat.faults->requestDelay = seat.faults->answerDelay = delay;
    }
  }

  void TroubleTheNetwork() {
    for (Seat& seat : seats) {
      if (seat.outageEnd == 0 || Clock::RealSeconds() < seat.outageEnd) continue;
      seat.outageEnd = 0;
      // No connection survives the loss of frames that were sent on it.
      if (std::exchange(seat.faults->serverSilent, false)) seat.faults->CutRelay();
      seat.faults->serverDown = false;
    }

    const BattleStage stage = std::min(seats[0].status.stage, seats[1].status.stage);
    if (stage != BattleStage::Mulligan && stage != BattleStage::MatchProper) return;
    if (seats[0].closed || seats[1].closed) return;
    const bool isCalm = Both(std::mem_fn(&DeviceStatus::connected)) && seats[0].outageEnd == 0 &&
                        seats[1].outageEnd == 0;
    const double meanSecondsToCut = !isCalm ? 400 : stage == BattleStage::Mulligan ? 20 : 120;
    if (Random::Value() >= beat / meanSecondsToCut) return;
    if (!OneIn(4)) return Cut(seats[Random::Range(0, 2)]);
    OneIn(3) && restartAt == 0 ? RestartTheServer() : CutTheServer();
  }

  // At once, or with the server out of reach for a while, or without either end being told.
  void Cut(Seat& seat) {
    ++report.cuts;
    ++seat.cuts;
    if (OneIn(3)) return seat.faults->CutRelay();
    (OneIn(2) ? seat.faults->serverDown : seat.faults->serverSilent) = true;
    seat.outageEnd = Clock::RealSeconds() + Random::Range(0.2f, OneIn(15) ? 40.0f : 8.0f);
  }

  // Both lines at once, or the server stalls and neither device hears from it for a while: for less
  // than a device's wait, or for longer.
  void CutTheServer() {
    ++report.cuts;
    ++report.serverCuts;
    for (Seat& seat : seats) ++seat.cuts;
    if (OneIn(3)) {
      for (Seat& seat : seats) seat.faults->CutRelay();
      return;
    }
    const float countdown = Countdown();
    const float longest = countdown + kSecondsToNoticeSilence - kSecondsToReturn - SlowestTrips();
    const bool isLong = !OneIn(2) && longest > countdown + 1;
    report.longStalls += isLong;
    const float seconds = isLong ? Random::Range(countdown + 0.5f, longest)
                                 : Random::Range(1.0f, std::min(kLongestShortStall, countdown - 1));
    for (Seat& seat : seats) {
      seat.faults->serverSilent = true;
      seat.outageEnd = Clock::RealSeconds() + seconds;
    }
  }

  // The shorter wait of the two devices for their connection, once both have lost it.
  float Countdown() const {
    return std::max(
        kShortestCountdown,
        kFirstCountdown - kShorterCountdownEachLoss * (std::max(seats[0].cuts, seats[1].cuts) - 1));
  }

  // Four trips over the slower line, a beat each.
  float SlowestTrips() const {
    return 4 * static_cast<float>(
                   std::max(seats[0].faults->relayDelay, seats[1].faults->relayDelay) + beat);
  }

  // The server is killed, and started again on the same folder: soon enough for both devices to
  // come back to their room, or after they have given up. Neither device is told more than that
  // its connections have broken.
  void RestartTheServer() {
    ++report.cuts;
    ++report.serverCuts;
    ++report.restarts;
    for (Seat& seat : seats) ++seat.cuts;
    const float countdown = Countdown();
    const float inTime = countdown - kSecondsToReturn - SlowestTrips() - kSecondsToRetryConnect;
    const bool isLong = OneIn(3) || inTime < 1;
    report.restartsPastCountdown += isLong;
    const float seconds =
        isLong ? Random::Range(countdown + 1, countdown + kLongestRestartPastCountdown)
               : Random::Range(0.5f, inTime);
    server.Kill();
    for (auto& line : lines) line->Replace(server.NewTransport());
    restartAt = Clock::RealSeconds() + seconds;
  }

  void StartTheServerWhenDue() {
    if (restartAt == 0 || Clock::RealSeconds() < restartAt) return;
    restartAt = 0;
    server.Start();
    for (auto& line : lines) line->Replace(server.NewTransport());
  }

  // As a crash or a pulled plug would, on a calm network: the other game waits the countdown out
  // and wins, and the closed one has lost.
  void CloseAGameMidMatch() {
    if (!closing || seats[*closing].closed || report.movesCompared < kMovesBeforeClosing) return;
    const bool isCalm = Both([](const DeviceStatus& status) {
                          return status.connected && status.stage == BattleStage::MatchProper;
                        }) &&
                        seats[0].outageEnd == 0 && seats[1].outageEnd == 0;
    if (!isCalm) return;
    Seat& seat = seats[*closing];
    seat.device.Close();
    seat.faults->CutRelay();
    seat.closed = true;
    seat.status.result = BattleResult::Disconnect;
    seat.status.winner = BattleWinner::Enemy;
    seat.status.finished = true;
    ++report.closedGames;
  }

  // Where the mode keeps it: the back end, for a rated match or an event's, or else the game.
  bool IsStored(const Seat& seat) const {
    const PlayModes mode = seat.device.setup.mode;
    if (mode == PlayModes::Casual || mode == PlayModes::Practice)
      return seat.status.resultsRecorded == 1;
    const std::optional<AnnouncedMatch> match =
        AnnouncedMatchOf(server.PlayerWithId(seat.status.playerId));
    if (!match) return false;
    const bool rated = mode == PlayModes::Ranked || mode == PlayModes::Tournament;
    const bool atEvent = mode == PlayModes::Tournament || mode == PlayModes::ClosedDeck;
    return (!rated || match->rankedAnswer) && (!atEvent || match->eventAnswer);
  }

  // The answers may still be on their way, or a report lost to a cut be sent again.
  void AwaitStoredResults() {
    const double end = Clock::RealSeconds() + kLongestWaitForResults;
    while (!(IsStored(seats[0]) && IsStored(seats[1])) && Clock::RealSeconds() < end) Beat();
  }

  // Each side has one result, and at most one of them is a loss.
  void JudgeResults() {
    const DeviceStatus &a = seats[0].status, &b = seats[1].status;
    const auto is = [](BattleWinner winner) {
      return [winner](const DeviceStatus& status) { return status.winner == winner; };
    };
    report.playedOut = a.result == BattleResult::BattleVictory && b.result == a.result;
    const bool oneLost = a.winner == BattleWinner::Enemy || b.winner == BattleWinner::Enemy;
    const std::string results = fmt::format("{} by {} and {} by {}, after {}", a.winner, a.result,
                                            b.winner, b.result, lastMove);

    const int refused =
        server.Records()
            .First(
                "SELECT count(*) FROM events WHERE name IN ('onRankedMatchOver', "
                "'onBattleEventStageFinished') AND json_extract(body, '$.succeeded') = 0")
            ->Int(0);
    if (refused > 0) {
      report.refusedResult = fmt::format("The back end refused {} reports: {}", refused, results);
    }
    for (int i = 0; i < 2; ++i) {
      if (!IsStored(seats[i]))
        report.unrecordedResult = fmt::format("Device {} has no result stored: {}", i, results);
    }
    if (a.resultsRecorded > 1 || b.resultsRecorded > 1) {
      report.doubleResult = "A device has recorded two results: " + results;
    } else if (!oneLost && !Both(is(BattleWinner::Draw))) {
      report.doubleResult = "Both claim the match: " + results;
    } else if (report.playedOut && Both(is(BattleWinner::Enemy))) {
      report.desync = "Each saw its own warlord fall: " + results;
    } else if (Both(is(BattleWinner::Enemy)) && report.restartsPastCountdown == 0) {
      report.bothLost = "Both have lost: " + results;
    }
  }

  struct Seen {
    Seen(int seat, std::string state) : seat(seat), state(std::move(state)) {}
    int seat;
    std::string state;
    bool confirmed = false;  // By the other device.
  };

  const double beat;
  const std::optional<int> closing;  // The seat of the game to close.
  Seat seats[2];  // Early, so that the processes inherit neither the clock nor the server.
  VirtualClock clock;
  TestServer server{{.keepsRelayRooms = true}};
  std::unique_ptr<FaultyTransport> lines[2]{
      std::make_unique<FaultyTransport>(server.NewTransport(), seats[0].faults),
      std::make_unique<FaultyTransport>(server.NewTransport(), seats[1].faults)};

  DuelReport report;
  std::map<int, Seen> firstSeen;  // By the number of moves played.
  std::string lastMove = "the start";
  double lastProgress = 0;
  double restartAt = 0;  // While the server is down.
};

DuelReport Play(std::uint64_t seed, PlayModes firstMode, PlayModes secondMode,
                std::optional<int> closing) {
  Random::Seed(seed);
  return Referee(seed, firstMode, secondMode, kBeatSeconds[seed % std::size(kBeatSeconds)], closing)
      .Run();
}

}  // namespace

std::string DuelReport::Problems() const {
  std::vector<std::string> all{desync,   stuck,         doubleResult,
                               bothLost, refusedResult, unrecordedResult};
  all.insert(all.end(), errors.begin(), errors.end());
  std::erase(all, "");
  return fmt::format("{}", fmt::join(all, "\n"));
}

DuelReport PlayDuel(std::uint64_t seed) {
  const PlayModes mode = seed % kEventEvery == 0
                             ? kEventModes[seed / kEventEvery % std::size(kEventModes)]
                             : kModes[seed % std::size(kModes)];
  const std::uint64_t ranked = seed / std::size(kModes);
  const bool closes = mode == PlayModes::Ranked && ranked % kClosingEvery == kClosingEvery - 1;
  return Play(seed, mode, mode,
              closes ? std::optional<int>(ranked / kClosingEvery % 2) : std::nullopt);
}

DuelReport PlayDuel(std::uint64_t seed, PlayModes firstMode, PlayModes secondMode) {
  return Play(seed, firstMode, secondMode, std::nullopt);
}

}  // namespace sb
