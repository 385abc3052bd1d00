// The kinds of timed events, of their stages and prizes, and where and how they are pictured.
#pragma once

#include <boost/describe/enum.hpp>

namespace sb {

// The progress rules single out two of these. A Tournament moves on after a loss too and stays at
// its end; a ClosedDeck run is not completed by running out of stages. Every kind but Tournament
// needs a win with an attempt left to move on.
enum class TimedEventType {
  Default = 0,
  Offline = 10,
  Raid = 20,
  Tournament = 30,
  Campaign = 40,
  WarlordUnlock = 50,
  MineUnlock = 60,
  ClosedDeck = 70,
  Weekly = 80,
};
// Boost.Describe knows only the enumerators listed here, so a new one must be added to this list
// as well as to the enum, or lookups through the description will miss it.
BOOST_DESCRIBE_ENUM(TimedEventType, Default, Offline, Raid, Tournament, Campaign, WarlordUnlock,
                    MineUnlock, ClosedDeck, Weekly)

enum class TimedEventStageType {
  // Numbered apart from TimedEventType: ClosedDeck is 70 in both, but 10 is NormalAI here and
  // Offline there.
  Default = 0,
  NormalAI = 10,
  BossAI = 20,
  NormalPrize = 30,
  SpecialPrize = 40,
  RankedHuman = 50,
  NonRankedHuman = 60,
  ClosedDeck = 70,
  ClosedDeckFinal = 80,
};
BOOST_DESCRIBE_ENUM(TimedEventStageType, Default, NormalAI, BossAI, NormalPrize, SpecialPrize,
                    RankedHuman, NonRankedHuman, ClosedDeck, ClosedDeckFinal)

enum class EventPrizeType {
  // An EventPrizeData holds this until its fields are read.
  Default = 0,
  Booster = 10,
  ArmyBooster = 20,
  Gems = 30,
  Gold = 40,
  IndividualCard = 50,
  WarlordUnlock = 60,
  MineUnlock = 70,
  RandomCard = 80,
  XpBoost = 90,
};
BOOST_DESCRIBE_ENUM(EventPrizeType, Default, Booster, ArmyBooster, Gems, Gold, IndividualCard,
                    WarlordUnlock, MineUnlock, RandomCard, XpBoost)

enum class EventPrizeSprite {
  // The picture is a field of its own beside the prize type, and the numbers do not match: Gold is
  // 90 here and 40 in EventPrizeType, where a cast would turn it into GemsSmall.
  Default = 0,
  Booster = 10,
  Boosters3 = 20,
  Boosters5 = 30,
  GemsSmall = 40,
  GemsMedium = 50,
  GemsBig = 60,
  IndividualCard = 70,
  WarlordUnlock = 80,
  Gold = 90,
};
BOOST_DESCRIBE_ENUM(EventPrizeSprite, Default, Booster, Boosters3, Boosters5, GemsSmall, GemsMedium,
                    GemsBig, IndividualCard, WarlordUnlock, Gold)

// The slots of the map. EpicMode has none: such an event is reached through its ordinary twin.
enum class EventLocation {
  // These run from 0 without gaps, unlike the steps of ten in the other enums here. Zero is a real
  // slot, not a default.
  Plains = 0,
  City = 1,
  Mountains = 2,
  Forest = 3,
  Lava = 4,
  Elf = 5,
  Orc = 6,
  Vampire = 7,
  Necromancer = 8,
  Tundra = 9,
  EastPlains = 10,
  Rift = 11,
  Elf2 = 12,
  Orc2 = 13,
  Vampire2 = 14,
  Necromancer2 = 15,
  CentralPlains = 16,
  NorthPlains = 17,
  WestMountains = 18,
  CentralRift = 19,
  EastPlains2 = 20,
  NorthEastMountains = 21,
  EpicMode = 22,
};
BOOST_DESCRIBE_ENUM(EventLocation, Plains, City, Mountains, Forest, Lava, Elf, Orc, Vampire,
                    Necromancer, Tundra, EastPlains, Rift, Elf2, Orc2, Vampire2, Necromancer2,
                    CentralPlains, NorthPlains, WestMountains, CentralRift, EastPlains2,
                    NorthEastMountains, EpicMode)

enum class EventBattleBg {
  // Names shared with EventLocation carry other numbers, such as Lava with 130 here and 4 there,
  // so neither enum can be cast to the other.
  RandomBg = 0,
  Elf = 10,
  Orc = 20,
  Vampire = 30,
  Valley = 40,
  Dragon = 50,
  Necromancer = 60,
  Mines = 70,
  SpiderQueen = 80,
  Arena = 90,
  Vezeza = 100,
  RivizOrur = 110,
  Roduzuv = 120,
  Lava = 130,
  Mausoleum = 140,
  ZevevAdi = 150,
  Knight = 160,
  Watcher = 170,
  VezezaXmas = 180,
  Dungeon = 190,
  KnightExp = 200,
};
BOOST_DESCRIBE_ENUM(EventBattleBg, RandomBg, Elf, Orc, Vampire, Valley, Dragon, Necromancer, Mines,
                    SpiderQueen, Arena, Vezeza, RivizOrur, Roduzuv, Lava, Mausoleum, ZevevAdi,
                    Knight, Watcher, VezezaXmas, Dungeon, KnightExp)

}  // namespace sb
