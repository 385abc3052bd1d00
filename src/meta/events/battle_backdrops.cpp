/*
 * Picks the battle backdrop for an event or an army, by turning an enumerator into a picture path.
 */
#include "base/enums.h"
#include "base/math.h"
#include "base/random.h"
#include "meta/events/event_sprites.h"

namespace sb {

Picture EventSprites::GetBgSprite(EventBattleBg bg) {
  const auto& places = kEnumerators<EventBattleBg>;
  // The draw leaves out index 0. It comes before the two replacements below, so that they apply to
  // a drawn place as well.
  if (bg == EventBattleBg::RandomBg) bg = places[Random::Range(1, Count(places))].value;
  if (bg == EventBattleBg::Dungeon) bg = EventBattleBg::Necromancer;
  // A number that matches no enumerator has no name to build the path from, so it becomes Valley.
  if (!EnumFromNumber<EventBattleBg>(static_cast<int>(bg))) bg = EventBattleBg::Valley;
  return Picture("battle_bg/" + EnumName(bg));
}

Picture EventSprites::GetArmyBgSprite(CardArmy army) {
  switch (army) {
    case CardArmy::Orcs: return GetBgSprite(EventBattleBg::Orc);
    case CardArmy::Vampires: return GetBgSprite(EventBattleBg::Vampire);
    case CardArmy::Undead: return GetBgSprite(EventBattleBg::Necromancer);
    case CardArmy::Knight: return GetBgSprite(EventBattleBg::Knight);
    case CardArmy::Watcher: return GetBgSprite(EventBattleBg::Watcher);
    default: return GetBgSprite(EventBattleBg::Elf);
  }
}

}  // namespace sb
