// What a name, a mail address and a password must look like. Each check refuses what does not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace sb {

// content/server/accounts.json
struct AccountRules {
  int minNameLength = 0;  // In characters.
  int maxNameLength = 0;
  int minPasswordLength = 0;
  std::vector<std::string> blockedWords;  // In lower case. No word of a name may be one of them.
  int registrationPacks = 0;
  SB_FIELDS(minNameLength, maxNameLength, minPasswordLength, blockedWords, registrationPacks)

  // A player registers under their display name, so one rule serves both kinds of name.
  void CheckName(std::string_view name) const;
  void CheckPassword(std::string_view password) const;
  static void CheckEmail(std::string_view email);
};

const AccountRules& AuthoredAccountRules();

}  // namespace sb
