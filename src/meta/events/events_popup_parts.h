// The pieces of the events popup that its layout builds and its controller works with.
#pragma once

#include <vector>

#include "engine/asset_id.h"

namespace sb {

class AudioSource;
class BasicCardScript;
class BasicMineDisplay;
class ClickButtonNavigation;
class ClickButtonSwitchable;
class ConfirmationPopup;
class EventButtonSlot;
class LeaderboardsPopup;
class MenuTimedEvents;
class MessagePopup;
class Node;
class Sprite;
class StageTracker;
class StartDungeonButton;
class Text;

struct EventsPopupParts {
  // The map.
  std::vector<EventButtonSlot*> eventButtonSlots;
  ClickButtonSwitchable* epicModeButton = nullptr;

  // The panel of the selected event.
  Node* currentEventPanel = nullptr;
  Node* noMoreEventText = nullptr;
  Text* dungeonTitleText = nullptr;
  Text* dungeonDifficultyText = nullptr;  // The event's subtitle, or the stage's name.
  Text* dungeonDescText = nullptr;
  StageTracker* stageTracker = nullptr;
  Node* attempsLeftGroup = nullptr;
  Text* attemptsLeftText = nullptr;

  // The stage: an opponent, the player's arena warlord or a chest, before the event's scenery.
  Sprite* scenery = nullptr;
  Sprite* enemyImage = nullptr;
  Sprite* enemyBg = nullptr;
  Picture enemyBgNormalSprite;
  Picture enemyBgBossSprite;
  Node* enemyBeaten = nullptr;
  Node* seeDeckButton = nullptr;
  Sprite* prizeCoffer = nullptr;

  // What comes out of the chest.
  Node* prizeRevealGroup = nullptr;
  Node* prizeRevealShade = nullptr;
  Sprite* prizeImage = nullptr;
  Text* prizeText = nullptr;
  BasicCardScript* displayIndividualCard = nullptr;
  Sprite* multiIndividualCard = nullptr;  // Behind the card, when there are several copies.
  BasicMineDisplay* mineDisplay = nullptr;
  Node* randomCardInfoText = nullptr;

  // Buttons.
  StartDungeonButton* gemStartButton = nullptr;
  StartDungeonButton* gemRestartButton = nullptr;
  ClickButtonNavigation* playDungeonButton = nullptr;
  Node* startEventLight = nullptr;
  Node* arenaPromoSign = nullptr;

  // The tournament.
  Node* tournamentPanel = nullptr;
  Text* tournamentTotalScore = nullptr;
  Text* tournamentBestScore = nullptr;
  Text* tournamentCurrentScore = nullptr;
  Text* tournamentRankingScore = nullptr;

  // Popups that open over this one.
  MessagePopup* confirmPopup = nullptr;
  ConfirmationPopup* purchaseConfirmationPopup = nullptr;
  LeaderboardsPopup* tournamentLeaderBoard = nullptr;

  Effect startEventAnim;
  Effect openCofferAnim;
  AudioSource* musicSource = nullptr;
};

// For the layout.
void AddEventMap(Node* parent, MenuTimedEvents* popup);

}  // namespace sb
