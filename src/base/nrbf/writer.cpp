/*
 * Turns a tree of values into one string of bytes. Write puts the header and the library, then
 * works through a queue that starts with the root. WriteValue puts numbers, texts and records
 * where they stand, but for an array or a list it puts only a reference and queues the object, so
 * the queue grows while it is being emptied. The id counter and the table of classes already
 * described are shared by all these steps, and the order of the Put calls is the layout of the
 * format.
 */
#include "base/nrbf/writer.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <span>

#include "base/nrbf/format.h"

namespace sb::nrbf {
namespace {

using Kind = Value::Kind;

constexpr char kLibrary[] = "SixBanners, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kTextClass[] =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

struct MemberType {
  BinaryType type;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;
};

// The element stands in double brackets with its own library: a list of texts names kTextClass
// there, a list of records the bare record name followed by kLibrary.
std::string ListClassName(std::string_view element) {
  if (element.empty()) return fmt::format("{}[[{}]]", kListClass, kTextClass);
  return fmt::format("{}[[{}, {}]]", kListClass, element, kLibrary);
}

// Says how a class record declares a member of this kind. An array leaves the switch and is told
// apart by its class name: without one it holds texts, with one it holds records and "[]" is added
// to the name.
MemberType TypeOf(const Value& value) {
  const std::string name(value.className);
  switch (value.kind) {
    case Kind::Boolean: return {BinaryType::Primitive, PrimitiveType::Boolean};
    case Kind::Int32: return {BinaryType::Primitive, PrimitiveType::Int32};
    case Kind::Int64: return {BinaryType::Primitive, PrimitiveType::Int64};
    case Kind::DateTime: return {BinaryType::Primitive, PrimitiveType::DateTime};
    case Kind::Text: return {BinaryType::String};
    case Kind::Record: return {.type = BinaryType::Class, .className = name};
    case Kind::List: return {.type = BinaryType::SystemClass, .className = ListClassName(name)};
    case Kind::Array: break;
  }
  if (name.empty()) return {BinaryType::StringArray};
  return {.type = BinaryType::Class, .className = name + "[]"};
}

// Records are value types and stand where they are used. Arrays and lists are referred to, and
// follow as records of their own.
class StreamWriter {
 public:
  std::string Write(const Value& root) {
    Put(RecordType::StreamHeader);
    for (const std::int32_t field : {kRootId, -1, 1, 0}) Put(field);  // No headers; version 1.0.
    Put(RecordType::BinaryLibrary);
    Put(kLibraryId);
    PutText(kLibrary);

    for (waiting.push_back({&root, root.kind, kRootId}); !waiting.empty(); waiting.pop_front()) {
      const auto [value, kind, id] = waiting.front();
      if (kind == Kind::Record) WriteRecord(*value, id);
      if (kind == Kind::List) WriteList(*value, id);
      if (kind == Kind::Array) WriteArray(*value, id);
    }
    Put(RecordType::MessageEnd);
    return std::move(bytes);
  }

 private:
  struct Referred {
    const Value* value;
    Kind kind;  // The items of a list are written as an array.
    std::int32_t id;
  };

  void WriteValue(const Value& value) {
    switch (value.kind) {
      case Kind::Boolean: return Put(static_cast<std::uint8_t>(value.number));
      case Kind::Int32: return Put(static_cast<std::int32_t>(value.number));
      case Kind::Int64:
      case Kind::DateTime: return Put(value.number);
      case Kind::Text: return WriteText(value.text);
      // A record in place takes a negative id, which no member reference names. The counter moves
      // on all the same, so no two objects share a number.
      case Kind::Record: return WriteRecord(value, -NextId());
      case Kind::Array:
      case Kind::List: return WriteReference(value, value.kind);
    }
  }

  void WriteText(std::string_view text) {
    Put(RecordType::BinaryObjectString);
    Put(NextId());
    PutText(text);
  }

  // The id is drawn now and the object follows under it when its turn in the queue comes. The
  // queue keeps a pointer, so the tree must stay alive and unmoved until Write returns.
  void WriteReference(const Value& value, Kind kind) {
    waiting.push_back({&value, kind, NextId()});
    Put(RecordType::MemberReference);
    Put(waiting.back().id);
  }

  void WriteRecord(const Value& record, std::int32_t id) {
    WriteClass(id, TypeOf(record), record.children);
    for (const Value& member : record.children) WriteValue(member);
  }

  void WriteList(const Value& list, std::int32_t id) {
    // These only describe the members. Their values are written below and must keep the same
    // order: the items, the size, the version.
    const Value members[] = {{.kind = Kind::Array, .className = list.className, .key = kListItems},
                             {.kind = Kind::Int32, .key = kListSize},
                             {.kind = Kind::Int32, .key = kListVersion}};
    WriteClass(id, TypeOf(list), members);
    // The same value is queued a second time, now as an array with an id of its own, so the
    // children need no copy.
    WriteReference(list, Kind::Array);
    PutCount(list.children.size());
    Put(std::int32_t{0});
  }

  void WriteArray(const Value& array, std::int32_t id) {
    const bool ofTexts = array.className.empty();
    Put(ofTexts ? RecordType::ArraySingleString : RecordType::BinaryArray);
    Put(id);
    if (ofTexts) {
      PutCount(array.children.size());
    } else {
      Put(ArrayShape::Single);
      PutCount(1);  // Dimensions.
      PutCount(array.children.size());
      Put(BinaryType::Class);
      // The format wants the class of the items here, without the "[]" that TypeOf would add.
      PutTypeDetails({.type = BinaryType::Class, .className = std::string(array.className)});
    }
    for (const Value& item : array.children) WriteValue(item);
  }

  // The first object of a class describes it; later ones name that object.
  void WriteClass(std::int32_t id, const MemberType& type, std::span<const Value> members) {
    // The table maps a class name to the id of its first object. If that one was -5 and the next
    // is -9, the second writes only ClassWithId, -9 and -5, then its values. This holds only while
    // all objects of a class have the same members in the same order.
    const auto [first, isFirst] = firstOfClass.try_emplace(type.className, id);
    if (!isFirst) {
      Put(RecordType::ClassWithId);
      Put(id);
      return Put(first->second);
    }

    const bool isOurs = type.type == BinaryType::Class;
    Put(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Put(id);
    PutText(type.className);
    PutCount(members.size());
    // The names, the types and the type details are three separate runs in the format, hence three
    // loops.
    for (const Value& member : members) PutText(member.key);
    for (const Value& member : members) Put(TypeOf(member).type);
    for (const Value& member : members) PutTypeDetails(TypeOf(member));
    if (isOurs) Put(kLibraryId);
  }

  void PutTypeDetails(const MemberType& type) {
    if (type.type == BinaryType::Primitive) Put(type.primitive);
    if (!type.className.empty()) PutText(type.className);
    if (type.type == BinaryType::Class) Put(kLibraryId);
  }

  // The length goes first, seven bits to a byte.
  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // The top bit says that another byte follows. A length of 300 gives 0xAC and then 0x02; one
    // below 128 takes a single byte.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    bytes += text;
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  template <class Number>
  void Put(Number number) {
    // The argument's type decides how many bytes go out, which is why callers cast first. The
    // bytes keep the machine's order, and the format is little-endian.
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  std::int32_t NextId() { return ++lastId; }

  std::string bytes;
  // Ids 1 and 2 belong to the root and the library, so the first one drawn is 3.
  std::int32_t lastId = kLibraryId;
  std::deque<Referred> waiting;
  std::map<std::string, std::int32_t> firstOfClass;
};

}  // namespace

std::string WriteStream(const Value& root) { return StreamWriter().Write(root); }

}  // namespace sb::nrbf
