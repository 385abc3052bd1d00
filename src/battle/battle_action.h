// One step of a battle: a move of a side or an effect of a card. Nothing changes the board except
// by queueing one. A producer fills only the fields that its kind uses.
#pragma once

#include <memory>

#include "battle/player_action.h"
#include "board/card_list.h"
#include "cards/model/anim_info.h"
#include "cards/model/card_effect.h"
#include "cards/model/damage_info.h"
#include "cards/model/mana_buff.h"
#include "engine/scene/node.h"

namespace sb {

class RawCardScript;
struct HandEffect;

struct BattleAction {
  BattleActionType actionType = BattleActionType::undefined;
  bool isPlayer = false;  // The side that moves, or that receives the card, unit, effect or mana.
  CardScript* actingCard = nullptr;
  CardScript* targetCard = nullptr;
  CardList multiTargetCard{};
  Vec2 startPosition{0, 0};
  Vec2 targetPosition{0, 0};
  bool fromEnemyHand = false;
  int actionValue = 0;  // An amount, or the hand index of a card played.

  DamageInfo damageInfo{};
  HealInfo healInfo{};
  CardEffectPtr cardEffect{};
  ManaBuff manaBuff{};
  std::shared_ptr<HandEffect> handEffect{};
  const RawCardScript* newCardData = nullptr;

  bool waitForAnim = false;
  AnimInfo animInfo{};
  Ref<Node> startParent{};
  Ref<Node> endParent{};

  PlayerAction playerAction{};

  // With the guard on, the action is dropped if by its turn the caster has left play or has become
  // another card.
  bool checkIfCasterStillInPlay = false;
  CardScript* casterCard = nullptr;
  const RawCardScript* casterCardRaw = nullptr;

  void GuardByCaster(bool checkIfCasterInPlay, CardScript* caster);
  bool HasLostItsCaster() const;
  // Chosen by a side, as opposed to following from the rules.
  bool IsMove() const;
};

}  // namespace sb
