// Small operations that many screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "battle/match_type.h"
#include "board/shake_options.h"
#include "cards/model/card_enums.h"

namespace sb {

class EntityScript;
class RawCardScript;
class Sprite;
class Text;
struct DisplayedEvent;
struct TimedEventMainData;

struct SupportMethods {
  // Both ignore null.
  static void SetSpriteAlpha(Sprite* image, float newAlpha);
  static void SetTextAlpha(Text* text, float newAlpha);

  // Replaces each marker such as [[haste]] with the keyword's localized name in bold.
  static std::string ModifyLocalization(std::string baseString);
  static std::string GetLocalizedTierText(int tier);
  static std::string TurnToAsterisk(std::string_view inputText);

  static bool IsUnitType(CardTypeOptions type);
  static bool ShowRacePlaque(const RawCardScript* card);
  static bool IsTournamentGame(MatchType type);
  static bool IsClosedDeckGame(MatchType type);

  // Events.
  static std::string GetLocalizedEventTitle(const TimedEventMainData& eventData);
  static std::string GetLocalizedEventSubTitle(const TimedEventMainData& eventData);
  static std::string GetLocalizedEventDesc(const TimedEventMainData& eventData);
  static std::string GetLocalizedStageTitle(const TimedEventMainData& eventData, int stageNum);
  static std::string GetLocalizedStageDesc(const TimedEventMainData& eventData, int stageNum);
  // The player has a run going in it.
  static bool IsDisplayedEventActive(const DisplayedEvent& displayedEvent);
  static bool IsDisplayedEventLocked(int highestWarlordLevel, const DisplayedEvent& displayedEvent);

  // The battle.
  static ShakeOptions GetShakeSize(const EntityScript* card);
  // Relative to the hand, counting from the left.
  static Vec2 GetCardInHandPos(int cardIndex, int cardsInHand);
  // Degrees, from 0 to 359.
  static int GetCardInHandRotation(int cardIndex, int cardsInHand, bool isPlayer);
  // Counting from the right.
  static Vec2 GetCardInMulliganPos(int cardIndex, int cardsInMulligan);

  // The kind of pack in each slot of a new box.
  static std::vector<int> GetNewBoxData();
  static int CountAvailablePacks(const std::vector<bool>& emptySlots);

  static void QuitApplication();
};

}  // namespace sb
