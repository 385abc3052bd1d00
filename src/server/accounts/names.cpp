#include "server/accounts/names.h"

#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <optional>
#include <stdexcept>

#include "server/store/store.h"

namespace sb {
namespace {

// Opened once; after that it only reads its data, and so serves any thread.
const USpoofChecker& SpoofChecker() {
  static const USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    if (U_FAILURE(status)) throw std::runtime_error("the confusable letters cannot be loaded");
    return opened;
  }();
  return *checker;
}

icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
  if (U_FAILURE(status)) throw std::runtime_error("a name has no skeleton");
  return skeleton;
}

icu::UnicodeString Unicode(std::string_view name) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
}

// The skeleton first, so that a capital I becomes the l that it is drawn like, then the case, and
// then what the small letters look like. The skeleton keeps a small i as it is; with the case
// folded it has to meet the capital, and so it becomes an l too.
std::string Folded(icu::UnicodeString text) {
  text = Skeleton(Skeleton(text).foldCase());
  text.findAndReplace(icu::UnicodeString(u"i"), icu::UnicodeString(u"l"));
  std::string folded;
  text.toUTF8String(folded);
  return folded;
}

}  // namespace

std::string FoldedName(std::string_view name) { return Folded(Unicode(name)); }

std::string FoldedCapitals(std::string_view name) { return Folded(Unicode(name).toUpper()); }

void FoldStoredNames(Store& store) {
  // A missing name has no folded form.
  const auto fold = [](const Row& row, int column,
                       std::string (*folded)(std::string_view)) -> std::optional<std::string> {
    if (row.IsNull(column)) return std::nullopt;
    return folded(row.Text(column));
  };
  const auto stored = [](const Row& row, int column) -> std::optional<std::string> {
    if (row.IsNull(column)) return std::nullopt;
    return row.Text(column);
  };
  const auto value = [](const std::optional<std::string>& text) -> SqlValue {
    if (text) return std::string_view(*text);
    return nullptr;
  };
  for (const Row& row : store.Rows(
           R"(SELECT id, display_name, username, display_key, username_key, display_capitals_key,
                     username_capitals_key FROM players
              WHERE coalesce(display_name, username, display_key, username_key,
                             display_capitals_key, username_capitals_key) NOT NULL)")) {
    const std::optional<std::string> keys[] = {fold(row, 1, FoldedName), fold(row, 2, FoldedName),
                                               fold(row, 1, FoldedCapitals),
                                               fold(row, 2, FoldedCapitals)};
    if (keys[0] == stored(row, 3) && keys[1] == stored(row, 4) && keys[2] == stored(row, 5) &&
        keys[3] == stored(row, 6)) {
      continue;
    }
    store.Run(R"(UPDATE players SET display_key = ?2, username_key = ?3,
                                    display_capitals_key = ?4, username_capitals_key = ?5
                 WHERE id = ?1)",
              {row.Text(0), value(keys[0]), value(keys[1]), value(keys[2]), value(keys[3])});
  }
}

}  // namespace sb
