/*
 * Shows a sum at once or lets a tween count it from an old value to a new one; one tween at most
 * is kept, and it is killed before another number is set.
 */
#include "meta/shop/gem_counter.h"

#include "menu/kit/kit.h"

namespace sb {

void GemCounter::UpdateGemCounter(int value) {
  // While counting from 100 to 50, a plain update to 50 lets the count finish, but 80 stops it and
  // shows 80 at once.
  if (animHandler.IsActive() && value == countingTo) return;
  animHandler.Kill();
  gemCounterText->SetText(std::to_string(value));
}

void GemCounter::UpdateGemCounter(int oldValue, int newValue) {
  animHandler.Kill();
  // The kill comes first because this call returns early while a count to the same value is
  // active.
  UpdateGemCounter(oldValue);
  if (newValue == oldValue) return;
  countingTo = newValue;
  animHandler = Tween::Number(this, oldValue, newValue, timeToUpdateCounter,
                              [this](float value) { SetGemValue(value); });
}

void GemCounter::SetGemValue(float value) {
  gemCounterText->SetText(std::to_string(std::lrint(value)));
}

void GemCounter::SetLayer(int layer) { node->SetObjectLayer(layer); }

GemCounter* BuildGemCounter(Node* parent, std::string name, Vec2 at, Picture icon) {
  BuildScope scope;
  auto* counter = kit::AddGroup(parent, std::move(name), at)->Add<GemCounter>();
  counter->node->SetSortingLayer(SortingLayer::Overlay);
  counter->gemCounterText =
      kit::AddCounter(counter->node, "Plate", {.icon = icon ? icon : kit::IconPicture(Icon::Gem)});
  return counter;
}

}  // namespace sb
