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
)"};

}  // namespace

RoomLedger::RoomLedger(const std::filesystem::path& file, bool threaded, bool durable)
    : store(std::make_unique<Store>(file, durable, kSchema)) {
  if (threaded) writer = std::thread([this] { Loop(); });
}

RoomLedger::~RoomLedger() {
  {
    const std::lock_guard lock(mutex);
    finishing = true;
  }
  changed.notify_one();
  if (writer.joinable()) writer.join();
}

std::vector<KeptRoom> RoomLedger::Rooms() const {
  std::vector<KeptRoom> rooms;
  for (const Row& row : store->Rows("SELECT body FROM rooms ORDER BY serial")) {
    try {
      rooms.push_back(FromJson<KeptRoom>(ParseJson(row.Text(0))));
    } catch (const JsonError& error) {
      Log::Warning("A kept room cannot be read: {}", error.what());
    }
  }
  return rooms;
}

void RoomLedger::Keep(KeptRoom room) {
  const std::int64_t serial = room.serial;
  Change(serial, std::move(room));
}

void RoomLedger::Forget(std::int64_t serial) { Change(serial, std::nullopt); }

void RoomLedger::Change(std::int64_t serial, std::optional<KeptRoom> room) {
  if (!writer.joinable()) return Write({{serial, std::move(room)}});
  {
    const std::lock_guard lock(mutex);
    waiting[serial] = std::move(room);
  }
  changed.notify_one();
}

void RoomLedger::Write(const Changes& changes) {
  try {
    store->Transaction([&] {
      for (const auto& [serial, room] : changes) {
        if (room) {
          store->Run("INSERT OR REPLACE INTO rooms (serial, body) VALUES (?, ?)",
                     {serial, ToJson(*room).dump()});
        } else {
          store->Run("DELETE FROM rooms WHERE serial = ?", {serial});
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
      changed.wait(lock, [this] { return finishing || !waiting.empty(); });
      if (waiting.empty()) return;
      changes.swap(waiting);
    }
    Write(changes);
  }
}

}  // namespace sb
