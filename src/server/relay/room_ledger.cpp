/*
 * Keeps rooms and invitations in SQLite tables, one JSON body per row, so that they can be read
 * back after a restart. Every change goes into a batch that holds the latest state for each key,
 * where an empty value stands for a deletion. With a writer thread, the batch gathers under the
 * mutex until Loop swaps it out and writes it; without one, Change writes it within the call.
 * Either way a batch is one transaction.
 */
#include "server/relay/room_ledger.h"

#include <array>

#include "base/json.h"
#include "base/log.h"
#include "server/store/store.h"

namespace sb {
namespace {

constexpr std::array kSchema{R"(
CREATE TABLE rooms (
  serial INTEGER PRIMARY KEY,
  body TEXT NOT NULL
) STRICT;
)",
                             R"(
CREATE TABLE invitations (
  game_version TEXT NOT NULL,
  name TEXT NOT NULL,
  body TEXT NOT NULL,
  PRIMARY KEY (game_version, name)
) STRICT;
)"};

// Each written row read back, leaving out what cannot be read.
template <class Kept>
std::vector<Kept> Read(const std::vector<Row>& rows) {
  std::vector<Kept> kept;
  for (const Row& row : rows) {
    try {
      kept.push_back(FromJson<Kept>(ParseJson(row.Text(0))));
    } catch (const JsonError& error) {
      Log::Warning("A kept room or duel cannot be read: {}", error.what());
    }
  }
  return kept;
}

}  // namespace

RoomLedger::RoomLedger(const std::filesystem::path& file, bool threaded, bool durable)
    : store(std::make_unique<Store>(file, durable, kSchema)) {
  if (threaded) writer = std::thread([this] { Loop(); });
}

RoomLedger::~RoomLedger() {
  {
    // Set under the mutex, so that the writer cannot miss it between testing its condition and
    // going to sleep.
    const std::lock_guard lock(mutex);
    finishing = true;
  }
  changed.notify_one();
  if (writer.joinable()) writer.join();
}

std::vector<KeptRoom> RoomLedger::Rooms() const {
  return Read<KeptRoom>(store->Rows("SELECT body FROM rooms ORDER BY serial"));
}

void RoomLedger::Keep(KeptRoom room) {
  // The move is only a cast until the assignment runs, and by then the serial has been read for
  // the key.
  Change([&](Changes& changes) { changes.rooms[room.serial] = std::move(room); });
}

void RoomLedger::Forget(std::int64_t serial) {
  // An empty value and not an erased entry, since an earlier batch may have written the row. Keep
  // and then Forget of serial 7 in one batch leaves just the deletion.
  Change([&](Changes& changes) { changes.rooms[serial] = std::nullopt; });
}

std::vector<KeptInvitation> RoomLedger::Invitations() const {
  return Read<KeptInvitation>(store->Rows("SELECT body FROM invitations"));
}

void RoomLedger::KeepInvitation(KeptInvitation invitation) {
  Change([&](Changes& changes) {
    changes.invitations[{invitation.gameVersion, invitation.name}] = std::move(invitation);
  });
}

void RoomLedger::ForgetInvitation(const std::string& gameVersion, const std::string& name) {
  Change([&](Changes& changes) { changes.invitations[{gameVersion, name}] = std::nullopt; });
}

void RoomLedger::Change(const std::function<void(Changes&)>& change) {
  if (!writer.joinable()) {
    Changes changes;
    change(changes);
    return Write(changes);
  }
  {
    const std::lock_guard lock(mutex);
    change(waiting);
  }
  changed.notify_one();
}

void RoomLedger::Write(const Changes& changes) {
  try {
    store->Transaction([&] {
      for (const auto& [serial, room] : changes.rooms) {
        if (room) {
          store->Run("INSERT OR REPLACE INTO rooms (serial, body) VALUES (?, ?)",
                     {serial, ToJson(*room).dump()});
        } else {
          store->Run("DELETE FROM rooms WHERE serial = ?", {serial});
        }
      }
      for (const auto& [key, invitation] : changes.invitations) {
        if (invitation) {
          store->Run(
              "INSERT OR REPLACE INTO invitations (game_version, name, body) VALUES (?, ?, ?)",
              {key.first, key.second, ToJson(*invitation).dump()});
        } else {
          store->Run("DELETE FROM invitations WHERE game_version = ? AND name = ?",
                     {key.first, key.second});
        }
      }
    });
  } catch (const std::runtime_error& error) {
    // The rooms go on in memory; only a restart would forget them.
    Log::Error("The relay's rooms cannot be written: {}", error.what());
  }
}

void RoomLedger::Loop() {
  for (;;) {
    Changes changes;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return finishing || !waiting.IsEmpty(); });
      // Nothing waits, so it was woken to finish. If changes still wait at that point, they are
      // written first and the next round ends the thread.
      if (waiting.IsEmpty()) return;
      // The swap leaves an empty batch behind and lets the lock go before the disk is touched, so
      // callers are not held up by a write.
      std::swap(changes, waiting);
    }
    Write(changes);
  }
}

}  // namespace sb
