/*
 * Folds the state of the board into one 64-bit number, so that the pump can recognise a board it
 * has met before. DigestOfBoard feeds the units in play and then each side's hand and mana into
 * one running value. Order counts: the same cards in other places give, almost surely, another
 * number.
 */
#include "battle/queue/board_digest.h"

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// FNV-1a, a value at a time.
class Digest {
 public:
  std::uint64_t Value() const { return value; }

  void Add(auto... numbers) {
    ((value = (value ^ static_cast<std::uint64_t>(numbers)) * 0x100000001b3), ...);
  }

  void AddCard(const CardScript& card) {
    for (const char letter : card.rawCardData->uniqueId) Add(letter);
    Add(card.currentHealth, card.currentMaxHealth, card.currentAttack(), card.currentCost(),
        card.root, card.stealth, card.disenchanted);
    // Effects count by their content, not their address, which would differ between devices.
    for (const CardEffectPtr& effect : card.activeEffects) {
      Add(effect->buffType, effect->trait, effect->newRace, effect->magicResistance,
          effect->extrinsic);
    }
  }

 private:
  std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t DigestOfBoard(const BattleManager& manager) {
  Digest digest;
  for (const CardScript* unit : manager.unitsInPlay) {
    // Told relative to the lead side, because isPlayer is opposite on the two devices.
    digest.Add(unit->isPlayer == manager.LeadSide());
    digest.AddCard(*unit);
  }
  for (const bool side : manager.SidesInOrder()) {
    const PlayerHand& hand = *manager.GetPlayerHand(side);
    const PlayerManager& player = *manager.GetPlayerManager(side);
    digest.Add(hand.NumCardsInHand(), hand.activeEffects.size(), player.totalMana,
               player.unusedMana);
    for (const CardScript* card : hand.currentHand) digest.AddCard(*card);
  }
  return digest.Value();
}

}  // namespace sb
