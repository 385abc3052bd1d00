// The tags of the public binary format MS-NRBF, which the reader and the writer share.
#pragma once

#include <bit>
#include <cstdint>

namespace sb::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// An enumeration value is a class with this one member.
inline constexpr char kEnumValue[] = "value__";

// A list is a class around an array that may be longer than the list.
inline constexpr char kListClass[] = "System.Collections.Generic.List`1";
inline constexpr char kListItems[] = "_items";
inline constexpr char kListSize[] = "_size";
inline constexpr char kListVersion[] = "_version";

}  // namespace sb::nrbf
