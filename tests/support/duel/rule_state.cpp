/*
 * Writes a battle as lines of text and lists the lines in which two such texts differ.
 * DescribeRuleState writes the shared counters and lists, then calls DescribeSide for the side
 * that moved first and for the other, and that describes each card with its effects. Flags that
 * are relative to the device are compared with playerGoesFirst before they reach the text. Each
 * card keeps to one line, because DifferenceBetween compares whole lines.
 */
#include "support/duel/rule_state.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "battle/battle_manager.h"
#include "battle/flow/turn_engine.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

const std::string& IdOf(const CardScript* card) { return card->rawCardData->uniqueId; }

std::string Describe(const CardEffect& effect) {
  // The plus sign in the format forces a sign, so 2 and -1 read +2/-1, and the d prints a flag as
  // 0 or 1. No line break may be added, for the text goes inside a card's line.
  return fmt::format(" [{} {} {} {:+}/{:+} cost{:+} resist{} lasts {:d}{:d}{:d}{:d}{:d} from {}]",
                     effect.buffType, effect.trait, effect.newRace, effect.attackChange,
                     effect.healthChange, effect.costChange, effect.magicResistance,
                     effect.extrinsic, effect.permanentBuff, effect.untilEndOfTurn,
                     effect.untilPlayerTurnStart, effect.untilFollowingPlayerTurnStart,
                     effect.enchantingCard ? IdOf(effect.enchantingCard) : "nobody");
}

std::string Describe(const CardScript& card) {
  std::string text = fmt::format("{} cost {} {}/{} of {}", IdOf(&card), card.currentCost(),
                                 card.currentAttack(), card.currentHealth, card.currentMaxHealth);
  // These values are written only for cards in play, so a difference in them elsewhere goes
  // unseen.
  if (card.IsInPlay()) {
    text += fmt::format(" #{} acted {} sick {:d} root {:d}{:d} ability {:d} at {}",
                        card.orderInPlay, card.attacksThisTurn, card.summonSickness, card.root,
                        card.waitToMissRootedTurn, card.hasActiveAbility, card.activeAbilityCost);
  }
  text += " keywords ";
  // Each keyword is known by its place: a card with haste alone has a 1 in fifth place and 0 in
  // the other eighteen. A new keyword needs an entry here to be compared.
  for (const bool has :
       {card.ranged, card.berserk, card.bodyguard, card.covert, card.haste, card.fear, card.coward,
        card.fearless, card.stealth, card.backlash, card.bloodLink, card.cantAttack, card.tainted,
        card.block, card.flying, card.condemned, card.growth, card.invulnerable, card.disenchanted})
    text += has ? '1' : '0';
  // Effects are written in list order, so a different order counts as a difference.
  for (const CardEffectPtr& effect : card.activeEffects) text += Describe(*effect);
  return text;
}

std::string DescribeSide(BattleManager& battle, bool side) {
  // The side is true for the local player. If that player moves second, true gives "second" here,
  // while the other device gives "second" for its false.
  const char* name = side == battle.playerGoesFirst ? "first" : "second";
  std::string text;
  const auto list = [&](const char* place, const CardList& cards) {
    // The position is part of the line, so two equal cards in one place still make two different
    // lines. An empty place writes none.
    for (int i = 0; i < Count(cards); ++i)
      text += fmt::format("{} {} {}: {}\n", name, place, i, Describe(*cards[i]));
  };

  const MinionManager& board = *battle.GetMinionManager(side);
  const PlayerHand& hand = *battle.GetPlayerHand(side);
  list("warlord", {battle.GetHero(side)});
  // The device that moves second sees the board from across, so there the halves change places,
  // for both sides of the board.
  list("left", battle.playerGoesFirst ? board.leftMinions : board.rightMinions);
  list("right", battle.playerGoesFirst ? board.rightMinions : board.leftMinions);
  list("hand", hand.currentHand);

  text += fmt::format("{} hand effects:", name);
  for (const HandEffectPtr& effect : hand.activeEffects)
    text += fmt::format("{} x{}", Describe(*effect->cardEffect), effect->numberOfUses);
  text += fmt::format("\n{} deck:", name);
  // The whole deck is one line in its current order, so a different shuffle shows.
  for (const CardScript* card : battle.GetDeck(side))
    text += fmt::format(" {}@{}", IdOf(card), card->currentCost());

  const PlayerManager& player = *battle.GetPlayerManager(side);
  return text + fmt::format("\n{} mana {} of {} ({} lent), fatigue {}\n", name, player.unusedMana,
                            player.totalMana, player.untilEndOfTurnMana,
                            side ? battle.turns->playerFatigue : battle.turns->enemyFatigue);
}

// A set drops repeated lines and their order, so texts that differ only in these give an empty
// difference.
std::set<std::string> LinesOf(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.insert(line);
  return lines;
}

}  // namespace

std::string DescribeRuleState(BattleManager& battle) {
  // The random index and the unit counter reveal a stray random draw or a lost unit even while the
  // boards still look alike.
  std::string text =
      fmt::format("turn {}, random index {}, units so far {}\norder of units:", battle.turnCounter,
                  battle.sharedRandom.randomNumbersIndex, battle.unitInPlayCounter);
  for (const CardScript* unit : battle.unitsInPlay) text += fmt::format(" #{}", unit->orderInPlay);
  text += "\ngraveyard:";
  // The owner is written as 1 for the side that moved first and 2 for the other, the same on both
  // devices.
  for (const CardScript* card : battle.cemeteryManager->cemeteryCardList)
    text += fmt::format(" {}/{}", IdOf(card), card->isPlayer == battle.playerGoesFirst ? 1 : 2);
  // If the local player moves second, playerGoesFirst is false, which selects the opponent, who is
  // indeed first.
  return text + '\n' + DescribeSide(battle, battle.playerGoesFirst) +
         DescribeSide(battle, !battle.playerGoesFirst);
}

std::string DifferenceBetween(const std::string& ours, const std::string& theirs) {
  const std::set<std::string> ourLines = LinesOf(ours), theirLines = LinesOf(theirs);
  std::string text;
  for (const std::string& line : ourLines) {
    if (!theirLines.contains(line)) text += "\n  < " + line;
  }
  for (const std::string& line : theirLines) {
    if (!ourLines.contains(line)) text += "\n  > " + line;
  }
  return text;
}

}  // namespace sb
