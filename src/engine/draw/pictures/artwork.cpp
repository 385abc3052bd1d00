/*
 * Opens picture files as artwork that renders itself at any size. An SVG is read at once and cut
 * down to its measures and its body, which each rendering wraps in a new document. Any other file
 * is measured when its size is first asked for, and is resampled from a small cache of decoded
 * bitmaps that all such artworks share. Threads can share an artwork because an SVG does not
 * change once parsed, while measuring and the cache have their own guards.
 */
#include "engine/draw/pictures/artwork.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>

#include "base/files.h"
#include "base/log.h"

namespace sb {
namespace {

constexpr std::string_view kSvgTag = "<svg";
constexpr std::string_view kSolidSvg =
    R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></svg>)";
constexpr std::string_view kPlaceholderSvg =
    R"(<svg viewBox="0 0 100 100"><path d="M0 0H100V100H0ZL100 100M100 0L0 100" )"
    R"(fill="#40203c" stroke="#e040c0" stroke-width="4"/></svg>)";

// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  const std::string_view tag = svg.substr(0, svg.find('>'));
  const std::string key = std::string(attribute) + '=';
  // The key counts only after a space or a control character, so that the end of `stroke-width=`
  // is not taken for `width=`.
  std::size_t at = tag.find(key);
  while (at != tag.npos && tag[at - 1] > ' ') at = tag.find(key, at + 1);
  if (at == tag.npos || at + key.size() == tag.size()) return {};

  // Skips the opening quote. `0,0 24 24` gives four numbers, and the closing quote ends the
  // reading.
  std::string rest(tag.substr(at + key.size() + 1));
  std::ranges::replace(rest, ',', ' ');
  std::istringstream stream(rest);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

// Rewrites every ` name="0.5"` of the tag as ` name="50%"`.
std::string SharesAsPercentages(std::string tag) {
  for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    const std::string key = fmt::format(" {}=\"", name);
    if (tag.find(key) == tag.npos) continue;

    const std::size_t start = tag.find(key) + key.size();
    const std::string value = tag.substr(start, tag.find('"', start) - start);
    float share = 0;
    // Shares already in percent, and values that do not start with a number, stay as they are.
    if (!value.ends_with('%') && std::istringstream(value) >> share) {
      tag.replace(start, value.size(), fmt::format("{:f}%", share * 100));
    }
  }
  return tag;
}

// SDL2_image takes a gradient's plain numbers for pixels, also where they are shares of the shape.
std::string MendGradients(std::string svg) {
  // The trailing space finds opening tags with attributes, of linear and radial gradients alike,
  // but not the closing tags.
  constexpr std::string_view kTag = "Gradient ";
  for (std::size_t at = svg.find(kTag); at != svg.npos; at = svg.find(kTag, at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    if (tag.find("userSpaceOnUse") == tag.npos)
      svg.replace(at, tag.size(), SharesAsPercentages(tag));
  }
  return svg;
}

class SvgArtwork : public Artwork {
 public:
  static std::shared_ptr<const Artwork> Parse(std::string_view text) {
    if (text.find(kSvgTag) == text.npos) return nullptr;
    text.remove_prefix(text.find(kSvgTag));
    const std::vector<float> width = RootNumbers(text, "width");
    const std::vector<float> height = RootNumbers(text, "height");
    const std::vector<float> box = RootNumbers(text, "viewBox");

    auto svg = std::make_shared<SvgArtwork>();
    // Starts right after `<svg`, so that Render can put `<g` in front and the root's own
    // attributes, such as a fill, still apply to everything inside.
    svg->body = MendGradients(std::string(text.substr(kSvgTag.size())));
    // Width and height give the picture's size, the viewBox the units it is drawn in, and either
    // can stand for both. A width of 200 and height of 100 with the viewBox `0 0 50 25` make each
    // unit 4 pixels of the natural size.
    if (!width.empty() && !height.empty()) svg->size = svg->viewSize = {width[0], height[0]};
    if (box.size() == 4) {
      svg->viewCorner = {box[0], box[1]};
      svg->viewSize = {box[2], box[3]};
      if (width.empty() || height.empty()) svg->size = svg->viewSize;
    }
    // Also turns away an SVG that states no size at all. Render divides by viewSize, so it must
    // not be zero.
    const Vec2 least = glm::min(svg->size, svg->viewSize);
    return least.x > 0 && least.y > 0 ? svg : nullptr;
  }

  Vec2 Size() const override { return size; }

  // The root becomes a group in a document of the canvas's size, so nothing is ever resampled.
  Bitmap Render(PixelSize canvasSize, Rect place) const override {
    // A viewBox from 10 to 110 laid over pixels 0 to 64 has scale 0.64 and shift -6.4, which
    // brings its corner to 0.
    const Vec2 scale = place.size / viewSize;
    const Vec2 shift = place.Min() - viewCorner * scale;
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="matrix({:f} 0 0 {:f} {:f} {:f})"><g{})svg",
        canvasSize.x, canvasSize.y, scale.x, scale.y, shift.x, shift.y, body);
    Bitmap bitmap = Bitmap::Take(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(document.data(), Count(document)), true, "SVG"));
    if (bitmap.size != canvasSize) throw std::runtime_error("an SVG holds another <svg>");
    return bitmap;
  }

 private:
  std::string body;  // From the root's attributes on.
  Vec2 size{0, 0};
  Vec2 viewCorner{0, 0};
  Vec2 viewSize{0, 0};
};

// The files decoded last: a portrait is usually wanted at several sizes in a row.
class DecodedFiles {
 public:
  std::shared_ptr<const Bitmap> Get(const std::filesystem::path& file) {
    std::unique_lock lock(mutex);
    const auto known = std::ranges::find(newestFirst, file, &Entry::first);
    if (known != newestFirst.end()) {
      newestFirst.splice(newestFirst.begin(), newestFirst, known);
      return known->second;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Decoding is slow, so others may use the cache meanwhile. Two threads that miss the same file
    // both decode it; the second copy only takes up room until it drops off the end.
    lock.unlock();
    const auto bitmap = std::make_shared<const Bitmap>(Bitmap::Take(IMG_Load(file.c_str())));
    lock.lock();
    newestFirst.emplace_front(file, bitmap);
    // Drops the oldest until the rest fits. A bitmap larger than the whole budget is dropped at
    // once itself, which is why the local pointer is returned and not the list's front.
    for (bytes += bitmap->Bytes(); bytes > kBudget; newestFirst.pop_back()) {
      bytes -= newestFirst.back().second->Bytes();
    }
    return bitmap;
  }

 private:
  using Entry = std::pair<std::filesystem::path, std::shared_ptr<const Bitmap>>;
  static constexpr std::size_t kBudget = 12 << 20;

  std::mutex mutex;
  std::list<Entry> newestFirst;
  std::size_t bytes = 0;
};

DecodedFiles decodedFiles;

// From the header, which spares decoding a picture that is only being measured.
std::optional<Vec2> SizeOfPng(const std::filesystem::path& file) {
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
  std::array<char, 24> header{};
  std::ifstream stream(file, std::ios::binary);
  // A file too short for the header, like one that is no PNG, is left to Measure to decode in
  // full.
  if (!stream.read(header.data(), header.size())) return std::nullopt;
  const auto number = [&](std::size_t at) {
    std::uint32_t bigEndian = 0;
    std::memcpy(&bigEndian, &header[at], sizeof bigEndian);
    return SDL_SwapBE32(bigEndian);
  };
  const Vec2 size(number(kWidthAt), number(kHeightAt));
  const bool isPng = std::string_view(header.data(), header.size()).starts_with("\x89PNG");
  return isPng && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

class PixelArtwork : public Artwork {
 public:
  explicit PixelArtwork(std::filesystem::path file) : file(std::move(file)) {}

  Vec2 Size() const override {
    // Threads that ask at the same time wait for the one that measures, and then read the same
    // size.
    std::call_once(measured, [this] { size = Measure(); });
    return size;
  }

  Bitmap Render(PixelSize canvasSize, Rect place) const override {
    // The returned pointer keeps the bitmap alive through the resampling, even if another thread
    // pushes it out of the cache.
    return decodedFiles.Get(file)->Resampled(canvasSize, place);
  }

 private:
  Vec2 Measure() const {
    // A PNG with a good header but broken pixels gets its stated size here and fails only in
    // Render.
    if (const std::optional<Vec2> stated = SizeOfPng(file)) return *stated;
    try {
      return decodedFiles.Get(file)->size;
    } catch (const std::runtime_error& error) {
      Log::Error("Cannot read the picture {}: {}", file.native(), error.what());
      return Placeholder()->Size();
    }
  }

  std::filesystem::path file;
  mutable std::once_flag measured;
  mutable Vec2 size{0, 0};
};

}  // namespace

std::shared_ptr<const Artwork> Artwork::Open(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  if (file.extension() == ".svg") return SvgArtwork::Parse(ReadFile(file).value_or(""));
  return std::make_shared<PixelArtwork>(file);
}

std::shared_ptr<const Artwork> Artwork::Solid() { return SvgArtwork::Parse(kSolidSvg); }
std::shared_ptr<const Artwork> Artwork::Placeholder() { return SvgArtwork::Parse(kPlaceholderSvg); }

}  // namespace sb
