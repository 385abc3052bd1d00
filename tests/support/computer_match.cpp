/*
 * Plays one battle between two prebuilt decks and gathers whatever goes wrong in a single report.
 * A condition passed to the rig watches for each new turn, checks then that the card lists agree
 * with the cards' own states, and calls the test's hook. It ends the run once the battle has
 * reached its closing state. Errors logged on the way join the same list of problems.
 */
#include "support/computer_match.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/queue/action_pump.h"
#include "board/cemetery_manager.h"
#include "board/minion_manager.h"
#include "cards/content/game_content.h"

namespace sb {
namespace {

constexpr double kLongestMatchSeconds = 3 * 3600;

// A card that is in no place, or in two, has been lost or doubled.
void CheckEveryCardHasOnePlace(const BattleRig& rig, Node* node,
                               std::vector<std::string>& problems) {
  const CardScript* card = node->Get<CardScript>();
  if (!card) {
    for (const auto& child : node->RawChildren())
      CheckEveryCardHasOnePlace(rig, child.get(), problems);
    return;
  }

  BattleManager& battle = *rig.manager;
  const auto in = [card](const CardList& list) {
    return static_cast<int>(std::ranges::count(list, card));
  };
  const MinionManager& board = *battle.GetMinionManager(card->isPlayer);
  // The hero is in neither minion list, so it is counted as on the board by itself.
  const int onBoard =
      in(board.leftMinions) + in(board.rightMinions) + (card == rig.Hero(card->isPlayer));
  const int held = in(rig.Hand(card->isPlayer));
  const int inDeck = in(battle.GetDeck(card->isPlayer));
  const int buried = in(battle.cemeteryManager->cemeteryCardList);

  // A bool compares as 0 or 1, so a card twice in its hand gives 2 and fails. A card in hand but
  // still listed in the deck fails too: inDeck is 1 where its state says 0.
  const bool sound = onBoard == card->IsInPlay() && in(battle.unitsInPlay) == onBoard &&
                     held == card->IsInHand() &&
                     inDeck == (card->cardState == CardStateOptions::inDeck) &&
                     buried == (card->cardState == CardStateOptions::inCemetery) &&
                     onBoard + held + inDeck + buried == 1;
  if (!sound)
    problems.push_back(fmt::format(
        "Turn {}: {} is {}, but listed on the board {}, in hand {}, in the deck {} and in the "
        "graveyard {} times",
        battle.turnCounter, card->cardName(), card->cardState, onBoard, held, inDeck, buried));
}

}  // namespace

MatchReport PlayComputerMatch(BattleRig& rig, std::uint64_t seed,
                              const std::function<void()>& onTurnOpen) {
  MatchReport report;
  // Listens before the decks are gathered and the battle starts, so errors logged there count as
  // well.
  const LogListener listener(LogLevel::Error, [&](LogLevel, std::string_view line) {
    report.problems.emplace_back(line);
  });

  static const std::vector<const PrebuiltDeck*> kDecks = [] {
    std::vector<const PrebuiltDeck*> decks = GameContent::Get().AllDecks();
    std::erase_if(decks, [](const PrebuiltDeck* deck) {
      return !deck->deckHero || Count(deck->cardLibrary) < 10;
    });
    return decks;
  }();
  // Must come before Random::Pick below, or the enemy's deck would not follow from the seed. The
  // player's deck goes by remainder: with 12 decks, seed 14 takes index 2.
  Random::Seed(seed);
  const double start = Clock::RealSeconds();
  rig.StartBattle({.start = BattleStart::ComputerMatch,
                   .playerDeck = *kDecks[seed % kDecks.size()],
                   .enemyDeck = *Random::Pick(kDecks)});

  const BattleManager& battle = *rig.manager;
  const auto step = [&] {
    // The turn counter must have passed the last one noted, so a turn is checked once however
    // often this runs. Waiting for an idle pump keeps the check away from actions still under way.
    if (battle.turnCounter > report.turns && battle.MayAct(battle.playerTurnFlag) &&
        battle.pump->IsIdle()) {
      report.turns = battle.turnCounter;
      CheckEveryCardHasOnePlace(rig, rig.Root(), report.problems);
      if (onTurnOpen) onTurnOpen();
    }
    return battle.GetUIState() == UIstateOptions::postBattle;
  };
  report.finished = rig.RunUntil(step, kLongestMatchSeconds);
  report.gameSeconds = Clock::RealSeconds() - start;
  return report;
}

}  // namespace sb
