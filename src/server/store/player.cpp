/*
 * Reads and changes one player's rows through handles that hold little more than the store and an
 * id, so each call sees what is stored at that moment. Balances are checked or capped before they
 * are written, a friendship is a row in one direction, and old events are dropped to make room
 * before the change is counted. Account and CreatedAt need a player who exists, and so do
 * IsRegistered and Circle, which go through Account.
 */
#include "server/store/player.h"

#include <algorithm>

#include "base/random.h"
#include "server/refusal.h"
#include "server/store/store.h"

namespace sb {
namespace {

constexpr std::string_view kIdDigits = "0123456789ABCDEF";
constexpr std::size_t kIdLength = 16;

}  // namespace

std::string NewId() {
  std::string id(kIdLength, '0');
  for (char& digit : id) digit = Random::Pick(kIdDigits);
  return id;
}

bool LooksLikeId(std::string_view text) {
  // Lower-case digits do not pass, as NewId makes only upper-case ones.
  return text.size() == kIdLength && text.find_first_not_of(kIdDigits) == text.npos;
}

int Purse::Balance() const {
  const auto row = store->First("SELECT amount FROM balances WHERE player = ? AND currency = ?",
                                {playerId, currency});
  return row ? row->Int(0) : 0;
}

void Purse::Earn(int amount) const {
  Require(amount >= 0, "An amount cannot be negative.");
  // The sum is made in 64 bits, so it cannot overflow an int before it is capped. Whatever goes
  // past kMaxBalance is lost.
  SetBalance(std::min(std::int64_t{Balance()} + amount, std::int64_t{kMaxBalance}));
}

void Purse::Spend(int amount) const {
  Require(amount >= 0, "An amount cannot be negative.");
  const int balance = Balance();
  Require(balance >= amount, "The player cannot afford this.", BackendErrorCode::CannotAfford);
  SetBalance(balance - amount);
}

void Purse::SetBalance(std::int64_t amount) const {
  store->Run("REPLACE INTO balances VALUES (?, ?, ?)", {playerId, currency, amount});
}

bool Player::Exists() const {
  return store->First("SELECT 1 FROM players WHERE id = ?", {id}).has_value();
}

AccountInfo Player::Account() const {
  // value() throws when no row has this id, so it cannot stand in for Exists.
  const Row row =
      store->First("SELECT display_name, username, custom_id FROM players WHERE id = ?", {id})
          .value();
  return {id, row.Text(0), row.Text(1), row.Text(2)};
}

DateTime Player::CreatedAt() const {
  return DateTime::FromUnixMs(
      store->First("SELECT created FROM players WHERE id = ?", {id}).value().Long(0));
}

std::vector<Character> Player::Characters() const {
  std::vector<Character> characters;
  for (const Row& row :
       store->Rows("SELECT id, name FROM characters WHERE player = ? ORDER BY serial", {id})) {
    characters.push_back({row.Text(0), row.Text(1), {*store, row.Text(0), "character"}});
  }
  return characters;
}

// Searches only this player's characters, so the id of someone else's is refused just like one
// that does not exist.
Character Player::CharacterWithId(std::string_view characterId) const {
  for (Character& character : Characters()) {
    if (character.id == characterId) return std::move(character);
  }
  Refuse("The player has no such character.", BackendErrorCode::NotFound);
}

Character Player::AddCharacter(const std::string& name) const {
  std::string characterId;
  // Draws again while the id is taken, because the id alone is what owns the character's data bag.
  do {
    characterId = NewId();
  } while (store->First("SELECT 1 FROM characters WHERE id = ?", {characterId}));
  store->Run("INSERT INTO characters VALUES (NULL, ?, ?, ?)", {characterId, id, name});
  return CharacterWithId(characterId);
}

std::vector<FriendInfo> Player::Friends() const {
  std::vector<FriendInfo> friends;
  for (const Row& row : store->Rows("SELECT id, display_name FROM friends JOIN players ON id = "
                                    "friend WHERE player = ? ORDER BY friends.rowid",
                                    {id})) {
    friends.push_back({row.Text(0), row.Text(1)});
  }
  return friends;
}

bool Player::HasFriend(std::string_view playerId) const {
  return store->First("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {id, playerId})
      .has_value();
}

void Player::AddFriend(std::string_view playerId) const {
  // A friend already on the list keeps their row, and with it their place in Friends. The other
  // player's list is not touched.
  store->Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {id, playerId});
}

void Player::RemoveFriend(std::string_view playerId) const {
  store->Run("DELETE FROM friends WHERE player = ? AND friend = ?", {id, playerId});
}

FriendCircle Player::Circle() const {
  FriendCircle circle{Account().displayName};
  // Joins the list with itself turned round, so only mutual friends remain. If A lists B and C but
  // only B lists A, the circle of A holds B alone.
  for (const Row& row :
       store->Rows("SELECT mine.friend FROM friends AS mine JOIN friends AS theirs "
                   "ON theirs.player = mine.friend AND theirs.friend = mine.player "
                   "WHERE mine.player = ?",
                   {id})) {
    circle.friends.push_back(row.Text(0));
  }
  return circle;
}

std::optional<int> Player::Statistic(std::string_view name) const {
  const auto row =
      store->First("SELECT value FROM statistics WHERE player = ? AND name = ?", {id, name});
  return row ? std::optional(row->Int(0)) : std::nullopt;
}

std::map<std::string, int> Player::Statistics() const {
  std::map<std::string, int> values;
  for (const Row& row : store->Rows("SELECT name, value FROM statistics WHERE player = ?", {id})) {
    values[row.Text(0)] = row.Int(1);
  }
  return values;
}

void Player::SetStatistic(std::string_view name, int value) const {
  if (Statistic(name) == value) return;  // Writing it again would lose the player a tie.
  // The null asks for a new serial, which places the player behind those who already have this
  // value.
  store->Run("REPLACE INTO statistics VALUES (NULL, ?, ?, ?)", {id, name, value});
}

// Rows and count have to change together, hence the single Atomically. The event goes in first, so
// that its serial is known and the trimming can spare it. Then change gathers the net bytes, the
// new event less all that was deleted, and Holdings is told once at the end.
std::optional<std::string> Player::RecordEvent(std::string_view name, const Json& body) const {
  const std::string text = JsonText(body);
  std::int64_t serial = 0;
  try {
    store->Atomically([&] {
      serial = store
                   ->First("INSERT INTO events VALUES (NULL, ?, ?, ?, ?) RETURNING serial",
                           {id, name, text, Clock::UtcNow().UnixMs()})
                   ->Long(0);
      auto change = static_cast<std::int64_t>(name.size() + text.size());
      // In descending order the offset skips the newest kEventsKept events, the new one among
      // them, and deletes from the next one down. With no more than that many, the inner select is
      // null and nothing is deleted. The casts count bytes, to match size() above.
      for (const Row& row : store->Rows(
               R"(DELETE FROM events WHERE player = ?1 AND serial <= (
                    SELECT serial FROM events WHERE player = ?1 ORDER BY serial DESC
                    LIMIT 1 OFFSET ?2)
                  RETURNING length(CAST(name AS BLOB)) + length(CAST(body AS BLOB)))",
               {id, std::int64_t{kEventsKept}})) {
        change -= row.Long(0);
      }
      const Holdings held = Stored();
      // The stored count stays as it was throughout the loop; only change falls. With 255 KiB
      // held, a new event of 3 KiB and an oldest one of 2 KiB, 258 is over the 256 allowed, and
      // one deletion brings it to 256, which fits.
      while (held.Of(kEventAllowance) + change > kEventAllowance.perAccount) {
        const std::optional<Row> oldest = store->First(
            R"(DELETE FROM events WHERE serial = (
                 SELECT min(serial) FROM events WHERE player = ?1 AND serial != ?2)
               RETURNING length(CAST(name AS BLOB)) + length(CAST(body AS BLOB)))",
            {id, serial});
        // Only the new event is left, and it is too large by itself. Change then refuses it.
        if (!oldest) break;
        change -= oldest->Long(0);
      }
      // This can still refuse for the origin, as the loop looked only at the account's own
      // allowance. When the deletions outweigh the new event, change is not positive and passes
      // even at an address that is full.
      held.Change(kEventAllowance, change);
    });
  } catch (const Refusal&) {
    // Only a refusal becomes an empty result; any other exception goes on to the caller.
    return std::nullopt;
  }
  return std::to_string(serial);
}

}  // namespace sb
