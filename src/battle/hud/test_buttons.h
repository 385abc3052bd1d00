// Handlers with which a developer deals cards and mana into a running battle.
#pragma once

#include "battle/battle_concern.h"

namespace sb {

class RawCardScript;

class TestButtons : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  Handlers GetHandlers() override;

 private:
  void DebugAddPlayerCard(const RawCardScript* createdCard) { AddCard(createdCard, true); }
  void DebugAddEnemyCard(const RawCardScript* createdCard) { AddCard(createdCard, false); }
  void DebugAddPlayerMana() { AddMana(true); }
  void DebugAddEnemyMana() { AddMana(false); }

  void AddCard(const RawCardScript* createdCard, bool isPlayer);
  void AddMana(bool isPlayer);
};

}  // namespace sb
