// The last test of a move, made when its turn in the queue comes. It is the same for the player,
// the computer and a peer, and it reads nothing that only one device knows, so a move that passes
// on one device passes on the other.
#pragma once

namespace sb {

class BattleManager;
class CardScript;
struct BattleAction;

bool IsLegalAttack(BattleManager& manager, const BattleAction& move);
// The pointer names a unit's target after the landing, so its play may still lack one.
bool IsLegalPlay(BattleManager& manager, const BattleAction& move);
// Apart from the target.
bool IsAbilityReady(BattleManager& manager, const BattleAction& move);

// Whether the card, played now, is aimed at something.
bool TakesTarget(BattleManager& manager, const CardScript* card);

}  // namespace sb
