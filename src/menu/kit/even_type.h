// Captions that stand side by side in one row are drawn at one size: the largest at which each
// still fits its box. A language with longer words makes them all smaller, not one alone.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sb {

class Text;

class EvenType : public Component {
 public:
  std::vector<Text*> texts;
  float fontSize = 0.3f;  // The size that they are made at.

 private:
  void OnStarted() override { Even(); }
  void OnFrame() override;
  void Even();

  int revision = -1;
};

}  // namespace sb
