// For a record's Fields: an enumeration that JSON holds as its name instead of its number.
#pragma once

#include <optional>
#include <string_view>

#include "base/enums.h"

namespace sb {

template <NamedEnum E>
struct ByName {
  E& value;
  std::optional<E> whenUnknown;  // Without it an unknown name is an error, on the wire too.
};

template <NamedEnum E>
void VisitByName(auto& visit, std::string_view key, E& value,
                 std::optional<std::type_identity_t<E>> whenUnknown = std::nullopt) {
  ByName<E> field{value, whenUnknown};
  visit(key, field);
}

}  // namespace sb
