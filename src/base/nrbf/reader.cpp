/*
 * Takes checked values out of a parsed graph. A slot holds either a plain number or the id of an
 * object: NumberOf checks the kind and range of the one, and Resolve follows the other into the
 * graph. Text, Items and Member also draw on one allowance, bytesLeft, which is never refilled, so
 * it bounds the sum of what a reader hands out.
 */
#include "base/nrbf/reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace sb::nrbf {
namespace {

constexpr std::int64_t kLatestTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.
// With the allowance of 32 MiB this stops at 262,144 items in all, or fewer once texts and lookups
// have taken their part.
constexpr std::size_t kBytesPerItem = 128;                        // About one record in memory.

std::int64_t NumberOf(Slot slot, Slot::Kind kind, std::int64_t min, std::int64_t max) {
  if (slot.kind != kind) throw FormatError("a value of another type than expected");
  if (slot.number < min || slot.number > max) throw FormatError("a value out of range");
  return slot.number;
}

}  // namespace

bool Reader::Boolean(Slot slot) { return NumberOf(slot, Slot::Kind::Boolean, 0, 1) == 1; }

std::int64_t Reader::Integer(Slot slot, std::int64_t min, std::int64_t max) {
  return NumberOf(slot, Slot::Kind::Integer, min, max);
}

DateTime Reader::Date(Slot slot) { return {NumberOf(slot, Slot::Kind::DateTime, 0, kLatestTicks)}; }

std::string Reader::Text(Slot slot) {
  if (slot.kind == Slot::Kind::Null) return {};
  const std::string_view text = Resolve(slot, GraphObject::Kind::Text).text;
  Spend(text.size());
  return std::string(text);
}

std::span<const Slot> Reader::Items(Slot slot) {
  if (slot.kind == Slot::Kind::Null) return {};
  const GraphObject& object = Resolve(slot);
  std::span<const Slot> items;
  // The element type follows in the name of a list class, so only the front of the name is
  // compared.
  if (object.layout && object.layout->name.starts_with(kListClass)) {
    items = Resolve(Member(object, kListItems), GraphObject::Kind::Array).slots;
    // The array may be longer than the list. Of 4 slots with a size of 3 the first three are
    // taken; a size of 5 throws, which keeps first() within the array.
    items = items.first(Integer(Member(object, kListSize), 0, std::ssize(items)));
  } else {
    items = Resolve(slot, GraphObject::Kind::Array).slots;
  }
  Spend(items.size() * kBytesPerItem);
  return items;
}

const GraphObject& Reader::Instance(Slot slot, std::string_view className) const {
  const GraphObject& object = Resolve(slot, GraphObject::Kind::Class);
  if (object.layout->name != className)
    throw FormatError(fmt::format("no {} where one belongs", className));
  return object;
}

Slot Reader::Member(const GraphObject& instance, std::string_view key) {
  const std::vector<std::string_view>& names = instance.layout->memberNames;
  // The search runs through the names one by one, so even a failed lookup is charged by their
  // number.
  Spend(names.size());
  const auto found = std::ranges::find(names, key);
  return found == names.end() ? Slot{} : instance.slots[found - names.begin()];
}

const GraphObject& Reader::Resolve(Slot slot) const {
  if (slot.kind != Slot::Kind::Object) throw FormatError("no object where one belongs");
  const auto found = graph.objects.find(static_cast<std::int32_t>(slot.number));
  if (found == graph.objects.end()) throw FormatError("a reference to nothing");
  return found->second;
}

const GraphObject& Reader::Resolve(Slot slot, GraphObject::Kind kind) const {
  const GraphObject& object = Resolve(slot);
  if (object.kind != kind) throw FormatError("an object of another kind than expected");
  return object;
}

void Reader::Spend(std::size_t bytes) {
  // Testing before subtracting keeps the unsigned count from wrapping round.
  if (bytes > bytesLeft) throw FormatError("the stream unfolds to too much");
  bytesLeft -= bytes;
}

}  // namespace sb::nrbf
