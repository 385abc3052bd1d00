// The pieces of the main menu that its layout builds and its controller works with.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace sb {

class AchievementsPopup;
class AudioSource;
class BalanceChangesPopup;
class ChallengePopup;
class ChooseHeroManager;
class ClickButtonNavigation;
class DirectChallenges;
class FirstSessionAnim;
class FriendsPopup;
class GameMenuManager;
class GemCounter;
class LanguagesPopup;
class LevelBar;
class MenuAnimController;
class MenuTimedEvents;
class MessagePopup;
class MineManager;
class Node;
class PopupMenu;
class QuestManager;
class QuestProgressManager;
class RankDisplay;
class RankUpPopup;
class SettingsPopup;
class Shade;
class SkillPopup;
class SkillsMenuManager;
class Sprite;
class Text;
class TextField;
class TimedOfferPopup;
class TournamentResultPopup;
class VarorizTipScript;

namespace kit {
class CountBadge;
}

struct MainMenuParts {
  // Popups and views that are always in the scene.
  PopupMenu* questPopup = nullptr;
  Node* questPopupBody = nullptr;  // All that the quest popup shows, within its opening.
  MenuTimedEvents* eventsPopup = nullptr;
  PopupMenu* finishedQuestPopup = nullptr;  // With a QuestCompleted.
  FriendsPopup* friendsPopup = nullptr;
  AchievementsPopup* achievementsPopup = nullptr;
  ChallengePopup* challengePopup = nullptr;
  SkillPopup* newSkillPopup = nullptr;
  RankUpPopup* rankUpPopup = nullptr;
  TimedOfferPopup* timedOfferPopup = nullptr;
  PopupMenu* registerPopup = nullptr;
  PopupMenu* chooseNamePopup = nullptr;
  PopupMenu* offlinePopup = nullptr;
  MessagePopup* messagePopup = nullptr;
  MessagePopup* prizePopup = nullptr;
  MessagePopup* confirmationPopup = nullptr;
  BalanceChangesPopup* balanceChangesPopup = nullptr;
  TournamentResultPopup* tournamentResultPopup = nullptr;
  ChooseHeroManager* chooseHeroManager = nullptr;
  SkillsMenuManager* heroSkillsManager = nullptr;
  QuestManager* questManager = nullptr;
  QuestProgressManager* questProgressManager = nullptr;
  MineManager* mineManager = nullptr;
  DirectChallenges* challenges = nullptr;

  // Built when they are wanted, and destroyed when they close.
  Ref<MessagePopup> showAdPopup;
  Ref<SettingsPopup> settingsPopup;
  Ref<LanguagesPopup> langPopup;
  Ref<VarorizTipScript> varorizTip;
  Ref<ClickButtonNavigation> adsButton;

  // The warlord and the army's skin.
  Sprite* fullHero = nullptr;
  Sprite* bgSprite = nullptr;
  Sprite* armyLight = nullptr;
  Sprite* armyEmblem = nullptr;
  Text* heroNameText = nullptr;
  Text* heroLevelText = nullptr;
  LevelBar* heroLevelBar = nullptr;
  int plateLanguageRevision = -1;  // Of the language that the plate was last written in.
  std::vector<Sprite*> buttonSprites;
  std::vector<Sprite*> buttonFlashSprites;  // The pressed looks.
  std::vector<Text*> buttonsText;
  MenuAnimController* menuAnimController = nullptr;
  FirstSessionAnim* firstSessionAnim = nullptr;
  Node* eventsMenuAnim = nullptr;
  Node* specialOfferAnim = nullptr;

  // Buttons.
  std::vector<ClickButtonNavigation*> navButtons;
  std::vector<ClickButtonNavigation*> onlinePlayButtons;
  ClickButtonNavigation* friendsButton = nullptr;
  Node* blockRanked = nullptr;
  Node* blockPractice = nullptr;
  Text* rankedButtonText = nullptr;
  Text* practiceButtonText = nullptr;

  // Texts and badges.
  Node* topBar = nullptr;  // Along the view's top edge, over the popups.
  Text* playerNameText = nullptr;
  Text* ratingDescLabel = nullptr;
  RankDisplay* rankDisplay = nullptr;
  GemCounter* gemCounter = nullptr;
  kit::CountBadge* unopenedPacksCounter = nullptr;
  kit::CountBadge* unseenQuestsCounter = nullptr;
  kit::CountBadge* unseenEventCounter = nullptr;
  kit::CountBadge* achievementsCounter = nullptr;
  kit::CountBadge* friendsCounter = nullptr;
  Text* xpBoostTimer = nullptr;  // Its parent is the plate that comes and goes.
  Node* mineReadyToCollect = nullptr;

  // The account's forms.
  TextField* inputFieldUsername = nullptr;
  TextField* inputFieldPassword = nullptr;
  TextField* inputFieldEmail = nullptr;
  Text* registerPopupPromoText = nullptr;
  Text* chooseNameInstructionsText = nullptr;

  AudioSource* bgAudioSource = nullptr;
  AudioSource* buttonAudioSource = nullptr;
  Shade* shade = nullptr;         // Fades to black as the scene is left.
  Shade* shadeSupreme = nullptr;  // Clears as the scene starts.
};

// The mascot's speech in the menu ends under the practice tile, so that a tip about the events
// leaves their tile to be seen.
float GuideSpeechEnd();

// For the layout.
void AddMainMenuPopups(Node* root, GameMenuManager* menu);
ClickButtonNavigation* BuildAdsButton(Node* parent, GameMenuManager* menu);
MessagePopup* BuildShowAdPopup(Node* parent);

}  // namespace sb
