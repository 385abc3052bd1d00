// The back end's SQLite database. One thread uses it at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sb {

// Only a literal can be a statement, so outside input can only ever be a bound parameter.
struct Sql {
  consteval Sql(const char* text) : text(text) {}

  const char* text;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string_view>;

class Row {
 public:
  bool IsNull(int column) const { return std::holds_alternative<std::monostate>(cells[column]); }
  // Null reads as the empty text, or as 0.
  std::string Text(int column) const;
  std::int64_t Long(int column) const;
  int Int(int column) const { return static_cast<int>(Long(column)); }

 private:
  friend class Store;
  std::vector<std::variant<std::monostate, std::int64_t, std::string>> cells;
};

// Every operation throws std::runtime_error when the database fails.
class Store {
 public:
  using Values = std::initializer_list<SqlValue>;

  // Creates the file or brings its schema up to date: the back end's, unless another is given.
  explicit Store(const std::filesystem::path& file, bool durable = true);
  Store(const std::filesystem::path& file, bool durable, std::span<const char* const> schema);
  ~Store();

  // Returns the number of rows changed.
  int Run(Sql sql, Values values = {});
  std::vector<Row> Rows(Sql sql, Values values = {});
  std::optional<Row> First(Sql sql, Values values = {});
  // The first column of the first row; empty without one.
  std::string TextOf(Sql sql, Values values = {});

  // Commits the work, or rolls it back when it throws.
  void Transaction(const std::function<void()>& work);
  // The same for a part of a transaction. The outer one goes on.
  void Atomically(const std::function<void()>& work);
  // False within a transaction once a failure of the disk has aborted it.
  bool InTransaction() const;

 private:
  struct Database;
  void Migrate(std::span<const char* const> steps);

  std::unique_ptr<Database> database;
};

}  // namespace sb
