/*
 * Turns a warlord's total experience into a level, the rest within that level and a progress
 * fraction, and a level back into a total. GetHeroLevel and GetXPInLevel take off the same spans
 * one by one, and the missing experience and progress combine their results, so the two must stay
 * in step.
 */
#include "cards/settings/vars_global.h"

namespace sb {

int VarsGlobal::GetHeroLevel(int expPoints) const {
  if (maxHeroLevel <= 0) return maxHeroLevel;
  int level = 1;
  while (level < maxHeroLevel && expPoints >= GetNextLevelXP(level)) {
    expPoints -= GetNextLevelXP(level);
    ++level;
  }
  return level;
}

// The top level's span is taken off too, so its bar fills once and then starts again.
int VarsGlobal::GetXPInLevel(int expPoints) const {
  for (int level = 1; level <= maxHeroLevel && expPoints >= GetNextLevelXP(level); ++level) {
    expPoints -= GetNextLevelXP(level);
  }
  return expPoints;
}

int VarsGlobal::GetXPMissingToNextLevel(int expPoints) const {
  return GetNextLevelXP(GetHeroLevel(expPoints)) - GetXPInLevel(expPoints);
}

float VarsGlobal::GetProgressInLevel(int expPoints) const {
  const int span = GetNextLevelXP(GetHeroLevel(expPoints));
  return span > 0 ? static_cast<float>(GetXPInLevel(expPoints)) / static_cast<float>(span) : 0;
}

int VarsGlobal::GetHeroXP(int heroLevel) const {
  // With heroLvl2XP at 10, level 3 gives 1 + 10 * 3 * 2 / 2 = 31.
  return heroLevel <= 0 ? 1 : 1 + heroLvl2XP * heroLevel * (heroLevel - 1) / 2;
}

Color VarsGlobal::GetLevelColor(int /*currentLevel*/, float currentAlpha) const {
  return Color::Hex(0x4fae3e).WithAlpha(currentAlpha);
}

}  // namespace sb
