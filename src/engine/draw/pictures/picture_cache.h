// Pictures as textures, at the sizes in which they are on screen. They are painted by other
// threads; until one is done, the same picture at another size stands in.
#pragma once

#include <list>
#include <unordered_map>

#include "engine/asset_id.h"
#include "engine/draw/kept_quads.h"
#include "engine/draw/texture.h"

namespace sb {

struct PictureLook {
  Picture picture;
  Picture mask;
  Vec2 box;  // Only its shape matters.
  bool covers = false;
};

class PictureCache {
  struct Rendition;

 public:
  // Frees what has been out of sight longest, if memory is short.
  void BeginFrame(bool allowStandIns);

  // Names a finished texture that Get gave, so that a sprite drawn as before can have it again
  // without asking anew. One without a rendition names no texture.
  struct Held {
    Rendition* rendition = nullptr;
    std::int64_t generation = 0;
  };

  // The texture has a clear rim of one texel, and is good for this frame. Unless the size is to be
  // `exact`, a wide range of sizes will do, so that a growing sprite is seldom painted anew. If it
  // is the texture asked for and finished, `held` is set to name it.
  Texture& Get(const PictureLook& look, Vec2 pixels, bool exact,
               std::optional<Held>* held = nullptr);
  // Keeps the texture for this frame, if it is still here.
  bool Hold(const Held& held);

 private:
  struct Key {
    const void* picture;
    const void* mask;
    int shape;  // Of the box that is covered; 0 for a picture that is stretched.

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Rendition {
    Texture texture;
    std::int64_t lastUsed = 0;
  };
  using Renditions = std::list<Rendition>;

  Rendition& Order(Renditions& renditions, const PictureLook& look, PixelSize pixels);
  void Trim();

  std::unordered_map<Key, Renditions, KeyHash> cache;
  std::size_t bytes = 0;
  std::int64_t frame = 0;
  std::int64_t generation = FreshGeneration();
  bool standIns = true;
};

}  // namespace sb
