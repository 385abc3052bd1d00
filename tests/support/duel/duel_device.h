// One whole game in a process of its own, for the game keeps state in statics. It has no server: it
// plays for one beat at a time, then hands over what it wants sent and waits for what has arrived.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "battle/battle_states.h"
#include "cards/decks/prebuilt_deck.h"
#include "menu/match_context.h"
#include "support/temp_folder.h"

namespace sb {

// A call of a Transport, or an event from one.
struct Traffic {
  enum Call { Post, OpenLink, SendFrame, CloseLink };

  int kind = 0;  // A Call, or a TransportEvent::Kind.
  int id = 0;
  std::vector<std::string> texts;
  SB_FIELDS(kind, id, texts)
};

// The rule state with the board at rest.
struct Snapshot {
  int movesPlayed = 0;
  std::string lastMove;
  std::string state;
  SB_FIELDS(movesPlayed, lastMove, state)
};

// It is sent only when it has changed.
struct DeviceStatus {
  std::string playerId;
  bool inRoom = false;
  bool connected = false;  // With the opponent.
  BattleStage stage = BattleStage::Undefined;
  BattleResult result = BattleResult::Undefined;
  BattleWinner winner = BattleWinner::Draw;
  int resultsRecorded = 0;
  bool finished = false;
  SB_FIELDS(playerId, inRoom, connected, stage, result, winner, resultsRecorded, finished)

  bool operator==(const DeviceStatus&) const = default;
};

struct DeviceReport {
  std::vector<Traffic> calls;
  std::vector<Snapshot> snapshots;
  std::vector<std::string> errors;
  std::optional<DeviceStatus> status;
  SB_FIELDS(calls, snapshots, errors, status)
};

struct DeviceOrder {
  std::vector<Traffic> events;
  // Given once, these let the battle begin.
  std::string characterId;
  std::string opponentId;
  SB_FIELDS(events, characterId, opponentId)
};

struct DeviceSetup {
  std::uint64_t seed = 0;
  PlayModes mode = PlayModes::Ranked;
  double beatSeconds = 0;
  PrebuiltDeck deck;
  int framesPerSecond = 60;
  bool touch = false;
};

class DuelDevice {
 public:
  // It forks, so there must be no open store and no other thread.
  explicit DuelDevice(DeviceSetup deviceSetup);
  ~DuelDevice();
  DuelDevice(const DuelDevice&) = delete;

  const DeviceSetup setup;

  // Throws std::runtime_error when the process has died or hangs.
  DeviceReport AwaitReport();
  void PlayOn(const DeviceOrder& order);
  // Kills the process, as a crash would. It says nothing more.
  void Close();

 private:
  TempFolder dataFolder;
  pid_t process = 0;
  int socket = -1;
};

}  // namespace sb
