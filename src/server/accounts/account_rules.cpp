#include "server/accounts/account_rules.h"

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/json.h"
#include "server/accounts/names.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr std::size_t kMaxPasswordBytes = 200;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::string_view kNamePunctuation = " _-.'";

bool IsContinuationByte(unsigned char byte) { return (byte & 0xc0) == 0x80; }

int CharactersIn(std::string_view text) {
  return Count(text) - static_cast<int>(std::ranges::count_if(text, IsContinuationByte));
}

// Beyond ASCII, the two-byte letters of the Latin, Greek and Cyrillic alphabets. That keeps out
// invisible and direction-changing characters, and those that the game's fonts cannot draw.
bool FitsInName(unsigned char byte) {
  if (byte < 0x80) return std::isalnum(byte) || kNamePunctuation.find(byte) != std::string::npos;
  return IsContinuationByte(byte) || (byte >= 0xc3 && byte <= 0xc5) ||
         (byte >= 0xce && byte <= 0xd1);
}

// Folded as typed and in capitals, so that a word spelt with letters that only look like its own
// is found as well.
std::vector<std::string> FoldedWords(std::string_view name) {
  std::vector<std::string> words(1);
  for (const std::string& folded : {FoldedName(name), FoldedCapitals(name)}) {
    for (const unsigned char byte : folded) {
      if (byte >= 0x80 || std::isalpha(byte)) {
        words.back() += static_cast<char>(byte);
      } else {
        words.emplace_back();
      }
    }
    words.emplace_back();
  }
  return words;
}

}  // namespace

void AccountRules::CheckName(std::string_view name) const {
  const int length = CharactersIn(name);
  Require(length >= minNameLength && length <= maxNameLength, "The name is too short or too long.");
  Require(std::ranges::all_of(name, FitsInName) && !name.starts_with(' ') && !name.ends_with(' ') &&
              name.find("  ") == name.npos,
          "The name holds characters that cannot be used.");
  const std::vector<std::string> words = FoldedWords(name);
  for (const std::string& blocked : blockedWords) {
    Require(std::ranges::count(words, FoldedName(blocked)) == 0, "The name is not allowed.",
            BackendErrorCode::ProfaneDisplayName);
  }
}

void AccountRules::CheckPassword(std::string_view password) const {
  Require(CharactersIn(password) >= minPasswordLength && password.size() <= kMaxPasswordBytes,
          "The password is too short or too long.", BackendErrorCode::UnusablePassword);
}

// The address becomes a header of the recovery mail, so it can hold no space or line break.
void AccountRules::CheckEmail(std::string_view email) {
  const auto fits = [](unsigned char byte) {
    return std::isgraph(byte) && std::string_view("<>(),;:\"\\").find(byte) == std::string::npos;
  };
  const std::size_t at = email.find('@');
  const bool wellFormed = at != 0 && at != email.npos && at == email.rfind('@') &&
                          email.find('.', at + 2) != email.npos && !email.ends_with('.');
  Require(wellFormed && email.size() <= kMaxEmailBytes && std::ranges::all_of(email, fits),
          "That is not a mail address.", BackendErrorCode::UnusableEmail);
}

const AccountRules& AuthoredAccountRules() {
  static const AccountRules rules = [] {
    AccountRules read;
    ReadContentFile(ContentFolder() / "server/accounts.json", read);
    return read;
  }();
  return rules;
}

}  // namespace sb
