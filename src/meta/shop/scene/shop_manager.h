// The controller of the "ShopMenu" scene: one wide room that slides between the counter, where
// things are bought, and the box, where packs are opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset_id.h"
#include "engine/scene/node.h"
#include "meta/shop/scene/shop_sounds.h"

namespace sb {

class AudioSource;
class BlockingOverlay;
class BoxSelectorManager;
class ClickButtonFlashing;
class ClickButtonNavigation;
class ErrorPopup;
class GemCounter;
class NewBoxScript;
class NewCardsManager;
class PackToOpen;
class PackToOpenManager;
class PlayerDataManager;
class RawCardScript;
class Shade;
class ShopCounterManager;
class Text;
struct BackendError;
struct PackBoxData;

class ShopManager : public Component {
 public:
  AudioSource* bgAudio = nullptr;
  Sound music;
  Node* bg = nullptr;
  float rightSideX = 0;  // Where `bg` stands in the box view; at the counter it is at 0.
  float menuChangeTime = 0;
  ClickButtonFlashing* arrowLeft = nullptr;
  ClickButtonFlashing* arrowRight = nullptr;
  Shade* menuShade = nullptr;      // Behind a pack and its cards.
  Shade* settingsShade = nullptr;  // Between scenes.
  ErrorPopup* errorPopup = nullptr;
  GemCounter* gemCounter = nullptr;
  Text* unopenedPacksCounter = nullptr;  // These two are shown and hidden with their parents.
  Text* noBoostersTip = nullptr;

  ShopCounterManager* shopCounterMgr = nullptr;
  Node* candleAnim = nullptr;

  BoxSelectorManager* boxManager = nullptr;
  PackToOpenManager* packToOpenManager = nullptr;
  NewBoxScript* newBox = nullptr;
  NewCardsManager* newCardsManager = nullptr;
  ClickButtonNavigation* shareButton = nullptr;
  Node* finishReviewButton = nullptr;
  Color preLegendaryBoosterColor, afterLegendaryBoosterColor;
  Effect boosterPackOpeningAnim;  // While the back end answers.
  Effect boosterPackOpenAnim;     // As the pack tears.
  // A press beyond either ends the review of a pack's cards.
  float upperYtoDiscardNewCards = 0, lowerYtoDiscardNewCards = 0;

  PlayerDataManager* playerData = nullptr;
  bool openingBoostersFlag = false;  // The box view is shown, or is sliding in or out.

  // ---- The scene (shop_manager.cpp, shop_sounds.cpp) ----

  BlockingOverlay* blockingOverlay() const;
  void PlaySound(ShopSounds sound) const;
  // A failure without an error shows nothing.
  void ShowError(const BackendError& error);
  // After a purchase.
  void RefreshMenuData();
  void UpdateFlashRight();
  void UpdateUnopenedPacksCounter();

  void ClickArrowRight();
  void ClickArrowLeft();
  void ClickBack();
  void ReloadAccount();
  Handlers GetHandlers() override;

  // ---- The box view (box_view.cpp) ----

  void ClickBoxSelect(int boxNumber);
  void ClickNewBox();
  void ClickBoxInfo() { ShowTip("MenuShop/Tips/BoxInstructions"); }
  void ClickStopBoxInfo();
  void ShowBoxCardsInfo(bool shown);
  void ShareBoosterCards();

  // ---- Opening a pack (pack_opening.cpp) ----

  bool CanDragPack() const { return !IsBusyWithPack() && !slide.IsActive(); }
  void TryOpenBooster(PackToOpen* pack);
  void FinishedReviewingNewCards() { waitingToFinishReviewingFlag = false; }

 private:
  using Cards = std::vector<const RawCardScript*>;

  // One attempt at opening a pack. Its answers may still come after it has been given up.
  struct Opening {
    int attempt;
    int slot;
    int fullBoxIndex = 0;
  };

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  bool HasUnopenedPacks() const;
  Vec2 GetBgPos() const { return {HasUnopenedPacks() ? rightSideX : 0, 0}; }
  Tween SlideTo(float x);
  void GoBack();
  Routine LeaveForMainMenu();

  // A back end that keeps no box for the player leaves none to show.
  bool HasShownBox() const;
  const PackBoxData& ShownBox() const { return *boxesToShow.at(boxIndex); }
  int PacksLeftInBox() const;
  void RefillEmptyBoxes();
  void UpdateOpenPacksData();
  void ShowTip(std::string term);
  void AskToBuyMore();

  bool IsBusyWithPack() const { return showingNewCardsFlag || waitingToFinishReviewingFlag; }
  bool IsAwaited(const Opening& opening) const { return opening.attempt == awaitedAttempt; }
  void OpenPack();
  void UnlockPack(Opening opening, const std::string& packId);
  void OnPackUnlocked(const Opening& opening, const Cards& cards);
  void CancelPackOpening();
  Routine DisplayPackCards(Cards cards);
  Routine TearPackOpen();
  Routine ReviewNewCards();
  void ReportOpenedPack(const Cards& cards) const;
  void SetShareButtonAboveShader(bool above);
  static bool IsButtonInPos(Vec2 point);
  bool ClickOutsideLimits(Vec2 point) const;

  std::vector<std::shared_ptr<PackBoxData>> boxesToShow;
  int boxIndex = 0;  // Among those shown.
  Tween slide;
  PackToOpen* packBeingDragged = nullptr;
  Ref<Node> instantiatedBoosterPackOpeningAnim;
  int awaitedAttempt = 0;
  bool showingNewCardsFlag = false;  // From the release of a pack until its cards are gone.
  bool waitingToFinishReviewingFlag = false;  // Every card is face up.
};

void BuildShopScene(Node* root);

}  // namespace sb
