// The definition of one card: a minion, a spell, a building, a warlord or a warlord's skill. All
// the copies of a card share it, and nothing but `isNew` changes after loading. Its hooks are how a
// battle asks the card's rules to react; they only queue actions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/rules/active_ability.h"
#include "cards/rules/card_program.h"
#include "protocol/records/event_kinds.h"

namespace sb {

class RawCardScript : public CardProgram {
 public:
  // Identity. The texts are the English ones; screens use the GetLocalized functions.
  std::string uniqueId;
  std::string cardName, cardDesc, flavorText, artistName;
  // Another card's id, for cards that share a text and its translations.
  std::string cardDescriptionTextReferenceId, activeAbilitiesTextReferenceId;

  CardTypeOptions cardType = CardTypeOptions::minion;
  CardArmy cardArmy = CardArmy::Neutral;
  CardRace cardRace = CardRace::none;
  SpellType spellType = SpellType::normal;
  int cardRarity = 0;  // 0 to 4.
  int manaCost = 0;
  int attack = 0;
  int maxHealth = 0;
  DamageType attackDamageType = DamageType::Attack;
  int levelUnlock = 0;  // The warlord level that a skill needs.

  // The collection.
  CardExpansionType expansionPack = CardExpansionType::Default;
  bool notInAlbum = false;
  bool craftable = true;
  bool sellable = true;
  mutable bool isNew = false;

  // Art and sound.
  bool placeholderArt = true;
  Picture cardSprite;
  Picture cemeterySprite;  // For the battle log, deck lists and skill panels.
  SoundAsset summonAudio, attackAudio, deathAudio;
  const RawCardScript* chatAudioReferenceCard = nullptr;  // Whose sounds it uses instead.

  // A warlord.
  const RawCardScript* referenceCard = nullptr;  // Whose name it goes by.
  Picture warlordSprite;
  bool nonHeroSprite = false;  // Its art is drawn a little smaller in battle.
  Effect targetedSpellAnim, nonTargetedSpellAnim;
  std::vector<const RawCardScript*> heroTrait, defenseBonus, mercenaryBonus;
  bool starterHero = false;
  int starterWarlordIndex = 0;
  EventBattleBg battleBg = EventBattleBg::RandomBg;
  bool specialBossMusic = false;
  std::string chatMessagesReferenceId;
  std::vector<std::string> chatMessages;
  std::string introChatMessage, forfeitChatMessage;
  SoundAsset defaultChatSound, introChatSound, forfeitChatSound;
  SoundAsset chat1Sound, chat2Sound, chat3Sound, chat4Sound, chat5Sound, chat6Sound;

  // Keywords as authored. Read them through the functions below, which know the kinds of card
  // that each applies to.
  bool _berserk = false, _bodyguard = false, _covert = false, _fear = false, _coward = false,
       _fearless = false, _haste = false, _ranged = false, _stealth = false, _bloodLink = false,
       _cantAttack = false, _tainted = false, _block = false, _flying = false, _condemned = false,
       _invulnerable = false;
  int _magicResistance = 0;
  // Keywords that the card explains without having them, because it gives them to others.
  bool _showRally = false, _showBacklash = false, showHaste = false, showBerserk = false,
       showBodyguard = false, showCovert = false, showStealth = false, showRanged = false,
       showFear = false, showCoward = false, showFearless = false, showBloodLink = false,
       showCantAttack = false, showTainted = false, showBlock = false, showFlying = false,
       showMagicResistance = false, showRoot = false, showDisenchant = false, showCondemned = false,
       showGrowth = false, showInvulnerable = false;

  // Playing it and using it.
  bool targeted = false;      // A unit whose rally asks for a target.
  std::string targetingText;  // The term of the prompt shown meanwhile.
  std::optional<TargetCriteria> cardTargetCriteria;
  bool hasActiveAbility = false;
  std::vector<sb::ActiveAbility> activeAbilities;

  // Hints for the computer opponent.
  bool overrideDefaultValueInPlay = false;
  float manualValueInPlay = 0;  // Stands in for the mana cost.
  float extraScoreFromDamaging = 0, extraScoreFromKilling = 0, extraScoreFromHealing = 0,
        extraScoreFromAttacking = 0, extraScoreFromTargetingOnAttack = 0,
        extraScoreFromDisenchanting = 0;
  std::vector<ScoringCriteria> cardTargetScoringCriteria, nonTargetScoringCriteria;
  bool specialAttackScoringCriteria = false;
  ScoringCriteria attackScoringCriteria;

  bool IsMinion() const { return cardType == CardTypeOptions::minion; }
  bool IsUnit() const;
  bool IsSpell() const;
  bool IsHeroSkill() const { return cardType >= CardTypeOptions::heroPower; }
  bool IsTargetedCard() const { return targeted || cardType == CardTypeOptions::targetedSpell; }

  bool ranged() const { return _ranged && IsMinion(); }
  bool berserk() const { return _berserk && IsMinion(); }
  bool bodyguard() const { return _bodyguard && IsMinion(); }
  bool haste() const { return _haste && IsMinion(); }
  bool stealth() const { return _stealth && IsMinion(); }
  bool tainted() const { return _tainted && IsMinion(); }
  bool fear() const { return _fear && !IsSpell(); }
  bool fearless() const { return _fearless && !IsSpell(); }
  bool bloodLink() const { return _bloodLink && !IsSpell(); }
  bool covert() const { return _covert && !IsSpell(); }
  bool coward() const { return _coward && !IsSpell(); }
  bool condemned() const { return _condemned && !IsSpell(); }
  bool cantAttack() const { return _cantAttack && IsUnit(); }
  bool block() const { return _block && IsUnit(); }
  bool flying() const { return _flying && IsUnit(); }
  bool invulnerable() const { return _invulnerable && IsUnit(); }
  bool growth() const { return actsOnGrowth && IsUnit(); }
  int magicResistance() const { return IsSpell() ? 0 : _magicResistance; }
  bool showRally() const { return _showRally || actsOnRally; }
  bool showBacklash() const { return _showBacklash || actsOnBacklash; }
  // It has a trigger other than rally, backlash and growth, which have icons of their own.
  bool showCustomAbilityIcon() const;
  // Whether it has the keyword, and whether it is flagged to explain it.
  bool HasKeyword(DefinedTrait trait) const;
  bool HasShowFlag(DefinedTrait trait) const;
  int CountTraits() const;
  int CountShowTraits() const;

  std::string GetLocalizedCardName() const;
  std::string GetLocalizedCardDesc() const;
  std::string GetLocalizedAbilityName(int abilityIndex) const;
  std::string GetLocalizedAbilityDesc(int abilityIndex) const;
  std::string GetLocalizedCombinedCardDesc(int activeAbilityChosen) const;
  std::string GetLocalizedFlavourText() const;
  std::string GetLocalizedChatMsg(int msgIndex) const;
  std::string GetLocalizedForfeitMsg() const;
  std::string GetLocalizedIntroMsg() const;
  // Makes the card's own texts the English of their terms.
  void RegisterTerms() const;

  Picture GetFullSprite() const { return warlordSprite; }
  const SoundAsset& GetSummonSound() const { return Voice().summonAudio; }
  const SoundAsset& GetAttackSound() const { return Voice().attackAudio; }
  const SoundAsset& GetDeathSound() const { return Voice().deathAudio; }
  // -1 is the forfeit line and -2 the introduction.
  const SoundAsset& GetChatSound(int chatMsgIndex) const;

  // The hooks. `thisCard` is the card being asked, or for a skill its warlord.
  void OnCardPlayedWithTarget(BattleManager& manager, CardScript* thisCard, CardScript* cardPlayed,
                              CardScript* targetCard) const;
  void OnCardPlayed(BattleManager& manager, CardScript* thisCard, CardScript* cardPlayed) const;
  void UpdateWhileInPlay(BattleManager& manager, CardScript* thisCard,
                         CardScript* actingCard) const;
  void OnActiveAbilityPlayed(BattleManager& manager, CardScript* thisCard, CardScript* cardPlayed,
                             CardScript* targetCard, int activeAbilityIndex) const;
  void OnUnitAttacking(BattleManager& manager, CardScript* thisCard, CardScript* actingCard,
                       CardScript* targetCard) const;
  void OnMinionDeath(BattleManager& manager, CardScript* thisCard, CardScript* deadCard) const;
  void OnCardDraw(BattleManager& manager, CardScript* thisCard, CardScript* drawCard,
                  bool ownSideDrew) const;
  void OnDamageDealt(BattleManager& manager, CardScript* thisCard, CardScript* actingCard,
                     CardScript* damagedCard, DamageInfo damageInfo) const;
  void OnCardHealed(BattleManager& manager, CardScript* thisCard, CardScript* actingCard,
                    CardScript* healedCard, int healValue) const;
  void OnGrowth(BattleManager& manager, CardScript* thisCard) const;
  void OnTurnStart(BattleManager& manager, CardScript* thisCard, bool isPlayerTurn) const;
  void OnTurnEnd(BattleManager& manager, CardScript* thisCard, bool isPlayerTurn) const;
  void TriggerDefenseBonus(BattleManager& manager, CardScript* thisHero) const;

  // Targets and criteria.
  bool IsValidTarget(const CardScript* thisCard, const CardScript* targetCard) const;
  bool IsValidActiveAbilityTarget(const CardScript* thisCard, const CardScript* targetCard) const;
  CardList GetValidTargets(BattleManager& manager, const CardScript* thisCard) const;
  static CardList GetTargetsMeetingCriteria(BattleManager& manager, const CardScript* thisCard,
                                            const CardScript* targetCard,
                                            const TargetCriteria& criteria);
  static bool CheckIfMeetsCriteria(const CardScript* thisCard, const CardScript* evaluatedCard,
                                   const CardScript* targetCard, const TargetCriteria& criteria);
  static bool CheckIfRawCardMeetsCriteria(const RawCardScript* evaluatedCard,
                                          const TargetCriteria& criteria);

 private:
  const RawCardScript& Voice() const;
};

// In JSON a reference to a card is its id.
void ReadJson(const JsonCursor& json, const RawCardScript*& card);
void WriteJson(Json& json, const RawCardScript* card);

}  // namespace sb
