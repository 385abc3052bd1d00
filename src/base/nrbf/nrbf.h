// Records to and from MS-NRBF, the binary format of the save files.
//
// A record or an enumeration is a class under its own bare name, so renaming one changes the
// format. A field is a bool, an int, an int64, a DateTime, a text, an enumeration, a record, or a
// std::vector (an array) or nrbf::List of texts or records. Members are read by name: an unknown
// one is passed over, and a missing or null one leaves the default.
#pragma once

#include <boost/core/demangle.hpp>
#include <limits>
#include <typeinfo>

#include "base/enums.h"
#include "base/fields.h"
#include "base/nrbf/list.h"
#include "base/nrbf/reader.h"
#include "base/nrbf/writer.h"

namespace sb::nrbf {

// Empty for a text.
template <class T>
std::string_view ClassName() {
  static_assert(Record<T> || NamedEnum<T> || std::same_as<T, std::string>);
  if (std::same_as<T, std::string>) return {};
  static const std::string qualified = boost::core::demangle(typeid(T).name());
  return std::string_view(qualified).substr(qualified.rfind(':') + 1);
}

inline Value ToValue(bool flag) { return {.kind = Value::Kind::Boolean, .number = flag}; }
inline Value ToValue(int number) { return {.kind = Value::Kind::Int32, .number = number}; }
inline Value ToValue(std::int64_t number) { return {.kind = Value::Kind::Int64, .number = number}; }
inline Value ToValue(DateTime time) {
  return {.kind = Value::Kind::DateTime, .number = time.ticks};
}
inline Value ToValue(const std::string& text) { return {.kind = Value::Kind::Text, .text = text}; }

template <NamedEnum E>
Value ToValue(E value) {
  const Value number{
      .kind = Value::Kind::Int32, .number = static_cast<int>(value), .key = kEnumValue};
  return {.kind = Value::Kind::Record, .className = ClassName<E>(), .children = {number}};
}

template <Record T>
Value ToValue(const T& record);

template <class T>
Value ToValue(const std::vector<T>& items, Value::Kind kind = Value::Kind::Array) {
  Value value{.kind = kind, .className = ClassName<T>()};
  for (const T& item : items) value.children.push_back(ToValue(item));
  return value;
}

template <class T>
Value ToValue(const List<T>& items) {
  return ToValue(items, Value::Kind::List);
}

template <Record T>
Value ToValue(const T& record) {
  Value value{.kind = Value::Kind::Record, .className = ClassName<T>()};
  ForEachField(record, [&](std::string_view key, const auto& field) {
    value.children.emplace_back(ToValue(field)).key = key;
  });
  return value;
}

inline void Read(Reader& reader, Slot slot, bool& flag) { flag = reader.Boolean(slot); }
inline void Read(Reader& reader, Slot slot, DateTime& time) { time = reader.Date(slot); }
inline void Read(Reader& reader, Slot slot, std::string& text) { text = reader.Text(slot); }

template <std::signed_integral T>
void Read(Reader& reader, Slot slot, T& number) {
  using Limits = std::numeric_limits<T>;
  number = static_cast<T>(reader.Integer(slot, Limits::min(), Limits::max()));
}

// A number without a name leaves the default.
template <NamedEnum E>
void Read(Reader& reader, Slot slot, E& value) {
  int number = 0;
  Read(reader, reader.Member(reader.Instance(slot, ClassName<E>()), kEnumValue), number);
  value = EnumFromNumber<E>(number).value_or(value);
}

template <class T>
void Read(Reader& reader, Slot slot, std::vector<T>& items) {
  items.clear();
  for (const Slot item : reader.Items(slot)) Read(reader, item, items.emplace_back());
}

template <Record T>
void Read(Reader& reader, Slot slot, T& record) {
  const GraphObject& instance = reader.Instance(slot, ClassName<T>());
  record.Fields([&](std::string_view key, auto& field) {
    const Slot member = reader.Member(instance, key);
    if (member.kind != Slot::Kind::Null) Read(reader, member, field);
  });
}

template <class T>
std::string Serialize(const T& root) {
  return WriteStream(ToValue(root));
}

// Throws FormatError.
template <class T>
T Deserialize(std::string_view bytes) {
  Reader reader(bytes);
  T root{};
  Read(reader, reader.Root(), root);
  return root;
}

}  // namespace sb::nrbf
