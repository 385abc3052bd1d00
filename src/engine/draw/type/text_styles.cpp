/*
 * Turns style names into looks and letters into fonts, from two catalogs that are read on first
 * use and then kept. FindTextStyle asks Resolve, which has ReadLook lay a style over its chain of
 * bases and remembers the outcome, failures included. FontFor goes its own way along the fallbacks
 * of the look's typeface.
 */
#include "engine/draw/type/text_styles.h"

#include <unordered_map>

#include "base/json.h"
#include "base/log.h"
#include "engine/art.h"
#include "engine/catalog.h"
#include "engine/draw/type/font.h"

namespace sb {
namespace {

constexpr std::string_view kDefaultStyle = "body";
// Bounds both the bases of a style and the fallbacks of a typeface, so a chain that runs in a
// circle still ends.
constexpr int kLongestChain = 8;

struct Typeface {
  std::string regular, bold, italic, boldItalic;
  std::string fallback;
  SB_FIELDS(regular, bold, italic, boldItalic, fallback)

  const std::string& File(bool isBold, bool isItalic) const {
    const std::string& upright = isBold && !bold.empty() ? bold : regular;
    const std::string& slanted = isBold ? boldItalic : italic;
    return isItalic && !slanted.empty() ? slanted : upright;
  }
};

const Typeface* FindTypeface(std::string_view name) {
  static const auto typefaces = ReadCatalog<Typeface>("fonts");
  const auto entry = typefaces.find(name);
  return entry == typefaces.end() ? nullptr : &entry->second;
}

// Kept as written, since a style is read over its base and that may stand in a later file.
const Catalog<Json>& Entries() {
  static const auto entries = ReadCatalog<Json>("text_styles");
  return entries;
}

TextLook ReadLook(std::string_view name, int depth = 0) {
  const auto entry = Entries().find(name);
  if (entry == Entries().end() || depth > kLongestChain) {
    throw JsonError(fmt::format("there is no text style {}", name));
  }
  const JsonCursor json(entry->second, JsonRules::Content, name);
  const std::optional<JsonCursor> base = json.Member("base");
  // The base comes first, so that the style's own fields are then read over it.
  TextLook look = base ? ReadLook(base->Text(), depth + 1) : TextLook();
  ReadJson(json, look);
  if (!FindTypeface(look.font)) json.Fail("a font of content/art/fonts");
  return look;
}

const std::optional<TextLook>& Resolve(TextStyle style) {
  static std::unordered_map<const void*, std::optional<TextLook>> looks;
  // The slot exists before the reading starts, so a style that fails stays empty and is neither
  // read nor logged again. References to slots outlast later insertions.
  const auto [slot, isNew] = looks.try_emplace(style.Identity());
  try {
    if (isNew) slot->second = ReadLook(style ? style.Name() : kDefaultStyle);
  } catch (const JsonError& error) {
    Log::Warning("Cannot use a text style: {}", error.what());
  }
  return slot->second;
}

}  // namespace

const Font* TextLook::FontFor(char32_t letter, bool bold, bool italic) const {
  const Font* first = nullptr;
  const Typeface* typeface = FindTypeface(font);
  for (int i = 0; typeface && i < kLongestChain; ++i) {
    const Font* candidate = Font::Find(typeface->File(bold, italic));
    if (candidate && candidate->Has(letter)) return candidate;
    // Kept for a letter that no font in the chain has.
    if (!first) first = candidate;
    typeface = FindTypeface(typeface->fallback);
  }
  return first;
}

const TextLook& FindTextStyle(TextStyle style) {
  static const TextLook kBare;
  if (const auto& look = Resolve(style)) return *look;
  // An unusable style falls back to the default one; if that fails too, the bare look ends the
  // recursion.
  return style ? FindTextStyle({}) : kBare;
}

bool Exists(TextStyle style) { return style && Resolve(style); }

std::vector<TextStyle> AllTextStyles() { return IdsIn<TextStyle>(Entries()); }

}  // namespace sb
