// Names of enumeration values, for content files, the wire and the log. An enumeration gets them
// from a BOOST_DESCRIBE_ENUM line after its definition.
#pragma once

#include <fmt/format.h>

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

// Every value of the enumeration with its name, in the order described.
template <NamedEnum E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
  return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>{});

// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& entry : kEnumerators<E>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : kEnumerators<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
  for (const auto& entry : kEnumerators<E>) {
    if (static_cast<long long>(entry.value) == number) return entry.value;
  }
  return std::nullopt;
}

// From a text that holds either the value's name or its number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& entry : kEnumerators<E>) {
    if (text == entry.name || text == std::to_string(static_cast<long long>(entry.value))) {
      return entry.value;
    }
  }
  return std::nullopt;
}

}  // namespace sb

template <sb::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(sb::EnumName(value), context);
  }
};
