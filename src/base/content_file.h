// Reading one file of the game's content as a record.
#pragma once

#include "base/files.h"
#include "base/json.h"

namespace sb {

// `file` is relative to the content folder. Throws JsonError.
template <class T>
T LoadContent(const std::filesystem::path& file) {
  T value{};
  ReadContentFile(ContentFolder() / file, value);
  return value;
}

}  // namespace sb
