#include "engine/draw/pictures/picture_cache.h"

#include <malloc.h>

#include <algorithm>

#include "base/log.h"
#include "engine/draw/pictures/picture_library.h"
#include "engine/work_queue.h"

namespace sb {
namespace {

constexpr std::size_t kBudgetBytes = 48 << 20;
constexpr float kLongestSide = 4094;
constexpr float kLargestArea = 2600 * 1950;

// A texture will do for a sprite in motion that is between these shares of its size.
constexpr float kMostShrunk = 0.5f;
constexpr float kMostMagnified = 1.1f;
constexpr float kRoomToGrow = 1.35f;

// Pictures come and go as large buffers: the painters' bitmaps, and the driver's copies of the
// textures. Once glibc has seen one such buffer freed, it serves the next from the arena of the
// thread that asks, and the arenas keep the freed pages: over a hundred battles the heap's free
// share grew from 40 to 170 MB while what was in use stayed between 60 and 140. Mapped on their
// own, the buffers go back to the system whole, and the heap stays at about 60 MB.
void MapLargeBuffersOnTheirOwn() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

WorkQueue& Painters() {
  [[maybe_unused]] static const bool mapped = (MapLargeBuffersOnTheirOwn(), true);
  static WorkQueue painters(std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1);
  return painters;
}

PixelSize Bounded(Vec2 pixels) {
  pixels = glm::clamp(pixels, 1.0f, kLongestSide);
  pixels *= std::min(1.0f, std::sqrt(kLargestArea / (pixels.x * pixels.y)));
  return glm::round(pixels);
}

Vec2 Magnification(const Texture& texture, PixelSize pixels) {
  return Vec2(pixels) / Vec2(texture.Size() - 2);
}

bool WillDo(const Texture& texture, PixelSize pixels) {
  const Vec2 factor = Magnification(texture, pixels);
  return std::min(factor.x, factor.y) >= kMostShrunk &&
         std::max(factor.x, factor.y) <= kMostMagnified;
}

float Misfit(const Texture& texture, PixelSize pixels) {
  const Vec2 factor = Magnification(texture, pixels);
  const Vec2 error = glm::max(factor, 1.0f / factor);
  return error.x * error.y;
}

Texture::Content Paint(const PictureLook& look, const PictureRecipe& picture,
                       const PictureRecipe* mask, PixelSize pixels) {
  Bitmap bitmap;
  try {
    bitmap = picture.Paint(pixels, look.box, look.covers);
    if (mask) bitmap.Mask(mask->Paint(pixels, look.box, false));
  } catch (const std::exception& error) {
    Log::Error("Cannot paint the picture {}: {}", look.picture.Name(), error.what());
    bitmap = Artwork::Placeholder()->Render(pixels, {Vec2(pixels) / 2.0f, pixels});
  }
  return {bitmap.Padded(), bitmap.IsOpaque()};
}

}  // namespace

std::size_t PictureCache::KeyHash::operator()(const Key& key) const {
  const std::hash<const void*> hash;
  return (hash(key.picture) * 31 + hash(key.mask)) * 31 + key.shape;
}

void PictureCache::BeginFrame(bool allowStandIns) {
  standIns = allowStandIns;
  if (bytes > kBudgetBytes) Trim();
  ++frame;
}

Texture& PictureCache::Get(const PictureLook& look, Vec2 size, bool exact,
                           std::optional<Held>* held) {
  // Shapes within a hundredth of each other share their textures.
  const int shape = look.covers ? 2 * RoundToInt(100 * std::log(look.box.x / look.box.y)) + 1 : 0;
  Renditions& renditions = cache[{look.picture.Identity(), look.mask.Identity(), shape}];
  const PixelSize pixels = Bounded(size);

  const auto nearest = [&](auto qualifies) {
    Rendition* best = nullptr;
    for (Rendition& rendition : renditions) {
      if (!qualifies(rendition.texture)) continue;
      if (!best || Misfit(rendition.texture, pixels) < Misfit(best->texture, pixels)) {
        best = &rendition;
      }
    }
    if (best) best->lastUsed = frame;
    return best;
  };

  const PixelSize ideal = exact ? pixels : Bounded(Vec2(pixels) * kRoomToGrow);
  Rendition* wanted = nearest([&](const Texture& texture) {
    return texture.Size() - 2 == ideal || (!exact && WillDo(texture, pixels));
  });
  if (!wanted) wanted = &Order(renditions, look, ideal);
  if (wanted->texture.IsReady()) {
    if (held) *held = Held{wanted, generation};
    return wanted->texture;
  }
  if (!standIns) return wanted->texture;
  Rendition* standIn = nearest([](const Texture& texture) { return texture.IsReady(); });
  return (standIn ? standIn : wanted)->texture;
}

bool PictureCache::Hold(const Held& held) {
  if (!held.rendition) return true;
  if (held.generation != generation) return false;
  held.rendition->lastUsed = frame;
  return true;
}

PictureCache::Rendition& PictureCache::Order(Renditions& renditions, const PictureLook& look,
                                             PixelSize pixels) {
  const PictureRecipe* picture = &FindPicture(look.picture);
  const PictureRecipe* mask = look.mask ? &FindPicture(look.mask) : nullptr;
  const auto content = std::make_shared<std::promise<Texture::Content>>();
  renditions.push_back({Texture(pixels + 2, content->get_future()), frame});
  bytes += renditions.back().texture.Bytes();
  Painters().Post([=] { content->set_value(Paint(look, *picture, mask, pixels)); });
  return renditions.back();
}

// What the last frame showed always stays.
void PictureCache::Trim() {
  std::vector<std::pair<Renditions*, Renditions::iterator>> idle;
  for (auto& [key, renditions] : cache) {
    for (auto rendition = renditions.begin(); rendition != renditions.end(); ++rendition) {
      if (rendition->lastUsed < frame) idle.emplace_back(&renditions, rendition);
    }
  }
  std::ranges::sort(idle, {}, [](const auto& entry) { return entry.second->lastUsed; });
  for (const auto& [renditions, rendition] : idle) {
    if (bytes <= kBudgetBytes * 7 / 8) break;
    bytes -= rendition->texture.Bytes();
    renditions->erase(rendition);
    generation = FreshGeneration();
  }
  std::erase_if(cache, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace sb
