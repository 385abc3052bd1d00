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

enum class PositionReference {
  Center = 0,
  EnemyWarlord = 10,
  PlayerWarlord = 20,
  EnemyMinion = 30,
  PlayerMinion = 40,
  EnemyCardInHand = 50,
  PlayerCardInHand = 60,
  EnemyMana = 70,
  PlayerMana = 80,
  EndTurn = 90,
  ActiveAbility = 100,
  ChatButton = 110,
  Cemetery = 120
};
BOOST_DESCRIBE_ENUM(PositionReference, Center, EnemyWarlord, PlayerWarlord, EnemyMinion,
                    PlayerMinion, EnemyCardInHand, PlayerCardInHand, EnemyMana, PlayerMana, EndTurn,
                    ActiveAbility, ChatButton, Cemetery)

enum class PositionRelation { Exact = 0, LeftOf = 10, RightOf = 20 };
BOOST_DESCRIBE_ENUM(PositionRelation, Exact, LeftOf, RightOf)

struct TutorialTipParams {
  PositionReference positionReference = PositionReference::Center;
  PositionRelation positionRelation = PositionRelation::Exact;
  bool showLeftArrow = false;
  bool showRightArrow = false;
  float tipDuration = 0;
  bool waitForTip = false;      // The script goes on when the tip is gone.
  bool preventSkipTip = false;  // A tap does not close it.
};

struct ScriptedAction {
  SoundAsset sound;
  float waitBefore = 0;
  float waitAfter = 0;
  std::string textReference;
  // Said instead by a tip that tells of using an ability which takes no target.
  std::string untargetedTextReference;
  TutorialTipParams smallTipParams;
  bool playerAction = false;  // The player may then make a move that matches any entry below.
  std::vector<ScriptedActionData> scriptedActionData;

  std::string GetLocalizedText(bool untargeted = false) const;
};

struct TurnScriptedData {
  bool scriptedTurn = false;
  bool dontDrawCard = false;
  std::vector<ScriptedAction> scriptedActions;
};

// The form is described in docs/content.md.
void ReadJson(const JsonCursor& json, TurnScriptedData& turn);

}  // namespace sb
