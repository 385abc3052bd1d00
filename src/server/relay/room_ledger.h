// The rooms of the relay's matches on disk, so that a server that stops, even killed, and starts
// again takes the players of a match back into their room, and keeps it from strangers as before.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "protocol/relay_types.h"

namespace sb {

class Store;

// A room as its players need it to come back: its seats and who holds them.
struct KeptRoom {
  std::int64_t serial = 0;  // Rooms of one name are told apart by this, and the older is lower.
  std::string gameVersion;
  std::string name;
  std::string lobby;
  RoomOptions options;
  std::vector<RelayPlayer> seats;  // Of the players in it, and of those whose seats it holds.
  std::vector<std::string> expectedPlayers;
  int lastActorNumber = 0;
  std::vector<std::string> members;  // Of a room named for a player: who else may use the name.
  SB_FIELDS(serial, gameVersion, name, lobby, options, seats, expectedPlayers, lastActorNumber,
            members)
};

// The room of a direct duel, named when the challenge was accepted and not yet met in: only these
// players may make it or come in.
struct KeptInvitation {
  std::string gameVersion;
  std::string name;
  std::string host;
  std::vector<std::string> players;
  std::int64_t sentAtUnixMs = 0;
  SB_FIELDS(gameVersion, name, host, players, sentAtUnixMs)
};

class RoomLedger {
 public:
  // Threaded, it writes on a thread of its own and nobody waits for the disk; otherwise within
  // each call. Durable, each write waits for the disk. Throws std::runtime_error when the file
  // cannot be opened.
  RoomLedger(const std::filesystem::path& file, bool threaded, bool durable = true);
  // Writes what is waiting.
  ~RoomLedger();
  RoomLedger(const RoomLedger&) = delete;
  RoomLedger& operator=(const RoomLedger&) = delete;

  // Oldest first, as they were at the last write.
  std::vector<KeptRoom> Rooms() const;
  void Keep(KeptRoom room);
  void Forget(std::int64_t serial);

  std::vector<KeptInvitation> Invitations() const;
  void KeepInvitation(KeptInvitation invitation);
  void ForgetInvitation(const std::string& gameVersion, const std::string& name);

 private:
  // Empty to forget.
  struct Changes {
    std::map<std::int64_t, std::optional<KeptRoom>> rooms;
    std::map<std::pair<std::string, std::string>, std::optional<KeptInvitation>> invitations;
    bool IsEmpty() const { return rooms.empty() && invitations.empty(); }
  };

  // Into what waits, and written at once or by the writer.
  void Change(const std::function<void(Changes&)>& change);
  void Write(const Changes& changes);
  void Loop();

  std::unique_ptr<Store> store;
  std::mutex mutex;
  std::condition_variable changed;
  Changes waiting;
  bool finishing = false;
  std::thread writer;  // Last, so that it starts with the rest in place.
};

}  // namespace sb
