// Any bytes either are refused as a save file, or give a record that can be saved and read again.

#include <cstdlib>

#include "base/nrbf/nrbf.h"
#include "player/save/save_records.h"

namespace sb {
namespace {

template <class T>
void TryAs(std::string_view bytes) {
  std::string saved;
  try {
    saved = nrbf::Serialize(nrbf::Deserialize<T>(bytes));
  } catch (const nrbf::FormatError&) {
    return;
  }
  // A run of nulls can stand for more empty texts than the reader would take one by one.
  if (saved.size() > nrbf::kMaxValues) return;
  if (nrbf::Serialize(nrbf::Deserialize<T>(saved)) != saved) std::abort();
}

}  // namespace
}  // namespace sb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  sb::TryAs<sb::PlayerData>(bytes);
  sb::TryAs<sb::PlayerAdditionalData>(bytes);
  sb::TryAs<sb::ReferralData>(bytes);
  return 0;
}
