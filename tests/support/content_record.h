// A content record written out in a test, read by the same rules as the content files.
#pragma once

#include <string_view>

#include "base/json.h"

namespace sb {

template <typename Record>
Record ReadContentRecord(std::string_view text) {
  const Json json = ParseJson(text);
  Record record;
  ReadJson(JsonCursor(json, JsonRules::Content), record);
  return record;
}

}  // namespace sb
