// The controller of the "Battle" scene and the context of one battle: the two sides, the turn, the
// action queue and the questions that rules ask about the board. Wherever a bool names a side, true
// is the side of the person at this device.
//
// A concern with state of its own is a component beside this one; see "Concerns" below.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "battle/action_priority.h"
#include "battle/battle_action_type.h"
#include "battle/battle_states.h"
#include "battle/match_type.h"
#include "battle/shared_random.h"
#include "board/card_list.h"
#include "cards/decks/deck_and_warlord_data.h"
#include "cards/model/card_effect.h"
#include "cards/model/damage_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class AI;
class ActionPump;
class ActionResolvers;
class ActiveSkillDisplay;
class AiScripted;
class BattleAudio;
class BattleChat;
class BattleCommsManager;
class BattleEnding;
class BattleHud;
class BattleNetworkManager;
class BattleOpening;
class BattleSetup;
class BattleTutorial;
class CameraShake;
class CardInspector;
class CemeteryManager;
class ClockManager;
class DeckManager;
class EnemyPrebattleScript;
class MinionManager;
class OnlineBattle;
class PlayerDataManager;
class PlayerHand;
class PlayerManager;
class PointerGesture;
class Reconnection;
class TurnEngine;
enum class BattleSounds;
struct AnimInfo;
struct AvailableAction;
struct BattleAction;
struct BattleAnims;
struct CardSprites;
struct HandEffect;
struct ManaBuff;
struct ScenarioVariables;
struct SoundAsset;
struct VarsDevice;
struct VarsGlobal;

class BattleManager : public Component {
 public:
  BattleManager();
  ~BattleManager() override;

  // Tuning and services.

  const VarsGlobal& globalVars;
  const CardSprites& cardSprites;
  const BattleAnims& battleAnims;
  const ScenarioVariables& scenarioVariables() const;
  const VarsDevice& DeviceVariables() const;

  PlayerDataManager* playerData = nullptr;
  std::unique_ptr<AI> aiManager;
  std::unique_ptr<AiScripted> aiScriptedmanager;
  BattleNetworkManager* battleNetworkManager = nullptr;
  BattleCommsManager* commsManager = nullptr;

  // Concerns.

  BattleSetup* setup = nullptr;      // What each side brings, and loading the opponent.
  BattleOpening* opening = nullptr;  // Warlords, coin and mulligan.
  TurnEngine* turns = nullptr;
  ActionPump* pump = nullptr;
  ActionResolvers* resolvers = nullptr;
  BattleEnding* ending = nullptr;
  PointerGesture* gesture = nullptr;   // Dragging cards and aiming.
  CardInspector* inspector = nullptr;  // The enlarged card and the skill panel.
  BattleHud* hud = nullptr;            // Tips, settings and the side bars.
  BattleChat* chat = nullptr;
  BattleAudio* audio = nullptr;
  BattleTutorial* tutorial = nullptr;
  OnlineBattle* online = nullptr;
  Reconnection* reconnection = nullptr;

  // The pieces of the board.

  PlayerManager* playerManager = nullptr;
  PlayerManager* enemyManager = nullptr;
  PlayerHand* playerHand = nullptr;
  PlayerHand* enemyHand = nullptr;
  MinionManager* playerMinionManager = nullptr;
  MinionManager* enemyMinionManager = nullptr;
  DeckManager* playerDeck = nullptr;
  DeckManager* enemyDeck = nullptr;
  CemeteryManager* cemeteryManager = nullptr;
  ClockManager* clockManager = nullptr;
  ActiveSkillDisplay* activeSkillDesc = nullptr;
  CameraShake* camShake = nullptr;
  EnemyPrebattleScript* enemyPrebattle = nullptr;

  // Places that the animations of abilities fly from and to.
  Node* boardCenterMarker = nullptr;
  Node* nextToCemeteryMarker = nullptr;
  Node* nextToClockMarker = nullptr;
  Node* enemyPowerMarker = nullptr;

  PlayerManager* GetPlayerManager(bool isPlayer) const {
    return isPlayer ? playerManager : enemyManager;
  }
  PlayerHand* GetPlayerHand(bool isPlayer) const { return isPlayer ? playerHand : enemyHand; }
  MinionManager* GetMinionManager(bool isPlayer) const {
    return isPlayer ? playerMinionManager : enemyMinionManager;
  }
  DeckManager* GetDeckManager(bool isPlayer) const { return isPlayer ? playerDeck : enemyDeck; }
  CardScript* GetHero(bool isPlayer) const;
  Vec2 GetHeroPos(bool isPlayer) const;
  int GetSlotsLeftInBattlefield(bool isPlayer) const;
  float GetUnitSizeRatio(bool isPlayer) const;

  // The match.

  MatchType matchType = MatchType::Undefined;
  BattleStage battleStage = BattleStage::ChooseMode;
  std::string opponentPlayerId;  // Empty until a human opponent is known.
  DeckAndWarlordData playerRawBattleData;
  DeckAndWarlordData enemyRawBattleData;
  bool firstPlayerInPvProom = false;
  bool playerGoesFirst = false;
  bool duringBattleFlag = false;    // The action queue is at work.
  bool battleFinishedFlag = false;  // It has a result.
  bool matchCancelled = false;

  DeckAndWarlordData& GetRawBattleData(bool isPlayer) {
    return isPlayer ? playerRawBattleData : enemyRawBattleData;
  }
  const DeckAndWarlordData& GetRawBattleData(bool isPlayer) const {
    return isPlayer ? playerRawBattleData : enemyRawBattleData;
  }

  bool IsNetworkedGame() const;
  bool IsAgainstHuman() const;
  bool IsAgainstAI() const;
  bool IsAgainstOnlineBot() const;
  bool IsAgainstExpectedAI() const;
  bool IsDesiredHumanOpponent() const;
  bool IsNotifyGameStartedNeeded() const;
  bool IsGameAlteringELO() const;
  bool RequiresResultRecording() const;
  bool ShowXpBar() const;
  bool IsTutorial() const { return matchType == MatchType::Tutorial; }
  bool IsBattleNotBegun() const { return battleStage < BattleStage::Mulligan; }
  bool IsOver() const { return battleFinishedFlag || matchCancelled; }

  // Whether the pointer plays that side, and not the computer or another device.
  bool IsPlayedByPointer(bool isPlayer) const;
  // The side that comes first wherever the rules go through both: the local one, except that in a
  // networked match, where both devices must agree, it is the one that moves first.
  bool LeadSide() const { return !IsNetworkedGame() || playerGoesFirst; }
  std::array<bool, 2> SidesInOrder() const { return {LeadSide(), !LeadSide()}; }

  // Ends the match against the given side. Only the first end or cancellation counts.
  void DeadHero(bool isPlayerY, BattleResult battleResult);
  // For an end or a cancellation: stops the opening, the turns, the queue, the clock, the gesture
  // and every countdown.
  void HaltMatch();

  // The turn.

  int turnCounter = 0;  // Turns begun, of both sides.
  bool playerTurnFlag = false;
  bool allowPlayerActionsFlag = false;
  bool allowEnemyActionsFlag = false;
  bool resolvingTurnEndFlag = false;  // The player's end of turn is queued.

  bool IsPlayerTurn() const { return playerTurnFlag; }
  bool MayAct(bool isPlayer) const {
    return isPlayer ? allowPlayerActionsFlag : allowEnemyActionsFlag;
  }

  // What the pointer may do. While input is suspended the state reads as inactive, and a change
  // goes to the saved state that comes back afterwards.

  UIstateOptions GetUIState() const { return UIstate; }
  UIstateOptions GetUnderlyingUIState() const { return savedUIState.value_or(UIstate); }
  void SetUIState(UIstateOptions state) { (savedUIState ? *savedUIState : UIstate) = state; }
  void SuspendInput();
  void ResumeInput();
  bool IsDuringBattle(bool includeMulligan) const;

  // Cards, decks and chance.

  CardList unitsInPlay;  // Warlords too, in order of arrival.
  int unitInPlayCounter = 0;
  int cardUniqueIDCounter = 0;
  CardList playerShuffledDeck;  // The top card is first.
  CardList enemyShuffledDeck;
  SharedRandom sharedRandom;

  int GetRandomInt(int minValueIncl, int maxValueExcl) {
    return sharedRandom.GetRandomInt(minValueIncl, maxValueExcl);
  }
  CardList& GetDeck(bool isPlayer) { return isPlayer ? playerShuffledDeck : enemyShuffledDeck; }
  // The card is switched off, and its back shows the army of that side's warlord.
  CardScript* CreateCard(const RawCardScript* rawCardData, bool isPlayer, bool setImage = true);
  // Replaces that side's deck, unshuffled.
  void CreateDeck(const std::vector<const RawCardScript*>& cardList, bool isPlayer,
                  bool ignoreMercs);
  void ShuffleDeck(bool isPlayer);
  // Takes the top card; null when there is none.
  CardScript* GetMulliganCard(bool isPlayer);
  void AddToCemetery(CardScript* card);

  // The warlords' skills. An index is -1 for a skill that is not unlocked.

  void ActivateWarlordAbilities(bool isPlayer);
  void ActivateBothWarlordAbilities();
  int GetWarlordActiveAbility(bool isPlayer) const;
  int GetWarlordPassiveAbility(bool isPlayer) const;
  // Never null: without a trait it is a card that does nothing.
  const RawCardScript* GetHeroTrait(bool isPlayer) const;
  const RawCardScript* GetWarlordDefenseBonus(bool isPlayer) const;

  // The action queue.

  void AddAutoActionToQueue(BattleAction battleAction, ActionPriority priority);
  int ActionsLeftInQueue() const;
  Routine WaitForEmptyActionQueue();

  // What the rules of cards queue.

  void AddDrawCard(bool isPlayer, ActionPriority priority, bool checkIfCasterInPlay = false,
                   CardScript* casterCard = nullptr);
  void DealMultiDamage(DamageInfo damageInfo, CardList targetList, ActionPriority priority,
                       bool checkIfCasterInPlay = false, CardScript* casterCard = nullptr);
  void HealOneCharacter(CardScript* actingCard, CardScript* targetCard, int healingValue,
                        ActionPriority priority, bool checkIfCasterInPlay = false,
                        CardScript* casterCard = nullptr, HealType healType = HealType::Normal);
  void DestroyUnit(CardScript* targetCard, ActionPriority priority);
  void AddEffect(CardScript* targetCard, CardEffectPtr newEffect, ActionPriority priority,
                 bool checkIfCasterInPlay = false, CardScript* casterCard = nullptr);
  void AddHandEffect(bool isPlayer, std::shared_ptr<HandEffect> newEffect, ActionPriority priority,
                     bool checkIfCasterInPlay = false, CardScript* casterCard = nullptr);
  void AddEnsnare(CardScript* targetCard, ActionPriority priority, bool checkIfCasterInPlay = false,
                  CardScript* casterCard = nullptr);
  void DisenchantUnit(CardScript* disenchantedCard, ActionPriority priority);
  void AddManaBuff(bool isPlayer, const ManaBuff& manaBuff, ActionPriority priority);

  void AddSummonUnit(const RawCardScript* summonedCard, Vec2 summonPos, bool isPlayer,
                     ActionPriority priority, bool checkIfCasterInPlay = false,
                     CardScript* casterCard = nullptr);
  void AddTransformCard(CardScript* targetCard, const RawCardScript* transformedIntoCard,
                        ActionPriority priority, bool checkIfCasterInPlay = false,
                        CardScript* casterCard = nullptr);
  void AddNewCardToHand(const RawCardScript* createdCard, bool isPlayer, Vec2 createAtPos,
                        Vec2 moveToPos, ActionPriority priority);
  void AddRecallToHand(CardScript* recalledCard, bool targetPlayer, ActionPriority priority,
                       bool checkIfCasterInPlay = false, CardScript* casterCard = nullptr);
  void AddDiscardFromHand(CardScript* discardedCard, ActionPriority priority);
  void AddStealFromHand(CardScript* stolenCard, CardScript* actingCard, ActionPriority priority);
  void AddStealMinion(CardScript* stolenCard, ActionPriority priority);
  void AddExchangeMinions(CardScript* actingCard, CardScript* minion1, CardScript* minion2,
                          ActionPriority priority);
  void CopyUnitInCemetery(CardScript* targetCard, ActionPriority priority);

  void AddCardAnim(const AnimInfo& animInfo, Node* startPos, Node* endPos, bool waitForAnim,
                   ActionPriority priority, bool checkIfCasterInPlay = false,
                   CardScript* casterCard = nullptr);
  void PlayCastSpellAnim(bool isPlayer, ActionPriority priority);
  void PlayIconAnim(CardScript* card, bool waitForAnim, ActionPriority priority);
  void PlayGrowthAnim(CardScript* card, ActionPriority priority);
  void PlayActiveAbilityAnim(CardScript* card, bool waitForAnim, ActionPriority priority);
  void AddReassembleMinionsOrder(bool isPlayer);

  // Telling every card.

  void SetCardWaitingToDie(CardScript* card);
  void BroadcastDeadUnit(CardScript* unitDead);
  void BroadcastDrawCard(CardScript* drawedCard, bool isPlayer);
  void BroadcastUnitDisenchanted(CardScript* unitDisenchanted);
  void BroadcastRemoveFromGame(CardScript* unitRemoved, CardScript* unitRemoved2 = nullptr);
  void BroadcastWhileInPlay(bool unitJustSummoned, CardScript* unitExcluded,
                            CardScript* unitExcluded2 = nullptr);

  // What is on the board.

  CardList GetUnitsInPlayList(bool inclHero, bool inclMinions, bool inclBuildings, bool inclPlayer,
                              bool inclEnemy) const;
  // The lead side's cards come last.
  CardList GetCardsInHandList(bool inclMinions, bool inclBuildings, bool inclSpells,
                              bool inclPlayer, bool inclEnemy) const;
  CardList GetCardsInCemetery(bool inclMinions, bool inclBuildings, bool inclSpells,
                              bool inclPlayer, bool inclEnemy) const;
  CardList GetAllCardsInPlay() const { return GetUnitsInPlayList(true, true, true, true, true); }
  CardList GetAllCardsInHand() const { return GetCardsInHandList(true, true, true, true, true); }
  CardList GetPlayerMinionsInPlay() const {
    return GetUnitsInPlayList(false, true, true, true, false);
  }
  CardList GetEnemyMinionsInPlay() const {
    return GetUnitsInPlayList(false, true, true, false, true);
  }
  static bool AllUnitsInPlay(const CardList& cards);

  // What is allowed. These change nothing, but may show the player why not.

  bool CanPlayCard(const CardScript* card, bool showTips, bool initiateAction,
                   bool actionAlreadyStarted);
  bool CanAttackCard(const CardScript* card, bool isPlayerY);
  bool IsValidAttackTarget(const CardScript* attacker, const CardScript* target, bool showTips);
  bool CanUseActiveAbility(const CardScript* parentCard, bool isPlayerAsking, bool showTips);
  bool ReadyToUseActiveAbility(const CardScript* parentCard, bool isPlayerAsking, bool showTips);
  bool IsValidSpellTarget(const CardScript* spell, const CardScript* target);
  bool IsThereValidSpellTarget(const CardScript* targetedSpellCard);
  bool IsValidActiveAbilityTarget(const CardScript* actingCard, const CardScript* target);
  bool IsThereValidUnitTarget(const CardScript* targetedUnitBeingPlayed);
  static bool SuffersFear(const CardScript* attacker, const CardScript* target);
  bool HasBodyguardsForSpell(const CardScript* target) const;
  bool HasBodyguardsForAttack(const CardScript* attacker, const CardScript* target) const;
  static bool MightAttackBuffedCard(const CardScript* card, const CardEffect& buffEffect);

  std::vector<AvailableAction> GetAvailableActions(bool isPlayer);
  std::vector<AvailableAction> GetAvailableAttackActions(CardScript* actingCard);
  CardList GetAvailableAttackTargets(const CardScript* attacker);
  CardScript* GetRandomAttackTarget(const CardScript* attacker);

  // Telling the player.

  void PlaySound(BattleSounds battleSound);
  void PlaySoundAsset(const SoundAsset& soundAsset);
  // The text is already translated.
  void ShowTip(const std::string& tipText);

 private:
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

  UIstateOptions UIstate = UIstateOptions::inactive;
  std::optional<UIstateOptions> savedUIState;
};

}  // namespace sb
