// Whether the cards make a fair game: no starter deck is hopeless or unbeatable, the computer finds
// a use for every card, and thinking beats not thinking. COUNT is the number of matches that each
// starter deck plays against each other one.
#include <set>

#include "base/log.h"
#include "base/random.h"
#include "battle/flow/battle_ending.h"
#include "battle/flow/turn_engine.h"
#include "battle/queue/action_pump.h"
#include "bench/benchmark.h"
#include "board/cemetery_manager.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "opponents/ai.h"
#include "support/battle_rig.h"
#include "support/starter_decks.h"

namespace sb {
namespace {

constexpr double kLongestMatchSeconds = 3 * 3600;
constexpr float kFrameSeconds = 0.1f;  // Nobody watches, and the rules do not depend on it.

// Who plays the second deck: the computer's own scoring, or MoveAtRandom in its place.
enum class Opponent { Scoring, RandomMoves };

// Plays matches one after another on a single rig. What was played gathers over the matches until
// a caller clears it.
class Arena {
 public:
  explicit Arena(Bench& bench) : bench(bench) { rig.frameSeconds = kFrameSeconds; }

  // The first deck's share of the win: 1, 0, or a half for a draw. The computer plays it.
  double Play(const PrebuiltDeck& first, const PrebuiltDeck& second, Opponent opponent) {
    // Listens for this match only. An error marks the run as failed, but the match plays on.
    const LogListener errors(LogLevel::Error,
                             [&](LogLevel, std::string_view line) { bench.Fail(line); });
    rig.StartBattle(
        {.start = BattleStart::ComputerMatch, .playerDeck = first, .enemyDeck = second});
    // RunUntil's condition also does the work of each step: it notes the last card played and, if
    // asked, moves for the enemy.
    const auto step = [&] {
      NotePlayedCard();
      if (opponent == Opponent::RandomMoves) MoveAtRandom();
      return rig.manager->GetUIState() == UIstateOptions::postBattle;
    };
    if (!rig.RunUntil(step, kLongestMatchSeconds)) bench.Fail("The battle did not end");

    const BattleWinner winner = rig.manager->ending->battleWinner;
    return winner == BattleWinner::Player ? 1 : winner == BattleWinner::Enemy ? 0 : 0.5;
  }

  // Holds addresses, which MeasureCardUse looks up by those of the library's cards.
  std::set<const RawCardScript*> played;

 private:
  // The same entry may be last in the log for many steps; the set keeps its card once.
  void NotePlayedCard() {
    const auto& log = rig.manager->cemeteryManager->newCemeteryActionList;
    if (!log.empty() && log.back().actionType == CemeteryActionType::playCard)
      played.insert(log.back().actingCard);
  }

  void MoveAtRandom() {
    BattleManager& battle = *rig.manager;
    if (battle.playerTurnFlag || !battle.MayAct(kEnemy) || battle.IsOver()) return;
    // Stopped before the check of the pump, so that the computer's own turn does not go on and
    // move as well while earlier actions are still running.
    battle.turns->Stop(TurnEngine::kComputerTurn);
    if (!battle.pump->IsIdle()) return;

    const std::vector<AvailableAction> moves = battle.GetAvailableActions(kEnemy);
    const AvailableAction& move = Random::Pick(moves);
    // Ending the turn is one of the moves on offer, and it is carried out by the turn engine, not
    // by the AI.
    if (move.actionType == PlayerActions::endTurn) return battle.turns->EndAITurn();
    AI::ExecuteAction(battle, move);
  }

  Bench& bench;
  BattleRig rig{{.start = BattleStart::ChooseOpponent}};
};

// Any warlord with any skills, and any cards of its army and the neutrals.
PrebuiltDeck RandomLegalDeck() {
  const GameContent& content = GameContent::Get();
  PrebuiltDeck deck = PlainDeck(Random::Pick(content.heroCollection.cardLibrary));
  deck.aiLevel = content.globalVars.maxHeroLevel;
  for (auto* skill : {&deck.chosenHeroPower, &deck.chosenHeroTrait, &deck.chosenDefenseBonus})
    *skill = Random::Pick(kEnumerators<ChosenSkill>).value;

  // Throws out the cards that came with the plain deck; only its warlord and skills are kept.
  auto& cards = deck.cardLibrary = {};
  for (const RawCardScript* card : content.cardCollection.cardLibrary) {
    if (card->notInAlbum) continue;
    if (card->cardArmy == CardArmy::Neutral || card->cardArmy == deck.deckHero->cardArmy)
      cards.insert(cards.end(), GameStaticData::maxCardsCopiesInDeck, card);
  }
  // Each allowed card is in the pool as often as a deck may hold it, so no cut of the shuffled
  // pool can break the limit on copies. The pool must be at least as large as a deck.
  Random::Shuffle(cards);
  cards.resize(GameStaticData::deckSize);
  return deck;
}

void MeasureStarters(Bench& bench, Arena& arena) {
  const std::vector<PrebuiltDeck> decks = StarterDecks();
  // The number of matches in which one deck takes part, which makes each sum a share. With six
  // decks and a COUNT of 40 it is 40 * 5 = 200, so a win adds 0.005. The shares average 0.5.
  const int matchesEach = bench.count * (Count(decks) - 1);
  std::vector<double> shares(decks.size());
  for (int a = 0; a < Count(decks); ++a) {
    for (int b = a + 1; b < Count(decks); ++b) {
      for (int i = 0; i < bench.count; ++i) {
        // Seeded anew for each match, so that a failure can be repeated from its printed seed
        // without the matches before it.
        Random::Seed(bench.NextSeed());
        const double win = arena.Play(decks[a], decks[b], Opponent::Scoring);
        shares[a] += win / matchesEach;
        shares[b] += (1 - win) / matchesEach;
      }
    }
  }
  for (int i = 0; i < Count(decks); ++i) bench.Report(decks[i].deckId + "_win", shares[i]);
  bench.ReportAtLeast("starter_win_min", std::ranges::min(shares), 0.35);
  bench.ReportAtMost("starter_win_max", std::ranges::max(shares), 0.65);
}

void MeasureCardUse(Bench& bench, Arena& arena) {
  // Cards played by the starter decks must not count here.
  arena.played.clear();
  for (int i = 0; i < 10 * bench.count; ++i) {
    Random::Seed(bench.NextSeed());
    // Built in a statement of its own: C++ leaves the order of arguments open, and with both decks
    // made in the call the same seed could swap them.
    const PrebuiltDeck first = RandomLegalDeck();
    arena.Play(first, RandomLegalDeck(), Opponent::Scoring);
  }
  int neverPlayed = 0;
  for (const RawCardScript* card : GameContent::Get().cardCollection.cardLibrary) {
    // Cards outside the album never get into a random deck, so they cannot be missed.
    if (card->notInAlbum || arena.played.contains(card)) continue;
    bench.Report("plays_of_" + card->uniqueId, 0);
    ++neverPlayed;
  }
  bench.ReportAtMost("cards_never_played", neverPlayed, 0);
}

void MeasureSkill(Bench& bench, Arena& arena) {
  const int matches = 4 * bench.count;
  double wins = 0;
  for (int i = 0; i < matches; ++i) {
    Random::Seed(bench.NextSeed());
    const PrebuiltDeck deck = RandomLegalDeck();
    // The same deck on both sides leaves only the way of playing to tell them apart. A draw counts
    // as half a win, so 160 matches must bring at least 136.
    wins += arena.Play(deck, deck, Opponent::RandomMoves);
  }
  bench.ReportAtLeast("beats_random", wins / matches, 0.85);
}

void Run(Bench& bench) {
  Arena arena(bench);
  MeasureStarters(bench, arena);
  MeasureCardUse(bench, arena);
  MeasureSkill(bench, arena);
}

const Benchmark kBalance("balance", "Win shares of the starter decks, and unused cards", 40, Run);

}  // namespace
}  // namespace sb
