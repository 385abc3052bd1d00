// The body of a subscription to the mailing list.
#pragma once

#include <string>
#include <utility>

#include "base/fields.h"

namespace sb {

struct MailingListMergeFields {
  std::string FNAME;  // The player's name.
  SB_FIELDS(FNAME)
};

struct MailingListData {
  // Must be declared, since the constructor below suppresses the implicit one.
  MailingListData() = default;
  MailingListData(std::string email, std::string playerName, std::string languageCode)
      : email(std::move(email)),
        language(std::move(languageCode)),
        mergeFields{std::move(playerName)} {}

  std::string email;
  // The constructor with arguments does not set this, so every new subscription starts with this
  // status.
  std::string status = "subscribed";
  std::string language;
  MailingListMergeFields mergeFields;

  // Two keys differ from their members, email_address and merge_fields, so renaming a member
  // leaves the JSON form unchanged.
  void Fields(auto&& visit) {
    visit("email_address", email);
    visit("status", status);
    visit("language", language);
    visit("merge_fields", mergeFields);
  }
};

}  // namespace sb
