// What a stand-in remembers between runs, as a small JSON file. Losing one costs the player nothing
// of worth, so a failure is only logged.
#pragma once

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace sb {

template <class State>
State LoadStateFile(const std::filesystem::path& file) {
  return TryFromJsonText<State>(ReadFile(file).value_or("")).value_or(State{});
}

template <class State>
void SaveStateFile(const std::filesystem::path& file, const State& state) {
  if (const std::error_code error = WriteFileAtomically(file, JsonText(ToJson(state)))) {
    Log::Warning("Cannot write {}: {}", file.native(), error.message());
  }
}

}  // namespace sb
