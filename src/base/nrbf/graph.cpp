/*
 * Turns an MS-NRBF stream into a table of objects by id, whose slots hold plain values or the ids
 * of other objects. ParseStream checks the length, then a Parser draws records from a ByteReader
 * that only moves forward, so each read must come in the order of the format. An object written
 * inside another is read by recursion but stored in the same table. Size, nesting and the number
 * of values are bounded, and malformed input that is detected ends the parse with a FormatError.
 */
#include "base/nrbf/graph.h"

#include <algorithm>
#include <cstring>

namespace sb::nrbf {
namespace {

// The two bits above say which time zone was meant.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr int kMaxDimensions = 32;

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest(bytes) {}

  // The view points into the caller's bytes and is valid only as long as they are.
  std::string_view Take(std::size_t count) {
    Require(count <= rest.size(), "the stream ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  template <class Number>
  Number Get() {
    // Copied bytewise because numbers in the stream need not be aligned. Enumerations are read
    // this way too, so their values are still unchecked.
    Number number;
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
  }

  std::int32_t GetId() { return Get<std::int32_t>(); }

  std::size_t GetCount() {
    const auto count = Get<std::int32_t>();
    // Checked while still signed: -1 would turn into an enormous size_t.
    Require(count >= 0, "a negative count");
    return count;
  }

  // The length comes first, seven bits to a byte with the lowest first, and a set top bit means
  // that more follow. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes are the limit.
  std::string_view GetText() {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::size_t part = Get<std::uint8_t>();
      length |= (part & 0x7f) << shift;
      if (part < 0x80) return Take(length);
    }
    throw FormatError("a text's length has no end");
  }

 private:
  std::string_view rest;
};

class Parser {
 public:
  explicit Parser(std::string_view bytes) : in(bytes) {}

  Graph Parse() {
    Require(in.Get<RecordType>() == RecordType::StreamHeader, "not an MS-NRBF stream");
    graph.rootId = in.GetId();
    in.GetId();  // Of the headers of a remote call.
    // The major version and then the minor; && fixes the order of the two reads.
    Require(in.GetCount() == 1 && in.GetCount() == 0, "an unknown version of the format");
    // Objects that were not written in place inside another stand here at the top level.
    for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ReadObject(type, 0);
    return std::move(graph);
  }

 private:
  // Classes are matched by name alone, so their libraries are passed over.
  RecordType NextRecord() {
    RecordType type;
    while ((type = in.Get<RecordType>()) == RecordType::BinaryLibrary) {
      in.GetId();
      in.GetText();
    }
    return type;
  }

  std::int32_t ReadObject(RecordType type, int depth) {
    // Each level of nesting is a level of recursion, so this bounds the use of the stack.
    Require(depth < kMaxDepth, "objects are nested too deeply");
    Spend(1);
    const std::int32_t id = in.GetId();
    // The opening is read before the object is stored, but its slots only afterwards. A nested
    // ClassWithId can therefore borrow the layout of the object around it, as when a node holds a
    // node of its own class.
    const auto [entry, isNew] = graph.objects.try_emplace(id, ReadOpening(type));
    Require(isNew, "two objects have one id");

    // Nested reads add to graph.objects while this reference is in use, so the container must keep
    // its elements in place as it grows.
    GraphObject& object = entry->second;
    if (object.kind == GraphObject::Kind::Class) {
      const std::vector<PrimitiveType>& types = object.layout->memberTypes;
      object.slots = ReadSlots(types.size(), depth, [&](std::size_t i) { return types[i]; });
    } else if (object.kind == GraphObject::Kind::Array) {
      const auto [length, itemType] = ReadArrayInfo(type);
      object.slots = ReadSlots(length, depth, [type = itemType](std::size_t) { return type; });
    }
    return id;
  }

  // Reads what follows the id up to the slots. For an array that is nothing yet; ReadArrayInfo
  // takes over from there.
  GraphObject ReadOpening(RecordType type) {
    switch (type) {
      using enum RecordType;
      case BinaryObjectString: return {.kind = GraphObject::Kind::Text, .text = in.GetText()};
      case ClassWithId: return {.kind = GraphObject::Kind::Class, .layout = LayoutOf(in.GetId())};
      case ClassWithMembersAndTypes:
      case SystemClassWithMembersAndTypes:
        return {.kind = GraphObject::Kind::Class, .layout = ReadLayout(type)};
      case BinaryArray:
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString: return {.kind = GraphObject::Kind::Array};
      default: throw FormatError("a record of an unexpected type");
    }
  }

  std::shared_ptr<const ClassLayout> LayoutOf(std::int32_t id) const {
    const auto found = graph.objects.find(id);
    // The id must belong to an object already read, and to a class: one without a layout is
    // refused too.
    Require(found != graph.objects.end() && found->second.layout, "an undescribed class");
    return found->second.layout;
  }

  std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = in.GetText();
    const std::size_t members = in.GetCount();
    // Paid before the loop, so that a huge count fails before names are gathered.
    Spend(members);
    for (std::size_t i = 0; i < members; ++i) layout->memberNames.push_back(in.GetText());
    // The tags stand together and their details follow in the same order. Take steps over all the
    // tags at once, which leaves the reader at the first detail. For the tags 0 and 1, one byte of
    // detail follows for the primitive and none for the string.
    for (const char tag : in.Take(members)) {
      layout->memberTypes.push_back(ReadTypeDetails(static_cast<BinaryType>(tag)));
    }
    if (type == RecordType::ClassWithMembersAndTypes) in.GetId();
    return layout;
  }

  // Only a primitive's type matters to the slots. Other details are read just to move past them,
  // since an array's own record repeats its item type.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "a member of an unknown type");
    if (type == BinaryType::Primitive) return in.Get<PrimitiveType>();
    if (type == BinaryType::PrimitiveArray) in.Get<PrimitiveType>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) in.GetText();
    if (type == BinaryType::Class) in.GetId();
    return PrimitiveType::None;
  }

  std::pair<std::size_t, PrimitiveType> ReadArrayInfo(RecordType type) {
    if (type != RecordType::BinaryArray) {
      const std::size_t length = in.GetCount();
      return {length, type == RecordType::ArraySinglePrimitive ? in.Get<PrimitiveType>()
                                                               : PrimitiveType::None};
    }

    const auto shape = in.Get<ArrayShape>();
    const std::size_t dimensions = in.GetCount();
    Require(shape <= ArrayShape::RectangularOffset && dimensions <= kMaxDimensions,
            "an array of an unknown shape");
    // Dimensions are flattened, so 3 by 4 becomes 12 slots. The cap keeps the product from growing
    // without bound, and a capped length is one more than Spend can ever allow.
    std::size_t length = 1;
    for (std::size_t i = 0; i < dimensions; ++i)
      length = std::min(length * in.GetCount(), kMaxValues + 1);
    // One lower bound for each dimension, passed over because slots count from zero.
    if (shape >= ArrayShape::SingleOffset) in.Take(dimensions * sizeof(std::int32_t));
    return {length, ReadTypeDetails(in.Get<BinaryType>())};
  }

  // A primitive stands bare where its type is declared; anything else is a record.
  std::vector<Slot> ReadSlots(std::size_t count, int depth, auto typeAt) {
    // Paid before reading, so a short stream cannot claim a vast array.
    Spend(count);
    std::vector<Slot> slots;
    while (slots.size() < count) {
      if (const PrimitiveType primitive = typeAt(slots.size()); primitive != PrimitiveType::None) {
        slots.push_back(ReadPrimitive(primitive));
        continue;
      }
      const RecordType type = NextRecord();
      // One record may stand for a run of nulls, so a single turn can fill several slots. With 3
      // of 5 filled, a run of 2 fits and a run of 3 is refused.
      if (const std::size_t nulls = ReadNulls(type)) {
        Require(nulls <= count - slots.size(), "more nulls than there is room for");
        slots.resize(slots.size() + nulls);
      } else if (type == RecordType::MemberPrimitiveTyped) {
        slots.push_back(ReadPrimitive(in.Get<PrimitiveType>()));
      } else {
        const bool inPlace = type != RecordType::MemberReference;
        // An object in place is stored in the graph and leaves only its id here. A reference may
        // name an object that comes later, so it is not looked up.
        slots.push_back({Slot::Kind::Object, inPlace ? ReadObject(type, depth + 1) : in.GetId()});
      }
    }
    return slots;
  }

  // Zero means that the record is not a null. A run of length zero looks the same and is then
  // refused by ReadOpening.
  std::size_t ReadNulls(RecordType type) {
    if (type == RecordType::ObjectNull) return 1;
    if (type == RecordType::ObjectNullMultiple256) return in.Get<std::uint8_t>();
    return type == RecordType::ObjectNullMultiple ? in.GetCount() : 0;
  }

  Slot ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return {Slot::Kind::Boolean, in.Get<std::uint8_t>()};
      case PrimitiveType::Byte: return {Slot::Kind::Integer, in.Get<std::uint8_t>()};
      case PrimitiveType::SByte: return {Slot::Kind::Integer, in.Get<std::int8_t>()};
      case PrimitiveType::Int16: return {Slot::Kind::Integer, in.Get<std::int16_t>()};
      case PrimitiveType::UInt16: return {Slot::Kind::Integer, in.Get<std::uint16_t>()};
      case PrimitiveType::Int32: return {Slot::Kind::Integer, in.Get<std::int32_t>()};
      case PrimitiveType::UInt32: return {Slot::Kind::Integer, in.Get<std::uint32_t>()};
      case PrimitiveType::Int64: return {Slot::Kind::Integer, in.Get<std::int64_t>()};
      case PrimitiveType::DateTime:
        return {Slot::Kind::DateTime, in.Get<std::int64_t>() & kTicksMask};
      default: SkipPrimitive(type); return {Slot::Kind::Unsupported};
    }
  }

  // None of our records holds these, but a member that we do not know may.
  void SkipPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Char:
        // A character is UTF-8, whose first byte tells the length by its leading ones: 0xE2 has
        // three, so two more bytes follow. ASCII has none, and max makes that zero more.
        in.Take(std::max(std::countl_one(in.Get<std::uint8_t>()), 1) - 1);
        break;
      // Written as text with a length in front.
      case PrimitiveType::Decimal: in.GetText(); break;
      case PrimitiveType::Single: in.Take(4); break;
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::UInt64: in.Take(8); break;
      default: throw FormatError("a primitive of an unknown type");
    }
  }

  // One budget serves the whole parse: objects, members and slots draw on it. Comparing before
  // subtracting keeps the unsigned rest from wrapping.
  void Spend(std::size_t values) {
    Require(values <= valuesLeft, "too many values");
    valuesLeft -= values;
  }

  ByteReader in;
  Graph graph;
  std::size_t valuesLeft = kMaxValues;
};

}  // namespace

// Bytes after the MessageEnd record are not looked at.
Graph ParseStream(std::string_view bytes) {
  Require(bytes.size() <= kMaxBytes, "the stream is too long");
  return Parser(bytes).Parse();
}

}  // namespace sb::nrbf
