// The desktop's keyring. A call gives up when the service does not answer in good time.
#pragma once

#include <optional>
#include <string>

namespace sb {

class SecretService {
 public:
  static std::optional<std::string> Lookup(const std::string& entry);
  static bool Store(const std::string& entry, const std::string& secret);
  static void Clear(const std::string& entry);
};

}  // namespace sb
