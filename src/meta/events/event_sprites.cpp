/*
 * Chooses the pictures for events, stages and prizes from their kinds. The functions keep no state
 * and build asset paths, some of them out of enum names, so renaming such an enum value also
 * changes the file that is looked for. Kinds without a case of their own get a general picture,
 * except on the map, where the result is empty.
 */
#include "meta/events/event_sprites.h"

#include <algorithm>
#include <cctype>

#include "base/enums.h"
#include "meta/events/displayed_event.h"

namespace sb {
namespace {

std::string FileName(CardArmy army) {
  std::string name = EnumName(army);
  // Only the first letter is lowered, so Neutral becomes "neutral" and capitals further on stay.
  // The name must not be empty.
  name.front() = static_cast<char>(std::tolower(name.front()));
  return name;
}

Picture ArmyIcon(CardArmy army) {
  // Neutral means that the event is tied to no army, and gives the empty picture.
  return army == CardArmy::Neutral ? Picture() : Picture("army/" + FileName(army));
}

}  // namespace

const Picture EventSprites::stageFinishedSprite("events/mark_finished");
const Picture EventSprites::stageFailedSprite("events/mark_failed");
const Picture EventSprites::stageCurrentSprite("events/mark_current");
const Picture EventSprites::closedCofferSprite("events/chest_closed");
const Picture EventSprites::openCofferSprite("events/chest_open");
const Picture EventSprites::eventIntroSprite("event_intro/generic");

Picture EventSprites::GetEventMapIcon(const DisplayedEvent& displayedEvent) {
  const TimedEventMainData& event = *displayedEvent.eventMainData;
  switch (event.eventType) {
    case TimedEventType::Tournament:
    case TimedEventType::ClosedDeck: return Picture("events/icon_tournament");
    case TimedEventType::MineUnlock: return Picture("events/icon_mine");
    case TimedEventType::Campaign: return ArmyIcon(event.exclusiveForArmy);
    // A campaign shows the army it is reserved for, while this kind shows the army that the player
    // must not own yet.
    case TimedEventType::WarlordUnlock: return ArmyIcon(event.mustNotOwnArmy);
    default: return {};
  }
}

Picture EventSprites::GetEventIntro(EventBattleBg bg) {
  switch (bg) {
    case EventBattleBg::RandomBg:
    case EventBattleBg::Valley:
    case EventBattleBg::Necromancer:
    // These four share the generic picture. The others use the enum name unchanged, with its
    // capital letter, unlike the army files.
    case EventBattleBg::Dungeon: return eventIntroSprite;
    default: return Picture("event_intro/" + EnumName(bg));
  }
}

Picture EventSprites::GetStageSprite(TimedEventStageType stageType) {
  switch (stageType) {
    case TimedEventStageType::BossAI:
    case TimedEventStageType::ClosedDeckFinal: return Picture("events/stage_boss");
    case TimedEventStageType::NormalPrize: return Picture("events/stage_prize");
    case TimedEventStageType::SpecialPrize: return Picture("events/stage_special_prize");
    case TimedEventStageType::RankedHuman: return Picture("events/icon_tournament");
    case TimedEventStageType::NonRankedHuman: return Picture("events/stage_human");
    // Takes in ordinary opponents and the arena's ClosedDeck stages. Its final stage has the boss
    // picture above.
    default: return Picture("events/stage_enemy");
  }
}

Picture EventSprites::GetPrizeSprite(EventPrizeType prizeType, CardArmy cardArmy) {
  switch (prizeType) {
    // The one case that reads cardArmy. For Neutral it gives the same pack as the default below.
    case EventPrizeType::ArmyBooster: return Picture("shop/packs/" + FileName(cardArmy) + "_1");
    case EventPrizeType::Gems: return Picture("shop/gems_bag");
    case EventPrizeType::Gold: return Picture("emblem/coins");
    case EventPrizeType::MineUnlock: return Picture("events/mine");
    case EventPrizeType::RandomCard: return Picture("card/back");
    case EventPrizeType::XpBoost: return Picture("shop/xp_boost");
    default: return Picture("shop/packs/neutral_1");
  }
}

}  // namespace sb
