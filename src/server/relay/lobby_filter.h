// A condition on a room's listed properties: comparisons of a property with a whole number, joined
// by AND, such as "C0 < 1300 AND C0 > 1100".
#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "protocol/relay_types.h"

namespace sb {

class LobbyFilter {
 public:
  // Empty for a text that is no filter. The empty text is one, and matches every room.
  static std::optional<LobbyFilter> Parse(std::string_view text);

  // A property that the room lacks, or does not list for the lobby, fails every comparison.
  bool Matches(const RoomOptions& room) const;

 private:
  struct Comparison {
    std::string property;
    bool (*holds)(std::partial_ordering);
    int value;
  };

  static std::optional<Comparison> TakeComparison(std::string_view& text);

  std::vector<Comparison> comparisons;
};

}  // namespace sb
