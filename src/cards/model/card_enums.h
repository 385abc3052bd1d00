// The vocabulary of card definitions: kinds, races and keywords.
#pragma once

#include "base/enums.h"
#include "protocol/records/card_army.h"
#include "protocol/records/card_kinds.h"

namespace sb {

enum class CardRace {
  none,
  Elf,
  Dragon,
  Human,
  Orc,
  Goblin,
  Animal,
  Arcane,
  Angel,
  Undead,
  Demon,
  Mechanical,
  Highlander,
  Beastman,
  Hunter,
  Vampire,
  Lycanthrope,
  Building,
  Dwarf,
  Corpus,
  Knight,
  Fungus,
  Arboreal,
  Kodama,
  Chimera
};
BOOST_DESCRIBE_ENUM(CardRace, none, Elf, Dragon, Human, Orc, Goblin, Animal, Arcane, Angel, Undead,
                    Demon, Mechanical, Highlander, Beastman, Hunter, Vampire, Lycanthrope, Building,
                    Dwarf, Corpus, Knight, Fungus, Arboreal, Kodama, Chimera)

enum class SpellType { normal, Relic, Artifact, Arrow, Drink };
BOOST_DESCRIBE_ENUM(SpellType, normal, Relic, Artifact, Arrow, Drink)

// Undersupplied is fatigue, and Attack a blow in combat.
enum class DamageType { Normal, Ranged, Undersupplied, Magic, Attack };
BOOST_DESCRIBE_ENUM(DamageType, Normal, Ranged, Undersupplied, Magic, Attack)

// The keywords of effects, of the explanation boxes and of the [[markers]] in card texts.
enum class DefinedTrait {
  none,
  rally,
  ranged,
  berserk,
  bodyguard,
  haste,
  fear,
  fearless,
  stealth,
  magicResistance,
  building,
  fortification,
  root,
  bloodLink,
  backlash,
  disenchant,
  covert,
  cantAttack,
  tainted,
  block,
  flying,
  coward,
  condemned,
  growth,
  invulnerable
};
BOOST_DESCRIBE_ENUM(DefinedTrait, none, rally, ranged, berserk, bodyguard, haste, fear, fearless,
                    stealth, magicResistance, building, fortification, root, bloodLink, backlash,
                    disenchant, covert, cantAttack, tainted, block, flying, coward, condemned,
                    growth, invulnerable)

enum class PlayersAffected { Self, Enemy, Both };
BOOST_DESCRIBE_ENUM(PlayersAffected, Self, Enemy, Both)

// Where an amount comes from: as authored (Normal), or a multiple of a card's figure.
enum class ChooseValueOptions {
  Normal,
  TargetAttack,
  TargetHealth,
  ThisCardAttack,
  ThisCardHealth,
  TargetDamage,
  ThisCardDamage
};
BOOST_DESCRIBE_ENUM(ChooseValueOptions, Normal, TargetAttack, TargetHealth, ThisCardAttack,
                    ThisCardHealth, TargetDamage, ThisCardDamage)

}  // namespace sb
