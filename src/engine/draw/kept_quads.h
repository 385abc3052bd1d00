// What a node needs to know to draw again what it drew in the last frame.
#pragma once

#include "engine/draw/draw_list.h"

namespace sb {

// How a node has changed since the last frame, which decides how exactly it is worth rasterising.
enum class Motion { Still, Moving, Scaling };

// The quads a node drew, kept so that a node drawn the same way again can hand them back without
// working them out anew. They hold no order or clip: those are the node's at the time.
struct KeptQuads {
  struct Entry {
    Texture* texture;
    bool hidesGround;
    DrawList::Quad quad;
  };
  std::vector<Entry> entries;
};

// A number never given out before, for a store of what kept quads point into: a new store, or one
// that has thrown some of it away, takes a new one, and quads kept under another are drawn anew.
std::int64_t FreshGeneration();

}  // namespace sb
