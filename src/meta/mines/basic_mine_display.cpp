/*
 * Writes a digging time with a single unit, minutes or hours.
 */
#include "meta/mines/basic_mine_display.h"

#include <cmath>

#include "engine/draw/text.h"

namespace sb {

std::string DiggingTimeText(int minutes) {
  if (minutes < 60) return std::to_string(minutes) + "m";
  // Halves go to the even hour in the default rounding mode: 90 minutes gives "2h", and so does
  // 150.
  return std::to_string(std::lrint(minutes / 60.0)) + "h";
}

void BasicMineDisplay::SetTimeText(int timeMin) { timeText->SetText(DiggingTimeText(timeMin)); }

}  // namespace sb
