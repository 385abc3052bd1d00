/*
 * Forks a child process that plays a whole game and trades one-line JSON records with it over a
 * socket pair. In the child, the game's transport calls, snapshots, logged errors and changed
 * status gather in a tray. When a beat is over, EndBeat sends the tray and blocks until an order
 * comes, whose events the transport then hands to the game. The child speaks first, so the parent
 * must alternate AwaitReport and PlayOn, in that order.
 */
#include "support/duel/duel_device.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/json.h"
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_setup.h"
#include "battle/online/online_battle.h"
#include "battle/queue/action_pump.h"
#include "cards/decks/owned_hero.h"
#include "net/connection.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"
#include "protocol/wire.h"
#include "support/duel/online_seat.h"
#include "support/duel/random_player.h"
#include "support/duel/rule_state.h"
#include "support/game_rig.h"

namespace sb {
namespace {

constexpr timeval kLongestBeat{.tv_sec = 60, .tv_usec = 0};  // In wall time.
constexpr float kSecondsBeforeSendingAgain = 3;

void SendRecord(int socket, const auto& record) {
  const std::string line = JsonText(ToJson(record)) + '\n';
  // With MSG_NOSIGNAL, a dead peer makes the send fail instead of killing this process with
  // SIGPIPE; the loss then shows at the next receive.
  send(socket, line.data(), line.size(), MSG_NOSIGNAL);
}

// The two ends take turns, so nothing follows the end of the line.
template <class Record>
std::optional<Record> ReceiveRecord(int socket) {
  std::string line;
  // A stream keeps no record boundaries, so reading goes on until the newline. A record of 40,000
  // bytes needs at least three passes of 16,384.
  while (!line.ends_with('\n')) {
    char buffer[1 << 14];
    const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
    if (size < 0 && errno == EINTR) continue;
    // Zero means that the other end has closed, and a negative size also covers a timeout. A line
    // that came in part is dropped.
    if (size <= 0) return std::nullopt;
    line.append(buffer, size);
  }
  return FromJson<Record>(ParseJson(line));
}

// A base of PacedGame listed before GameRig, so that it is built before the rig, whose connect
// callback keeps a pointer to it, and destroyed after it.
struct Trays {
  DeviceReport out;
  std::vector<TransportEvent> in;
};

class TrayTransport : public Transport {
 public:
  explicit TrayTransport(Trays& trays) : trays(trays) {}

  void Post(int requestId, const WireRequest& request) override {
    // The receiver finds these by position: operation, ticket, body.
    Put({Traffic::Post, requestId, {request.operation, request.ticket, request.body}});
  }
  void OpenLink(int linkId) override { Put({Traffic::OpenLink, linkId, {}}); }
  void SendFrame(const std::string& frame) override { Put({Traffic::SendFrame, 0, {frame}}); }
  void CloseLink() override { Put({Traffic::CloseLink, 0, {}}); }
  // The exchange empties the tray, so each event is handed over once.
  std::vector<TransportEvent> TakeEvents() override { return std::exchange(trays.in, {}); }

 private:
  void Put(Traffic call) { trays.out.calls.push_back(std::move(call)); }

  Trays& trays;
};

// What runs in the child process. It ends when the socket closes.
class PacedGame : Trays, GameRig {
 public:
  PacedGame(const DeviceSetup& setup, const std::filesystem::path& dataFolder, int socket)
      : GameRig({.scene = "",
                 .seed = setup.seed,
                 .touch = setup.touch,
                 .dataFolder = dataFolder,
                 .connect =
                     [trays = static_cast<Trays*>(this)](const auto&) {
                       return std::make_unique<Connection>(std::make_unique<TrayTransport>(*trays));
                     },
                 .extraScenes = {{"GameMenu", [](Node*) {}}}}),
        setup(setup),
        socket(socket) {
    frameSeconds = 1.0f / setup.framesPerSecond;
  }

  [[noreturn]] void Play() {
    RunProtected("a duel", [this] {
      EnterBattle();
      RandomPlayer(*this, *battle).PlayToTheEnd();
    });
    // The frames must go on after the battle, for the beats run inside them: results can still be
    // sent and reports still reach the parent. The way out is the _exit in EndBeat, or a kill.
    for (;;) {
      Step(static_cast<int>(kSecondsBeforeSendingAgain / frameSeconds));
      SendUnrecordedResultAgain();
    }
  }

 private:
  void EnterBattle() {
    SignInWithDeck(*this, setup.deck);
    // Beats go on during this wait, and one of them brings the order that fills in the start.
    WaitUntil("the start", [this] { return !start.characterId.empty(); });
    PlayerDataManager::singletonManager->currentHero()->backendCharacterId = start.characterId;

    ChooseMode(*this, setup.mode);
    if (setup.mode == PlayModes::Casual) AgreeOnDuelWith(start.opponentId);
    LoadScene("Battle");
    // Until this is set, Status leaves out the battle and WatchBoard is not called.
    battle = Stage::Find<BattleManager>("BattleManager");
    Step(2);
    if (setup.mode == PlayModes::Practice) battle->setup->SetupPracticeBattleRoom();
  }

  // As a person does when the result screen says that the result was not recorded.
  void SendUnrecordedResultAgain() {
    if (battle && CanTap("ResultPopup/Retry")) Tap("ResultPopup/Retry");
  }

  void RunFrame(float seconds) override {
    while (Clock::RealSeconds() > beats * setup.beatSeconds) EndBeat();
    // Beats end before the frame, so it already sees the events of the new order. With beats of
    // 0.5 seconds the first ends once the clock has passed 0, the second once it has passed 0.5; a
    // long frame may end several.
    GameRig::RunFrame(seconds);
    if (battle) WatchBoard();
  }

  // Also after a move that was taken back, which must have left everything as it was.
  void WatchBoard() {
    const bool turnIsOpen = battle->MayAct(battle->playerTurnFlag) || battle->resolvingTurnEndFlag;
    const bool isAtRest = turnIsOpen && !battle->IsOver() && !battle->pump->IsResolving() &&
                          battle->pump->Queues().OnlyHeldMovesLeft();
    const OnlineBattle& online = *battle->online;
    // One snapshot for each time the board comes to rest. The count of moves catches a move that
    // starts and settles within one frame: at rest with 5 moves, then at rest with 6, gives a new
    // snapshot though no unrest was seen.
    if (isAtRest && (!wasAtRest || movesSeen != online.MovesPlayed())) {
      movesSeen = online.MovesPlayed();
      out.snapshots.push_back({movesSeen, online.LastMove(), DescribeRuleState(*battle)});
    }
    wasAtRest = isAtRest;
  }

  DeviceStatus Status() const {
    const PlayerDataManager* profile = PlayerDataManager::singletonManager;
    // The empty status equals the initial value of reported, so nothing is sent for it.
    if (!profile) return {};
    DeviceStatus now{.playerId = profile->backendPlayerId,
                     .inRoom = Connection::Relay().InRoom(),
                     .resultsRecorded = profile->rankedMatchesPlayed +
                                        profile->casualMatchesPlayed +
                                        profile->practiceMatchesPlayed};
    if (!battle) return now;
    now.connected =
        battle->battleNetworkManager->battleConnectionStatus == BattleConnectionStatus::connected;
    now.stage = battle->battleStage;
    now.result = battle->matchCancelled ? BattleResult::Cancelled : battle->ending->battleResult;
    now.winner = battle->ending->battleWinner;
    now.finished = battle->matchCancelled || battle->GetUIState() == UIstateOptions::postBattle;
    return now;
  }

  void EndBeat() {
    if (const DeviceStatus now = Status(); now != reported) out.status = reported = now;
    // The exchange leaves an empty report, without a status, for the next beat.
    SendRecord(socket, std::exchange(out, {}));

    const std::optional<DeviceOrder> order = ReceiveRecord<DeviceOrder>(socket);
    // _exit skips the exit handlers and static destructors that the fork copied from the parent.
    if (!order) _exit(EXIT_SUCCESS);
    // Every event must carry at least one text, for at() throws on an empty list.
    for (const Traffic& event : order->events)
      in.push_back({static_cast<TransportEvent::Kind>(event.kind), event.id, event.texts.at(0)});
    // Later orders leave the character id empty, and so do not wipe the start.
    if (!order->characterId.empty()) start = *order;
    ++beats;
  }

  // Refers to the setup of the DuelDevice, which must outlive the game.
  const DeviceSetup& setup;
  const int socket;
  const LogListener listener{
      LogLevel::Error, [this](LogLevel, std::string_view line) { out.errors.emplace_back(line); }};
  int beats = 0;
  DeviceOrder start;
  DeviceStatus reported;
  Ref<BattleManager> battle;
  bool wasAtRest = false;
  int movesSeen = 0;
};

}  // namespace

DuelDevice::DuelDevice(DeviceSetup deviceSetup) : setup(std::move(deviceSetup)) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (process = fork()) < 0)
    throw std::system_error(errno, std::generic_category(), "A second process");
  if (process == 0) {
    // Were this copy left open, the child's receive would not see the end of the stream when the
    // parent closes its own.
    close(ends[0]);
    RunProtected("a device", [&] { PacedGame(setup, dataFolder.Path(), ends[1]).Play(); });
    // Reached only if Play has thrown. The child must not return from this constructor, or it
    // would run the caller's code a second time.
    _exit(EXIT_FAILURE);
  }
  // With the child's end open only in the child, its death ends the stream at once instead of
  // after the timeout.
  close(ends[1]);
  socket = ends[0];
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestBeat, sizeof kLongestBeat);
}

DuelDevice::~DuelDevice() {
  Close();
  close(socket);
}

void DuelDevice::Close() {
  // Makes a second call harmless. It also matters because kill with process 0 would signal the
  // caller's whole process group.
  if (process <= 0) return;
  kill(process, SIGKILL);
  // Reaps the child, which would otherwise stay behind as a zombie.
  waitpid(process, nullptr, 0);
  process = 0;
}

DeviceReport DuelDevice::AwaitReport() {
  std::optional<DeviceReport> report = ReceiveRecord<DeviceReport>(socket);
  if (!report) throw std::runtime_error("A device has crashed or hangs");
  return std::move(*report);
}

void DuelDevice::PlayOn(const DeviceOrder& order) { SendRecord(socket, order); }

}  // namespace sb
