/*
 * Measures the captions at full size, then gives them all the least.
 */
#include "menu/kit/even_type.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/localization.h"

namespace sb {

void EvenType::OnFrame() {
  if (revision != Localization::Revision()) Even();
}

void EvenType::Even() {
  revision = Localization::Revision();
  float least = fontSize;
  for (Text* text : texts) {
    // Undoes an earlier shrink, or the captions could never grow back.
    text->SetFontSize(fontSize);
    least = std::min(least, fontSize * text->ShrinkFactor());
  }
  for (Text* text : texts) text->SetFontSize(least);
}

}  // namespace sb
