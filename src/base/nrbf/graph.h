// An MS-NRBF stream taken apart into plain data. No class that the stream names is ever looked up
// or built; nrbf.h picks from the graph what one of our own records asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/nrbf/format.h"

namespace sb::nrbf {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The bounds on hostile input. A full collection with a hundred decks has some 10,000 values.
inline constexpr std::size_t kMaxBytes = 8 << 20;
inline constexpr std::size_t kMaxValues = 250'000;
inline constexpr int kMaxDepth = 32;

// A member or an item.
struct Slot {
  enum class Kind : std::uint8_t { Null, Boolean, Integer, DateTime, Object, Unsupported };

  Kind kind = Kind::Null;
  std::int64_t number = 0;  // The value, or an object's id.
};

struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<PrimitiveType> memberTypes;  // None for a member that is a record.
};

struct GraphObject {
  enum class Kind { Text, Class, Array };

  Kind kind;
  std::string_view text;
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Slot> slots;
};

// It refers to the bytes that it was parsed from.
struct Graph {
  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, GraphObject> objects;
};

// Throws FormatError.
Graph ParseStream(std::string_view bytes);

}  // namespace sb::nrbf
