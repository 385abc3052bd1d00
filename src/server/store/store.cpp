/*
 * Opens the SQLite file, brings its tables up to date and runs statements on a single connection.
 * Run, Rows, First and TextOf all go through Database::Bind, which keeps one prepared statement
 * for each SQL literal and binds fresh values to it. Rows copies the cells out, so results stay
 * valid when the statement is used again. Transaction and Atomically send their own BEGIN,
 * SAVEPOINT and the like through Run and undo the work when it throws.
 */
#include "server/store/store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <unordered_map>

#include "server/store/schema.h"

namespace sb {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The store holds password hashes and mail addresses.
const std::filesystem::path& InPrivateFolder(const std::filesystem::path& file) {
  // create_directories returns true only when it made a folder, so a folder that was already there
  // keeps its permissions. SQLite creates a missing file but not a missing folder, so this has to
  // run before the connection opens.
  if (file.has_parent_path() && std::filesystem::create_directories(file.parent_path())) {
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
  }
  return file;
}

}  // namespace

struct Store::Database {
  // Declared before the statements so that it is destroyed after them: SQLite will not close a
  // connection cleanly while prepared statements remain.
  SQLite::Database connection;
  std::unordered_map<const char*, SQLite::Statement> statements;

  explicit Database(const std::filesystem::path& file)
      : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    using std::filesystem::perms;
    // The file exists only once the connection has opened it, so its permissions are set here and
    // not earlier.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  }

  // The map's key is the literal's address, not its text, so one literal is prepared once and
  // equal text at another address may be prepared again. The reference returned is shared: the
  // next Bind of the same literal resets it.
  SQLite::Statement& Bind(Sql sql, Values values) {
    SQLite::Statement& statement =
        statements.try_emplace(sql.text, connection, sql.text).first->second;
    // Resets without throwing, since SQLite's reset reports again the error of a previous failed
    // run, which its caller has already seen.
    statement.tryReset();
    int index = 0;
    for (const SqlValue& value : values) {
      // SQLite numbers parameters from 1.
      ++index;
      if (const auto* text = std::get_if<std::string_view>(&value)) {
        statement.bind(index, std::string(*text));
      } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
        statement.bind(index, *number);
      } else {
        statement.bind(index);
      }
    }
    return statement;
  }
};

std::string Row::Text(int column) const {
  return IsNull(column) ? "" : std::get<std::string>(cells[column]);
}

std::int64_t Row::Long(int column) const {
  return IsNull(column) ? 0 : std::get<std::int64_t>(cells[column]);
}

Store::Store(const std::filesystem::path& file, bool durable)
    : Store(file, durable, SchemaSteps()) {}

Store::Store(const std::filesystem::path& file, bool durable, std::span<const char* const> schema)
    : database(std::make_unique<Database>(InPrivateFolder(file))) {
  database->connection.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  // These come before the transaction below, because SQLite ignores a change of foreign_keys
  // inside one and cannot switch to WAL there.
  database->connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
  // Otherwise each savepoint takes, and gives back, a 64 KiB buffer for a file that is never
  // needed.
  database->connection.exec("PRAGMA temp_store = MEMORY");
  // One transaction covers all missing steps and the version number, so a failing step leaves the
  // file at its old version with its old tables.
  Transaction([&] { Migrate(schema); });
}

Store::~Store() = default;

void Store::Migrate(std::span<const char* const> steps) {
  const auto version = static_cast<std::size_t>(First("PRAGMA user_version")->Long(0));
  if (version > steps.size()) throw std::runtime_error("the store is from a newer version");
  if (version == steps.size()) return;
  for (const char* step : steps.subspan(version)) database->connection.exec(step);
  database->connection.exec(fmt::format("PRAGMA user_version = {}", steps.size()));
}

int Store::Run(Sql sql, Values values) { return database->Bind(sql, values).exec(); }

std::vector<Row> Store::Rows(Sql sql, Values values) {
  SQLite::Statement& statement = database->Bind(sql, values);
  std::vector<Row> rows;
  // Steps until no row is left, which also ends the statement's read of the database; a cell that
  // is neither integer nor text stays null.
  while (statement.executeStep()) {
    auto& cells = rows.emplace_back().cells;
    cells.resize(statement.getColumnCount());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      const SQLite::Column column = statement.getColumn(i);
      if (column.isInteger()) cells[i] = column.getInt64();
      if (column.isText()) cells[i] = column.getString();
    }
  }
  return rows;
}

std::optional<Row> Store::First(Sql sql, Values values) {
  // Fetches the whole result and keeps one row, so no half-read statement is left open.
  std::vector<Row> rows = Rows(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::string Store::TextOf(Sql sql, Values values) {
  const std::optional<Row> row = First(sql, values);
  return row ? row->Text(0) : "";
}

void Store::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at the start, waiting up to kBusyTimeoutMs for it, rather than
  // failing at the first write halfway through. SQLite refuses a BEGIN inside a transaction, so
  // nested work uses Atomically.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // SQLite ends the transaction itself after some failures, such as a full disk. A ROLLBACK
    // would then throw and hide the first error.
    if (InTransaction()) Run("ROLLBACK");
    throw;
  }
}

void Store::Atomically(const std::function<void()>& work) {
  Run("SAVEPOINT part");
  try {
    work();
  } catch (...) {
    if (InTransaction()) {
      Run("ROLLBACK TO part");
      // ROLLBACK TO undoes the work but leaves the savepoint on the stack, so it is released too.
      // Nested calls can share the name, because SQLite picks the most recent savepoint of that
      // name.
      Run("RELEASE part");
    }
    throw;
  }
  Run("RELEASE part");
}

bool Store::InTransaction() const {
  return sqlite3_get_autocommit(database->connection.getHandle()) == 0;
}

}  // namespace sb
