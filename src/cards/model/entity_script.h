// The state of one card in a battle, and the current values that follow from it. CardScript adds
// the face, the life cycle and everything that changes this state.
#pragma once

#include <string>
#include <vector>

#include "cards/model/card_effect.h"
#include "engine/scene/component.h"

namespace sb {

class RawCardScript;

class EntityScript : public Component {
 public:
  const RawCardScript* rawCardData = nullptr;  // Replaced when the card is transformed.
  bool changedToHero = false;                  // A transformed warlord, which still counts as one.
  bool isPlayer = false;                       // Of the side of the person at this device.
  int orderInPlay = 0;
  int attacksThisTurn = 0;
  bool showCustomAbility = false;

  // The card's own keywords, apart from those that effects lend it.
  bool ranged = false, berserk = false, bodyguard = false, covert = false, haste = false,
       fear = false, coward = false, fearless = false, stealth = false, backlash = false,
       bloodLink = false, cantAttack = false, tainted = false, block = false, flying = false,
       condemned = false, growth = false, invulnerable = false;
  int magicResistance = 0;

  bool root = false;
  bool waitToMissRootedTurn = false;  // The root holds until it has cost the unit a turn.
  bool summonSickness = false;
  bool disenchanted = false;

  // Health is stored, and adjusted as effects come and go. All else is summed when it is read.
  int currentHealth = 0;
  int currentMaxHealth = 0;
  int currentBaseAttack = 0;
  std::vector<CardEffectPtr> activeEffects;  // In order of arrival.

  std::string cardName() const;  // Localized.
  int cardRarity() const;
  SpellType spellType() const;
  DamageType attackDamageType() const;
  bool targeted() const;
  CardTypeOptions cardType() const;
  CardRace cardRace() const;

  int currentAttack() const;
  int currentCost() const;
  int currentMagicResistance() const;
  // Without auras. These may be negative.
  int currentIntrinsicAttack() const;
  int currentIntrinsicHealth() const;

  // Whether an effect lends the card this keyword.
  bool HasActiveEffect(DefinedTrait trait) const;
  bool currentRanged() const { return ranged || HasActiveEffect(DefinedTrait::ranged); }
  bool currentBerserk() const { return berserk || HasActiveEffect(DefinedTrait::berserk); }
  bool currentBodyguard() const { return bodyguard || HasActiveEffect(DefinedTrait::bodyguard); }
  bool currentCovert() const { return covert || HasActiveEffect(DefinedTrait::covert); }
  bool currentFear() const { return fear || HasActiveEffect(DefinedTrait::fear); }
  bool currentCoward() const { return coward || HasActiveEffect(DefinedTrait::coward); }
  bool currentFearless() const { return fearless || HasActiveEffect(DefinedTrait::fearless); }
  bool currentBloodLink() const { return bloodLink || HasActiveEffect(DefinedTrait::bloodLink); }
  bool currentCantAttack() const { return cantAttack || HasActiveEffect(DefinedTrait::cantAttack); }
  bool currentTainted() const { return tainted || HasActiveEffect(DefinedTrait::tainted); }
  bool currentBlock() const { return block || HasActiveEffect(DefinedTrait::block); }
  bool currentFlying() const { return flying || HasActiveEffect(DefinedTrait::flying); }
  bool currentCondemned() const { return condemned || HasActiveEffect(DefinedTrait::condemned); }
  bool currentGrowth() const { return growth || HasActiveEffect(DefinedTrait::growth); }
  bool currentInvulnerable() const {
    return invulnerable || HasActiveEffect(DefinedTrait::invulnerable);
  }

  // Whether the card shows the keyword's icon and explanation.
  bool ShowsKeyword(DefinedTrait trait) const;
  bool showRally() const { return ShowsKeyword(DefinedTrait::rally); }
  bool showBacklash() const { return ShowsKeyword(DefinedTrait::backlash); }
  bool showHaste() const { return ShowsKeyword(DefinedTrait::haste); }
  bool showBerserk() const { return ShowsKeyword(DefinedTrait::berserk); }
  bool showBodyguard() const { return ShowsKeyword(DefinedTrait::bodyguard); }
  bool showCovert() const { return ShowsKeyword(DefinedTrait::covert); }
  bool showStealth() const { return ShowsKeyword(DefinedTrait::stealth); }
  bool showRanged() const { return ShowsKeyword(DefinedTrait::ranged); }
  bool showFear() const { return ShowsKeyword(DefinedTrait::fear); }
  bool showCoward() const { return ShowsKeyword(DefinedTrait::coward); }
  bool showFearless() const { return ShowsKeyword(DefinedTrait::fearless); }
  bool showBloodLink() const { return ShowsKeyword(DefinedTrait::bloodLink); }
  bool showCantAttack() const { return ShowsKeyword(DefinedTrait::cantAttack); }
  bool showTainted() const { return ShowsKeyword(DefinedTrait::tainted); }
  bool showBlock() const { return ShowsKeyword(DefinedTrait::block); }
  bool showFlying() const { return ShowsKeyword(DefinedTrait::flying); }
  bool showMagicResistance() const { return ShowsKeyword(DefinedTrait::magicResistance); }
  bool showRoot() const { return ShowsKeyword(DefinedTrait::root); }
  bool showDisenchant() const { return ShowsKeyword(DefinedTrait::disenchant); }
  bool showCondemned() const { return ShowsKeyword(DefinedTrait::condemned); }
  bool showGrowth() const { return ShowsKeyword(DefinedTrait::growth); }
  bool showInvulnerable() const { return ShowsKeyword(DefinedTrait::invulnerable); }
};

}  // namespace sb
