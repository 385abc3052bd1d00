/*
 * Tests turned boxes for overlap and gives points and colours their JSON forms, failing through
 * the cursor on a wrong shape.
 */
#include "base/math.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/json.h"

namespace sb {

bool Overlap(const Corners& a, const Corners& b) {
  for (const Corners* box : {&a, &b}) {
    for (int edge = 0; edge < 2; ++edge) {
      const Vec2 along = (*box)[edge + 1] - (*box)[edge];
      // At a right angle to the edge and left unnormalised, since the spans of both boxes scale
      // alike. Two edges per box are enough because opposite edges are parallel.
      const Vec2 axis(-along.y, along.x);
      const auto span = [&](const Corners& corners) {
        float low = glm::dot(corners[0], axis), high = low;
        for (const Vec2 corner : corners) {
          low = std::min(low, glm::dot(corner, axis));
          high = std::max(high, glm::dot(corner, axis));
        }
        return std::pair{low, high};
      };
      const auto [lowA, highA] = span(a);
      const auto [lowB, highB] = span(b);
      if (highA <= lowB || highB <= lowA) return false;
    }
  }
  return true;
}

void ReadJson(const JsonCursor& json, Vec2& value) {
  std::array<float, 2> pair{};
  ReadJson(json, pair);
  value = {pair[0], pair[1]};
}

void WriteJson(Json& json, Vec2 value) { json = Json::array({value.x, value.y}); }

void ReadJson(const JsonCursor& json, Color& value) {
  const std::string& text = json.Text();
  const char* end = text.data() + text.size();
  const bool hasAlpha = text.size() == 9;
  std::uint32_t bits = 0;
  // The length is tested first, so an empty text never reaches text[0]. The end test refuses
  // "#12x456", where parsing stops at the x.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    json.Fail("a colour such as \"#c8a04a\"");
  }
  // "#c8a04a80" gives the colour c8a04a and the alpha 0x80, which is 128 / 255 or about 0.5.
  value = hasAlpha ? Color::Hex(bits >> 8, (bits & 0xff) / 255.0f) : Color::Hex(bits);
}

}  // namespace sb
