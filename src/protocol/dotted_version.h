// A version such as 1.9.3. A part that is missing counts lower than any that is there.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

class DottedVersion {
 public:
  // Empty unless the text is two to four whole numbers with dots between them.
  static std::optional<DottedVersion> Parse(std::string_view text);

  std::string Text() const;
  auto operator<=>(const DottedVersion&) const = default;

 private:
  std::vector<unsigned> parts;
};

// False too when either text is no version.
bool IsNewerVersion(std::string_view candidate, std::string_view known);

}  // namespace sb
