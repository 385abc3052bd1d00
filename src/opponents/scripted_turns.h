// The script of a tutorial's turn: what the computer does, and what the player is to do.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_action_type.h"
#include "cards/art/sound_asset.h"

namespace sb {

class CardScript;
class RawCardScript;

enum class ScriptedActionType {
  None = 0,
  DrawCard = 10,
  PlayCard = 20,
  Attack = 30,
  ActiveAbility = 40,
  PlayerChat = 50,
  AiChat = 60,
  PlayerChoice = 70,
  SmallTip = 80,
  VarorizlTip = 90,
  EndTurn = 100,
  ClickCard = 110,
  TapCard = 120,
  ShowManaAura = 130
};
BOOST_DESCRIBE_ENUM(ScriptedActionType, None, DrawCard, PlayCard, Attack, ActiveAbility, PlayerChat,
                    AiChat, PlayerChoice, SmallTip, VarorizlTip, EndTurn, ClickCard, TapCard,
                    ShowManaAura)

// A minion here may be a building too.
enum class ScriptedActionUnit {
  None = 0,
  PlayerWarlord = 10,
  AiWarlord = 20,
  PlayerMinion = 30,
  EnemyMinion = 40,
  PlayerCardInHand = 50,
  EnemyCardInHand = 60
};
BOOST_DESCRIBE_ENUM(ScriptedActionUnit, None, PlayerWarlord, AiWarlord, PlayerMinion, EnemyMinion,
                    PlayerCardInHand, EnemyCardInHand)

// Without a definition, any card of that kind is meant.
struct ScriptedActionData {
  ScriptedActionType actionType = ScriptedActionType::None;
  ScriptedActionUnit actingUnitType = ScriptedActionUnit::None;
  const RawCardScript* actingUnit = nullptr;
  ScriptedActionUnit targetUnitType = ScriptedActionUnit::None;
  const RawCardScript* targetUnit = nullptr;

  bool CheckIfMatchesActionData(BattleActionType battleActionType, const CardScript* actingCard,
                                const CardScript* targetCard) const;
};

struct ScriptedAction {
  SoundAsset sound;
  float waitBefore = 0;
  float waitAfter = 0;
  std::string textReference;
  bool playerAction = false;  // The player may then make a move that matches any entry below.
  std::vector<ScriptedActionData> scriptedActionData;
};

struct TurnScriptedData {
  bool scriptedTurn = false;
  bool dontDrawCard = false;
  std::vector<ScriptedAction> scriptedActions;
};

}  // namespace sb
