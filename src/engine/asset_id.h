// The name of a picture, sound, text style or effect. It is as cheap to copy as a pointer; what it
// names is loaded on first use and then kept. In content it is written as a text.
#pragma once

#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace sb {

// Equal names give the same address for the whole run; the empty name gives null.
const std::string* InternAssetName(std::string_view name);
const std::string* ReadAssetName(const JsonCursor& json);

template <class Kind>
class AssetId {
 public:
  AssetId() = default;
  explicit AssetId(std::string_view name) : name(InternAssetName(name)) {}

  explicit operator bool() const { return name != nullptr; }
  std::string_view Name() const { return name ? std::string_view(*name) : std::string_view(); }
  // A key for caches.
  const void* Identity() const { return name; }
  bool operator==(const AssetId&) const = default;

  friend void ReadJson(const JsonCursor& json, AssetId& id) { id.name = ReadAssetName(json); }

 private:
  const std::string* name = nullptr;
};

// content/art/<name>.svg, or an entry of content/art/pictures/.
using Picture = AssetId<struct PictureKind>;
// An entry of content/art/sounds/: an effect or a piece of music.
using Sound = AssetId<struct SoundKind>;
// An entry of content/art/text_styles/: typeface, colour, outline and shadow, but no size.
using TextStyle = AssetId<struct TextStyleKind>;
// An entry of content/art/effects/: a template of particles and animated sprites.
using Effect = AssetId<struct EffectKind>;

}  // namespace sb
