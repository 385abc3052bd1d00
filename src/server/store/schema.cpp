/*
 * Holds the store's SQL as an ordered list of five migration steps, each a script of one or more
 * statements. Store::Migrate compares the list's length with the version the database file
 * carries, runs the steps from that index on and records the new length: a new file at version 0
 * runs all five, a file at version 3 the last two. The position in the list is the version number,
 * so a new step goes at the end; inserting, removing or reordering steps would make existing
 * stores skip or repeat work. The third and fourth steps also compute totals from rows already
 * stored.
 */
#include "server/store/schema.h"

#include <array>

namespace sb {
namespace {

// Times are milliseconds since 1970. A "digest" stands in for a secret.
constexpr std::array kSteps{R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  display_name TEXT UNIQUE COLLATE NOCASE,
  username TEXT UNIQUE COLLATE NOCASE,
  email TEXT UNIQUE COLLATE NOCASE,
  password_hash TEXT,
  custom_id TEXT UNIQUE,
  created INTEGER NOT NULL
) STRICT, WITHOUT ROWID;

CREATE TABLE devices (
  digest TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players,
  last_used INTEGER NOT NULL
) STRICT, WITHOUT ROWID;
CREATE INDEX devices_by_player ON devices (player);

CREATE TABLE tickets (
  digest TEXT NOT NULL UNIQUE,
  player TEXT NOT NULL REFERENCES players,
  expires INTEGER NOT NULL
) STRICT;
CREATE INDEX tickets_by_player ON tickets (player);

CREATE TABLE password_resets (
  player TEXT PRIMARY KEY REFERENCES players,
  digest TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL
) STRICT, WITHOUT ROWID;

-- The owner is a player, a character, or empty for what belongs to the whole game.
CREATE TABLE data (
  owner TEXT NOT NULL,
  scope TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (owner, scope, key)
) STRICT, WITHOUT ROWID;

CREATE TABLE characters (
  serial INTEGER PRIMARY KEY,
  id TEXT NOT NULL UNIQUE,
  player TEXT NOT NULL REFERENCES players,
  name TEXT NOT NULL
) STRICT;
CREATE INDEX characters_by_player ON characters (player);

CREATE TABLE items (
  serial INTEGER PRIMARY KEY AUTOINCREMENT,
  player TEXT NOT NULL REFERENCES players,
  item TEXT NOT NULL,
  class TEXT NOT NULL,
  uses INTEGER NOT NULL CHECK (uses > 0),
  expires INTEGER,
  custom_data TEXT NOT NULL
) STRICT;
CREATE INDEX items_by_player ON items (player, item);
CREATE VIEW inventory AS
  SELECT class, item, CAST(serial AS TEXT) AS instance, uses, expires, custom_data, player, serial
  FROM items;

CREATE TABLE balances (
  player TEXT NOT NULL REFERENCES players,
  currency TEXT NOT NULL,
  amount INTEGER NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (player, currency)
) STRICT, WITHOUT ROWID;

CREATE TABLE friends (
  player TEXT NOT NULL REFERENCES players,
  friend TEXT NOT NULL REFERENCES players,
  UNIQUE (player, friend)
) STRICT;

-- Among equal values the lower serial, which got there first, ranks higher.
CREATE TABLE statistics (
  serial INTEGER PRIMARY KEY AUTOINCREMENT,
  player TEXT NOT NULL REFERENCES players,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  UNIQUE (player, name)
) STRICT;
CREATE INDEX statistics_by_rank ON statistics (name, value DESC, serial);

CREATE TABLE events (
  serial INTEGER PRIMARY KEY,
  player TEXT NOT NULL,
  name TEXT NOT NULL,
  body TEXT NOT NULL,
  time INTEGER NOT NULL
) STRICT;
)",
                            R"(
-- The names as the server compares them, which the server keeps up to date on opening the store.
ALTER TABLE players ADD COLUMN display_key TEXT;
ALTER TABLE players ADD COLUMN username_key TEXT;
CREATE INDEX players_by_display_key ON players (display_key);
CREATE INDEX players_by_username_key ON players (username_key);
)",
                            R"(
-- The names as the server compares them in capitals as well.
ALTER TABLE players ADD COLUMN display_capitals_key TEXT;
ALTER TABLE players ADD COLUMN username_capitals_key TEXT;
CREATE INDEX players_by_display_capitals_key ON players (display_capitals_key);
CREATE INDEX players_by_username_capitals_key ON players (username_capitals_key);

-- A digest of the address that an account was made from: the accounts made in one place share an
-- allowance of storage.
ALTER TABLE players ADD COLUMN origin TEXT;

-- What a player, or the accounts of one origin, hold of what players write.
CREATE TABLE holdings (
  holder TEXT NOT NULL,
  kind TEXT NOT NULL,
  amount INTEGER NOT NULL,
  PRIMARY KEY (holder, kind)
) STRICT, WITHOUT ROWID;

CREATE INDEX events_by_player ON events (player, serial);
-- Each player keeps their latest 1,000 events.
DELETE FROM events WHERE serial IN (
  SELECT serial FROM (SELECT serial, row_number() OVER (PARTITION BY player ORDER BY serial DESC)
                             AS newer FROM events)
  WHERE newer > 1000);

INSERT INTO holdings
  SELECT owner, 'user data', sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)))
  FROM data WHERE scope = 'user' GROUP BY owner;
INSERT INTO holdings
  SELECT player, 'event bytes', sum(length(CAST(name AS BLOB)) + length(CAST(body AS BLOB)))
  FROM events GROUP BY player;
)",
                            R"(
-- The first 4 KiB of each account's user data are its own, and no longer count for its origin.
REPLACE INTO holdings
  SELECT players.origin, 'user data', sum(max(holdings.amount - 4096, 0))
  FROM holdings JOIN players ON players.id = holdings.holder
  WHERE holdings.kind = 'user data' AND players.origin IS NOT NULL GROUP BY players.origin;
)",
                            R"(
-- Where each account has lately signed in with its right password, by the digest of the address:
-- it is at home there as where it was made, and has a share of the password work there.
CREATE TABLE home_places (
  player TEXT NOT NULL,
  origin TEXT NOT NULL,
  signed_in INTEGER NOT NULL,
  PRIMARY KEY (player, origin)
) STRICT, WITHOUT ROWID;
)"};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run, and its size is the
// version of an up-to-date store. Order counts within the third step: events beyond a player's
// latest 1,000 go before the sums are taken, so the sums cover only what is kept, and the casts to
// BLOB make length count bytes, not characters. The fourth step sums what each account holds above
// 4,096 bytes: accounts of one origin with 10,000 and 3,000 bytes give 5,904 + 0. REPLACE
// overwrites a total already there for that origin instead of failing on the primary key.
std::span<const char* const> SchemaSteps() { return kSteps; }

}  // namespace sb
