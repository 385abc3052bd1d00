// An enchantment on a card in play or in a hand, with the rule that ends it. With none of the three
// timing flags it lasts until something removes it.
#pragma once

#include <memory>
#include <string>

#include "base/fields.h"
#include "base/json_fwd.h"
#include "cards/model/card_enums.h"

namespace sb {

class CardScript;
struct CardEffect;

enum class BuffType {
  none,
  addStats,
  changeCost,
  addTrait,
  removeTrait,
  swapStats,
  changeRace,
  skipCardDraw
};
BOOST_DESCRIBE_ENUM(BuffType, none, addStats, changeCost, addTrait, removeTrait, swapStats,
                    changeRace, skipCardDraw)

// An effect in force is known by its identity: a queued removal names the very object.
using CardEffectPtr = std::shared_ptr<CardEffect>;

struct CardEffect {
  bool triggerEnchantAnim = true;
  CardScript* enchantingCard = nullptr;
  std::string effectName;  // Term id; when empty, the enchanting card's name is shown.
  std::string effectText;  // Term id; when empty, a text is built from the changes.

  bool extrinsic = false;  // An aura: it lasts while its source is in play and not disenchanted.
  bool untilEndOfTurn = false;
  bool untilPlayerTurnStart = false;           // The next turn of the enchanting card's side.
  bool untilFollowingPlayerTurnStart = false;  // Lasts through that turn as well.

  BuffType buffType = BuffType::none;
  DefinedTrait trait = DefinedTrait::none;
  CardRace newRace = CardRace::none;
  int attackChange = 0;
  ChooseValueOptions attackValueOptions = ChooseValueOptions::Normal;
  int healthChange = 0;
  ChooseValueOptions healthValueOptions = ChooseValueOptions::Normal;
  int costChange = 0;
  int magicResistance = 0;

  bool permanentBuff = false;
  bool doNotStack = false;
  bool sharedByHand = false;  // This one object lies on every card that its HandEffect reaches.

  CardEffectPtr GetNewInstanceOfThisEffect() const;
  bool SameTimingAsEffect(const CardEffect& other) const;
  // Whether an arriving effect's changes are added to this one instead of being listed apart.
  bool CanAbsorb(const CardEffect& arriving) const;

  SB_FIELDS(triggerEnchantAnim, effectName, effectText, extrinsic, untilEndOfTurn,
            untilPlayerTurnStart, untilFollowingPlayerTurnStart, buffType, trait, newRace,
            attackChange, attackValueOptions, healthChange, healthValueOptions, costChange,
            magicResistance, permanentBuff, doNotStack)
};

void ReadJson(const JsonCursor& json, CardEffect& effect);

}  // namespace sb
