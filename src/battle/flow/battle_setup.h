// Prepares a match: what each side brings, the music and the backdrop, and the road to an opponent,
// be it the computer, a human, or the computer in the place of a human who did not come.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_concern.h"
#include "battle/match_type.h"
#include "cards/decks/saved_records.h"
#include "engine/asset_id.h"

namespace sb {

class CardDeck;
class RawCardScript;
enum class PlayModes;
struct DeckAndWarlordData;
struct PrebuiltDeck;
struct TimedEventStageData;

class BattleSetup : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  static MatchType GetStartingMatchType(PlayModes playMode);
  void SetupBoardPhase();
  void SetupFullHero(const DeckAndWarlordData& fullHero, bool isPlayer);
  Picture SelectBattleBg(bool playerGoesFirst) const;
  // Null outside an event.
  const PrebuiltDeck* EventEnemyDeck() const;
  std::string OpponentIdForAnalytics() const;

  // Choosing an opponent.
  void SetEnemyPrebuiltDeckData(const PrebuiltDeck& deck);
  void SetEnemyPracticeCustomDeckData(const CardDeck& chosenDeck, ChosenSkill activeAbility,
                                      ChosenSkill chosenTrait, ChosenSkill chosenDefense);
  void SetEnemyRandomDeckData();
  void SetupPracticeBattleRoom();

  // Loading it. Each of these goes on to the opening.
  void LoadAIOpponent();
  void LoadEnemyDeck(const std::string& enemyCardID, int chosenHeroPower, int chosenHeroTrait,
                     int chosenDefenseBonus, int warlordLevel, const std::string& enemyName,
                     const std::vector<std::string>& enemyDeckIDs, int enemyRating);
  // A human's cards come in drawing order. A second deck is ignored; one with an unknown warlord or
  // card leaves the battle.
  void FinishReceiveDeckData(DeckAndWarlordData enemy);

  // An unknown id leaves a null entry.
  std::vector<const RawCardScript*> GetCardListFromIds(
      const std::vector<std::string>& enemyDeckIDs) const;

 private:
  const TimedEventStageData* EventStage() const;
  void SetPlayerRawBattleData();
  void SetEnemyRawPlayerData();
  void StartMusic();
  Routine CreatePlayerDeck();
  void SeekOpponent();
  Routine WaitForHumanOpponent();
  void AdaptMatchTypeToBot();
  void BringEnemyToBoard(bool ignoreMercs);
  void AnnounceMatch(const std::string& opponentId);
  void SuccessfullyNotifiedGameStarted();
  void FailedNotifiedGameStarted();
};

}  // namespace sb
