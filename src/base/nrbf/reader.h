// Takes typed values out of a parsed stream. Each call throws FormatError when the stream holds
// something else there. Null reads as the empty text or list.
#pragma once

#include <span>
#include <string>

#include "base/clock.h"
#include "base/nrbf/graph.h"

namespace sb::nrbf {

class Reader {
 public:
  // The bytes must outlive the reader.
  explicit Reader(std::string_view bytes) : graph(ParseStream(bytes)) {}

  Slot Root() const { return {Slot::Kind::Object, graph.rootId}; }

  static bool Boolean(Slot slot);
  static std::int64_t Integer(Slot slot, std::int64_t min, std::int64_t max);
  static DateTime Date(Slot slot);
  std::string Text(Slot slot);
  // Of an array or a list.
  std::span<const Slot> Items(Slot slot);
  const GraphObject& Instance(Slot slot, std::string_view className) const;
  // Null when the object has no such member.
  Slot Member(const GraphObject& instance, std::string_view key);

 private:
  const GraphObject& Resolve(Slot slot) const;
  const GraphObject& Resolve(Slot slot, GraphObject::Kind kind) const;
  // References let a small stream stand for a huge record, so what is taken out is bounded too.
  void Spend(std::size_t bytes);

  Graph graph;
  std::size_t bytesLeft = 4 * kMaxBytes;
};

}  // namespace sb::nrbf
