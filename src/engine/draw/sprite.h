// A picture, centred on its node.
#pragma once

#include "engine/asset_id.h"
#include "engine/draw/pictures/picture_cache.h"
#include "engine/draw/visual.h"

namespace sb {

// How a picture meets a size that is not its own. Cover crops around the picture's focus.
enum class Fit { Stretch, Contain, Cover };
enum class Blend { Normal, Add };

class Sprite : public Visual {
 public:
  explicit Sprite(Picture picture = {}) : picture(picture) {}

  // Plain white, to be tinted.
  static Picture Solid() { return Picture("solid"); }

  // The empty picture draws nothing.
  Picture GetPicture() const { return picture; }
  void SetPicture(Picture value) { picture = value; }

  // Until it is set, the picture's own: 100 of its pixels to a world unit.
  Vec2 Size() const;
  void SetSize(Vec2 value, Fit how = Fit::Stretch) {
    size = value;
    fit = how;
  }
  // The smallest upright box around it, in the world.
  Rect WorldArea() const;

  // Nine-slice: this much of each edge, in the picture's own units, keeps its size.
  void SetBorder(Vec2 value) { border = value; }
  // The mask is stretched over the sprite and its alpha cuts the picture's shape.
  void SetMask(Picture value) { mask = value; }
  // Shows only this share of the picture, from its left edge: a bar that fills.
  void SetFill(float share) { fill = share; }
  float Fill() const { return fill; }
  void SetBlend(Blend value) { blend = value; }

  void Draw(Canvas& canvas) override;

 private:
  // All that the quads of a sprite follow from, but for its texture.
  struct DrawnAs {
    Transform toPixels;
    Motion motion;
    float fade;
    Color tint;
    Vec2 box;
    Picture picture, mask;
    Vec2 border;
    float fill;
    Fit fit;
    Blend blend;

    bool operator==(const DrawnAs&) const = default;
  };

  Vec2 DrawnSize() const;
  // What it holds of the picture cache, if the quads can be drawn again as they are.
  std::optional<PictureCache::Held> Paint(Canvas& canvas, Vec2 box, Motion motion);

  Picture picture;
  Picture mask;
  std::optional<Vec2> size;
  Vec2 border{0, 0};
  float fill = 1;
  Fit fit = Fit::Stretch;
  Blend blend = Blend::Normal;
  std::optional<DrawnAs> drawnAs;
  PictureCache::Held held;
  KeptQuads drawn;
};

}  // namespace sb
