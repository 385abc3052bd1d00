/*
 * Pixel arithmetic on premultiplied bitmaps. Most operations unpack a pixel into four floats,
 * compute on all channels at once and pack the result back into bytes. Take brings a surface into
 * this form, and the other methods rely on it. Resampled first works out the source pixels and
 * weights for each axis, then filters every canvas row with them.
 */
#include "engine/draw/bitmap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/c_handle.h"

namespace sb {
namespace {

// A pixel's four channels side by side in one register.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::int32_t __attribute__((vector_size(16)));
using ByteChannels = std::uint8_t __attribute__((vector_size(4)));

Channels Unpack(Pixel pixel) {
  return __builtin_convertvector(std::bit_cast<ByteChannels>(pixel), Channels);
}

// Adding a half makes the truncation round to nearest: 127.6 becomes 128.1 and then 128. The
// channels must lie within 0 to 255, since the narrowing to bytes does not clamp.
Pixel Pack(Channels channels) {
  const WholeChannels whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
  return std::bit_cast<Pixel>(__builtin_convertvector(whole, ByteChannels));
}

// A sharp filter overshoots, and no premultiplied channel may exceed the alpha.
Channels Clamped(Channels channels) {
  // Spreads the alpha over all four lanes: with alpha 200, a red of 210 is cut to 200.
  const Channels limit = Channels{} + std::clamp<float>(+channels[3], 0, 255);
  channels = channels < 0 ? Channels{} : channels;
  return channels > limit ? limit : channels;
}

// Weighs 1 at distance 0, and 0 at 1 and from 2 on. Between 1 and 2 it is negative, -0.0625 at
// 1.5, which sharpens edges.
float CatmullRom(float distance) {
  const float x = std::abs(distance);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// The source pixels along one axis that make up one new pixel; none outside the picture.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// Shrinking 100 pixels to 50 from start 0 gives a step of 2. New pixel 10 then has its centre at
// 21 in the source and draws on pixels 17 to 24.
std::vector<Taps> TapsAlong(int sourceLength, int canvasLength, float start, float length) {
  const float step = sourceLength / length;
  // When shrinking, the filter widens with the step so that no source pixel is skipped; when
  // enlarging, it stays at its natural width.
  const float spread = std::max(step, 1.0f);
  std::vector<Taps> all(canvasLength);
  for (int i = 0; i < canvasLength; ++i) {
    const float centre = (i + 0.5f - start) * step;
    // Without weights the canvas pixel sums to nothing and stays clear.
    if (centre < 0 || centre > sourceLength) continue;
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(centre - 0.5f - 2 * spread)));
    const int last = std::min(sourceLength - 1, static_cast<int>(centre - 0.5f + 2 * spread));
    float total = 0;
    for (int source = taps.first; source <= last; ++source) {
      total += taps.weights.emplace_back(CatmullRom((source + 0.5f - centre) / spread));
    }
    // Makes the weights add up to 1 even where the picture's edge cuts the filter short, so a flat
    // colour keeps its value.
    for (float& weight : taps.weights) weight /= total;
  }
  return all;
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
  using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;
  // Owned from the first line, so the surface is freed on a throw too. A null surface skips the
  // conversion and meets the same check as a failed one.
  Surface owned(surface);
  if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned) throw std::runtime_error(SDL_GetError());

  Bitmap bitmap({owned->w, owned->h});
  for (int y = 0; y < owned->h; ++y) {
    // The pitch counts bytes and may include padding at the end of a row, so rows cannot be copied
    // as one block.
    std::copy_n(static_cast<const Pixel*>(owned->pixels) + y * owned->pitch / 4, owned->w,
                bitmap.Row(y));
  }
  for (Pixel& pixel : bitmap.pixels) {
    // Unpacking with alpha 255 lets one multiplication do both jobs: (200, 100, 0) at alpha 128
    // becomes (100, 50, 0, 128).
    if (pixel.a < 255) pixel = Pack(Unpack({pixel.r, pixel.g, pixel.b, 255}) * (pixel.a / 255.0f));
  }
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Tint(Color color) {
  // Colours are scaled by the tint and its alpha, the alpha by the tint's alpha alone, which keeps
  // the pixels premultiplied.
  const Channels factor = Channels{color.r, color.g, color.b, 1} * color.a;
  for (Pixel& pixel : pixels) pixel = Pack(Unpack(pixel) * factor);
}

void Bitmap::Cover(const Bitmap& top) {
  const Pixel* above = top.pixels.data();
  for (Pixel& pixel : pixels) {
    if (above->a > 0) pixel = Pack(Unpack(*above) + Unpack(pixel) * (1 - above->a / 255.0f));
    ++above;
  }
}

void Bitmap::Mask(const Bitmap& mask) {
  const Pixel* shape = mask.pixels.data();
  for (Pixel& pixel : pixels) pixel = Pack(Unpack(pixel) * (shape++->a / 255.0f));
}

Bitmap Bitmap::Resampled(PixelSize canvasSize, Rect place) const {
  const std::vector<Taps> across = TapsAlong(size.x, canvasSize.x, place.Min().x, place.size.x);
  const std::vector<Taps> down = TapsAlong(size.y, canvasSize.y, place.Min().y, place.size.y);
  Bitmap canvas(canvasSize);
  std::vector<Channels> line(size.x);
  for (int y = 0; y < canvasSize.y; ++y) {
    // Filters down the columns into one line of unrounded floats, then along that line. Only the
    // final sum is clamped and rounded, so errors do not add up.
    std::ranges::fill(line, Channels{});
    const Pixel* source = Row(down[y].first);
    for (const float weight : down[y].weights) {
      for (Channels& sum : line) sum += Unpack(*source++) * weight;
    }
    Pixel* target = canvas.Row(y);
    for (const Taps& taps : across) {
      Channels sum{};
      const Channels* column = line.data() + taps.first;
      for (const float weight : taps.weights) sum += *column++ * weight;
      *target++ = Pack(Clamped(sum));
    }
  }
  return canvas;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(size + 2);
  for (int y = 0; y < size.y; ++y) std::copy_n(Row(y), size.x, padded.Row(y + 1) + 1);
  return padded;
}

}  // namespace sb
