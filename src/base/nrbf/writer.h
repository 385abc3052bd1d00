// Writes a tree of values as an MS-NRBF stream. nrbf.h makes the tree from a record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb::nrbf {

// It refers to the texts of the record that it was made from.
struct Value {
  enum class Kind { Boolean, Int32, Int64, DateTime, Text, Record, Array, List };

  Kind kind;
  // Of a record, or of the records in an array or list; empty where these hold texts.
  std::string_view className;
  std::int64_t number = 0;
  std::string_view text;
  std::vector<Value> children;
  std::string_view key;  // As a member of a record.
};

// The root is a record, an array or a list.
std::string WriteStream(const Value& root);

}  // namespace sb::nrbf
