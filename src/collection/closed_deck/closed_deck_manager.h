// The "ClosedDeckMenu" scene. It offers the three decks that an arena run can be played with, or,
// once one has been chosen, shows that deck.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class AlbumCard;
class AudioSource;
class BlockingOverlay;
class ClickButton;
class ClickButtonNavigation;
class ClosedDeckListHolder;
class GemCounter;
class MessagePopup;
class PlayerDataManager;
class PowerToDisplay;
class Shade;
class Text;
class TutorialPointer;
struct PrebuiltDeck;

// A deck's warlord, whose text is the deck's hero power, and its passive skills.
struct ClosedDeckWarlord {
  static constexpr int kSkillBoxes = 2;

  AlbumCard* card = nullptr;
  std::array<PowerToDisplay*, kSkillBoxes> powers{};

  void Show(const PrebuiltDeck& deck) const;
};

class ClosedDeckManager : public Component {
 public:
  static constexpr int kOfferedDecks = 3;

  Node* chooseDeckGroup = nullptr;
  std::array<ClickButtonNavigation*, kOfferedDecks> deckButtons{};  // The selected one is pressed.
  std::array<ClosedDeckWarlord, kOfferedDecks> offeredWarlords{};
  ClickButton* chooseDeckButton = nullptr;
  MessagePopup* confirmRefreshDecksPopup = nullptr;
  PowerToDisplay* floatingPower = nullptr;
  Vec2 floatingOffset{0, 0};  // From the picture of the skill that is held.
  TutorialPointer* tutorialPointer = nullptr;

  Node* reviewDeckGroup = nullptr;
  ClosedDeckWarlord reviewedWarlord;

  ClosedDeckListHolder* listHolder = nullptr;
  Text* chooseDeckInstructions = nullptr;  // Then the name of the deck that is shown.
  GemCounter* gemCounter = nullptr;
  Shade* masterShade = nullptr;
  AudioSource* bgAudio = nullptr;

  void ClickDeck1() { ClickedDeck(0); }
  void ClickDeck2() { ClickedDeck(1); }
  void ClickDeck3() { ClickedDeck(2); }
  void ClickedDeck(int deckIndex);
  void ClickChooseDeck();
  void ClickPlay();
  void ClickRefresh();
  void ClickBack();
  // The skill boxes are counted from 1, across the offer.
  void ClickAbility(int abilityIndex);
  void StopClickingAbility(int abilityIndex);
  Handlers GetHandlers() override;

 private:
  void OnStarted() override;
  void OnFrame() override;

  void SetupDecksChoice();
  void SetupDeckReview(const PrebuiltDeck& deck);
  void ShowDeck(const PrebuiltDeck& deck);
  void SelectDeck(int deckIndex);
  void CloseRefreshPopup();
  void RefreshDecksToChoose();
  void UpdateGemsCounter();
  Routine ChangeScene(std::string newScene);

  Ref<PlayerDataManager> playerData;
  Ref<BlockingOverlay> blockingOverlay;
  std::vector<const PrebuiltDeck*> offer;
  int chosenDeckIndex = -1;
  bool leavingScene = false;
};

void BuildClosedDeckScene(Node* root);

}  // namespace sb
