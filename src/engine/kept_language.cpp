/*
 * Restores the language at construction and writes its code back once the revision has moved.
 */
#include "engine/kept_language.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "engine/localization.h"

namespace sb {

KeptLanguage::KeptLanguage(std::filesystem::path path) : file(std::move(path)) {
  if (const auto code = ReadFile(file, 64)) Localization::SetLanguage(*code);
  // Read after SetLanguage, so that restoring the language does not itself count as a change to
  // save.
  savedRevision = Localization::Revision();
}

void KeptLanguage::SaveIfChanged() {
  if (std::exchange(savedRevision, Localization::Revision()) == Localization::Revision()) return;
  if (const auto error = WriteFileAtomically(file, Localization::CurrentLanguage().code)) {
    Log::Error("The language cannot be kept in {}: {}", file.native(), error.message());
  }
}

}  // namespace sb
