// The picture that the desktop's advert service shows: a few slides about the game itself.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class Shade;
enum class AdvertResult;

namespace kit {
class ProgressBar;
}

class HouseAdvert : public Component {
 public:
  struct Slide {
    Node* root;
    Node* landscape;
    Node* figure;
  };

  std::vector<Slide> slides;
  kit::ProgressBar* timeBar = nullptr;
  Shade* fade = nullptr;
  float secondsPerSlide = 3;

  // Tells the advert service how it ended.
  void Play();

  void ClickSkip();
  Handlers GetHandlers() override { return {SB_HANDLER(ClickSkip)}; }

 private:
  Routine ShowSlides();
  Routine End(AdvertResult result);
};

}  // namespace sb
