// The real "Battle" scene without a window, for tests of the rules:
//
//   BattleRig rig;  // The player's turn is open: empty boards and hands, ten mana, 2/30 warlords.
//   CardScript* wolf = rig.Summon(kPlayer, R"({"attack": 3, "maxHealth": 2})");
//   CardScript* archer = rig.Summon(kEnemy, "elf_glade_archer");
//   rig.Attack(wolf, archer);
//   EXPECT_FALSE(archer->IsInPlay());
//
// Nobody moves but the test, and the clock never runs out. Every move goes through the real queue,
// and has resolved with all that it set off when the call returns. It is also a GameRig, so a test
// can tap and drag as well.
#pragma once

#include <string_view>

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/decks/prebuilt_deck.h"
#include "menu/match_context.h"
#include "opponents/available_action.h"
#include "support/game_rig.h"

namespace sb {

inline constexpr bool kPlayer = true;
inline constexpr bool kEnemy = false;

// A card's definition: given, named by its id, or written out as JSON, which needs no id or name.
struct CardSpec {
  CardSpec(const RawCardScript* definition) : definition(definition) {}
  CardSpec(const char* idOrJson) : CardSpec(std::string(idOrJson)) {}
  CardSpec(const std::string& idOrJson);

  const RawCardScript* definition;
};

// Thirty copies of a minion that does nothing, under a warlord without skills unless one is given.
PrebuiltDeck PlainDeck(const RawCardScript* warlord = nullptr);

// Makes it the only deck and warlord of the profile, and the profile too if there is none yet.
void GiveProfileTheDeck(const PrebuiltDeck& deck);

enum class BattleStart {
  OpenTurn,        // As above.
  ChooseOpponent,  // The scene as a player finds it; `enemyDeck` is not used.
  Opening,         // The opponent is chosen and the doors are about to open; the computer plays it.
  ComputerMatch,   // The same, and the computer plays the player's side too.
};

struct BattleRigOptions {
  BattleStart start = BattleStart::OpenTurn;
  PrebuiltDeck playerDeck = PlainDeck();
  PrebuiltDeck enemyDeck = PlainDeck();
  GameRigOptions game{};  // The seed, the window's size, touch.
};

class BattleRig : public GameRig {
 public:
  explicit BattleRig(const BattleRigOptions& battleOptions = {});

  BattleManager* manager = nullptr;

  // Another battle in the same run. `game` is not used.
  void StartBattle(const BattleRigOptions& battleOptions);

  // Setting up.

  // Ready to act. As with any summons its own rally does not fire, but other cards hear of it.
  CardScript* Summon(bool isPlayer, const CardSpec& card);
  CardScript* Give(bool isPlayer, const CardSpec& card);
  // From the top card down.
  void SetDeck(bool isPlayer, const std::vector<CardSpec>& cards);
  void SetMana(bool isPlayer, int mana);

  // Moves, for the side of the card. One that is not allowed is queued too, and then refused.

  // A unit goes to the half on the side of `dropX`, or at 0 to the emptier one.
  void Play(CardScript* card, CardScript* target = nullptr, float dropX = 0);
  // Gives the card and plays it.
  CardScript* Play(bool isPlayer, const CardSpec& card, CardScript* target = nullptr);
  void Attack(CardScript* attacker, CardScript* target);
  void UseAbility(CardScript* unit, CardScript* target = nullptr);
  // Until the other side's turn is open, with its card drawn.
  void EndTurn();
  // Until the queue is empty or the match is over.
  void Settle();

  // Whether the result screen was reached within that much game time.
  [[nodiscard]] bool RunToResult(double timeoutSeconds = 3600);

  // Looking.

  CardScript* Hero(bool isPlayer) const { return manager->GetHero(isPlayer); }
  // Minions and buildings, in order of arrival.
  CardList Units(bool isPlayer) const;
  const CardList& Hand(bool isPlayer) const;
  int Mana(bool isPlayer) const;

 private:
  void RunFrame(float seconds) override;
  void SkipOpening();
  void AwaitTurn(int turn);
  void MakeMove(const AvailableAction& move);

  bool testMakesAllMoves = false;
};

}  // namespace sb
