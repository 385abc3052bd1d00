// The lists of cards that rules choose from, in an order that both devices of a match share.
#include <algorithm>

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "engine/draw/sprite.h"

namespace sb {
namespace {

// Filled by position in the queries below, so the order of these fields must match their
// initializer lists.
struct CardFilter {
  bool heroes, minions, buildings, spells, player, enemy;

  bool IsCardIncluded(const CardScript& card) const {
    // The side decides first: a card of an unwanted side is out, whatever its type.
    if (!(card.isPlayer ? player : enemy)) return false;
    switch (card.cardType()) {
      case CardTypeOptions::hero: return heroes;
      case CardTypeOptions::minion: return minions;
      case CardTypeOptions::building: return buildings;
      case CardTypeOptions::nonTargetSpell:
      case CardTypeOptions::targetedSpell: return spells;
      // A type without a switch of its own passes once its side is wanted.
      default: return true;
    }
  }

  // Appends in the order of the source, so that calls can be chained to join several lists.
  void Collect(const CardList& from, CardList& into) const {
    into.reserve(into.size() + from.size());
    for (CardScript* card : from) {
      if (IsCardIncluded(*card)) into.push_back(card);
    }
  }
};

}  // namespace

CardScript* BattleManager::GetHero(bool isPlayer) const {
  return GetPlayerManager(isPlayer)->heroCard;
}

Vec2 BattleManager::GetHeroPos(bool isPlayer) const {
  return GetHero(isPlayer)->cardImage->WorldPosition();
}

int BattleManager::GetSlotsLeftInBattlefield(bool isPlayer) const {
  return GetMinionManager(isPlayer)->AvailableSlotsCount();
}

CardList BattleManager::GetUnitsInPlayList(bool inclHero, bool inclMinions, bool inclBuildings,
                                           bool inclPlayer, bool inclEnemy) const {
  const CardFilter filter{inclHero, inclMinions, inclBuildings, false, inclPlayer, inclEnemy};
  CardList units;
  filter.Collect(unitsInPlay, units);
  // A unit can be listed in unitsInPlay while IsInPlay() is false. Only the copy is thinned out
  // here; the member list keeps its order and content.
  std::erase_if(units, [](const CardScript* unit) { return !unit->IsInPlay(); });
  return units;
}

CardList BattleManager::GetCardsInHandList(bool inclMinions, bool inclBuildings, bool inclSpells,
                                           bool inclPlayer, bool inclEnemy) const {
  const CardFilter filter{false, inclMinions, inclBuildings, inclSpells, inclPlayer, inclEnemy};
  CardList cards;
  // In a networked match where the opponent moves first, LeadSide() is false, so this visits true,
  // then false: the local hand, then the opponent's. The device of the first mover visits false,
  // then true, and so also ends with the first mover's hand. Offline, the local hand comes last.
  for (const bool side : {!LeadSide(), LeadSide()})
    filter.Collect(GetPlayerHand(side)->currentHand, cards);
  return cards;
}

CardList BattleManager::GetCardsInCemetery(bool inclMinions, bool inclBuildings, bool inclSpells,
                                           bool inclPlayer, bool inclEnemy) const {
  const CardFilter filter{false, inclMinions, inclBuildings, inclSpells, inclPlayer, inclEnemy};
  CardList cards;
  // Both sides lie in one list, so their cards stay mixed in cemetery order and LeadSide() plays
  // no part.
  filter.Collect(cemeteryManager->cemeteryCardList, cards);
  return cards;
}

// True for an empty list.
bool BattleManager::AllUnitsInPlay(const CardList& cards) {
  return std::ranges::all_of(cards, &CardScript::IsInPlay);
}

}  // namespace sb
