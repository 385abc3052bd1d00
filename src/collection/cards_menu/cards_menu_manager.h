// The controller of the "CardsMenu" scene and its three views: the deck under edit beside the
// album, all the player's decks, and the whole collection. Each section has a source file of its
// own.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enums.h"
#include "engine/scene/node.h"
#include "protocol/records/card_army.h"

namespace sb {

class AlbumCard;
class ArmyListManager;
class AudioSource;
class BasicCardScript;
class BlockingOverlay;
class CardAlbumManager;
class CardDeck;
class CardListHeader;
class CardListHolder;
class CardListItemScript;
class ClickButtonNavigation;
class ConfirmationPopup;
class DeckListManager;
class DisplayCard;
class GemCounter;
class MessagePopup;
class PlayerDataManager;
class PopupMenu;
class RawCardScript;
class Shade;
class Text;
class VarorizTipScript;
struct BackendError;
struct OwnedHero;

BOOST_DEFINE_ENUM_CLASS(targetCardMenu, main, edit, deck, collection)

enum class DeckSounds {
  Undefined = 0,
  SellCard = 10,
  BuyCard = 20,
  SellBulk = 30,
  SelectItem = 40
};
BOOST_DESCRIBE_ENUM(DeckSounds, Undefined, SellCard, BuyCard, SellBulk, SelectItem)

// Asks whether to go on with a deck that is short of cards, or to drop the edit.
class CompleteDeckPopup : public Component {};

class CardsMenuManager : public Component {
 public:
  // ---- Set by the layout ----

  CardAlbumManager* cardAlbum = nullptr;
  ArmyListManager* armyListArea = nullptr;
  CardListHolder* cardListHolder = nullptr;
  CardListHeader* deckHeader = nullptr;
  DeckListManager* deckListManager = nullptr;
  VarorizTipScript* varorizTip = nullptr;
  GemCounter* goldCounter = nullptr;

  ClickButtonNavigation* EditDeckButton = nullptr;
  ClickButtonNavigation* AllDecksButton = nullptr;
  ClickButtonNavigation* CollectionButton = nullptr;
  ClickButtonNavigation* sellSpareButton = nullptr;
  ClickButtonNavigation* duplicateDeckButton = nullptr;

  MessagePopup* messagePopup = nullptr;
  ConfirmationPopup* cantDeleteDeckPopup = nullptr;
  CompleteDeckPopup* completeDeckPopup = nullptr;
  PopupMenu* sellSparePopup = nullptr;
  Text* sellSpareGoldText = nullptr;
  std::array<Text*, 4> spareRarityTexts{};  // Rarities 1 to 4.

  AudioSource* bgAudio = nullptr;
  Shade* menuShade = nullptr;      // Behind the enlarged card.
  Shade* settingsShade = nullptr;  // The fade between scenes.
  DisplayCard* bigCardDisplay = nullptr;
  Vec2 bigDisplayCardPos{0, 0};
  float bigDisplayCardSize = 1;

  BasicCardScript* movableCard = nullptr;
  CardListItemScript* movableListItem = nullptr;
  Vec2 dropZoneMin{5.1f, -4};  // The corners of the deck list's area.
  Vec2 dropZoneMax{8.8f, 4};
  Node* dropZoneLight = nullptr;
  Color listItemBeingDeletedColor = kWhite;
  float timeToFade = 0.2f;

  // ---- State ----

  Ref<PlayerDataManager> playerData;
  bool popupOpenFlag = false;
  bool animFlag = false;
  bool editingDeckFlag = false;
  bool showingTipsFlag = false;
  // A copy of the current deck, or a new deck. It is stored when the edit view is left.
  std::shared_ptr<CardDeck> temporaryEditableDeck;
  bool creatingNewDeck = false;
  bool changesMadeFlag = false;  // Since the last upload.
  targetCardMenu desiredMenu = targetCardMenu::main;
  const RawCardScript* cardDisplayed = nullptr;

  // ---- The scene and its views (cards_menu_manager.cpp) ----

  void ClickEditDeck();
  void ClickAllDecks();
  void ClickCollection();
  void ClickBack();
  void ClickDeckCreation();
  void ShareDeck();
  void PlaySound(DeckSounds sound) const;
  Handlers GetHandlers() override;

  // ---- Storing and deleting decks (deck_editing.cpp) ----

  void MoveToEditDeck();
  void CreateNewDeck(const RawCardScript* warlord, int deckIndex);
  void ClickDuplicateDeck();
  void ClickDeleteDeck();
  void RenameDeck(const std::shared_ptr<CardDeck>& deck, std::string name);
  // The card, if one has just been dropped, is lit in the list.
  void UpdateSelectedDeck(const std::shared_ptr<CardDeck>& deck,
                          const RawCardScript* card = nullptr);
  // Neutral when the deck has none. The warlord may be null.
  static CardArmy GetSecondArmy(const CardDeck& deck, const OwnedHero* warlord);
  // Stores the deck under edit, and tells whether the view may be left.
  void CheckFinishEdit(std::function<void(bool mayLeave)> callback);
  void ClickContinueEditing();
  void ClickDiscardChanges();
  // In the order of their tiles.
  std::vector<std::shared_ptr<CardDeck>> DecksOf(const RawCardScript* warlord) const;
  int GetHeroDecksCount(const RawCardScript* warlord) const { return DecksOf(warlord).size(); }

  // ---- Cards in and out of the deck (deck_dragging.cpp) ----

  void ClickedListItem();
  bool DraggingLibraryCard(AlbumCard* card);
  bool DraggingListItem(CardListItemScript* row);
  bool RemoveCard(CardListItemScript* row);
  void FinishedAnim() { animFlag = false; }

  // ---- The enlarged card, buying and selling (card_trading.cpp) ----

  void BigDisplayCard(AlbumCard* card);
  void ClickCloseBigDisplay();
  bool CanAllowCrafting() const;
  void RefreshMenuData();
  void ClickSellCard();
  void ClickBuyCard();
  void ClickOpenSparePopup();
  void ClickCloseSparePopup();
  void ClickSellAllSpare();

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  void HandleBackKey();
  void LeaveFor(targetCardMenu menu, void (CardsMenuManager::*enter)());
  void ShowView(targetCardMenu view);
  void MoveToAllDecks();
  void MoveToCollection();
  void MoveToMainMenu();
  Routine ShowTips();
  BlockingOverlay* Overlay() const;

  void UpdateDuplicateButton();
  void PrepareNewDeck(const RawCardScript* warlord, int deckIndex);
  void StoreEditedDeck();
  void RecordEditForQuests();
  void UploadDeck(std::shared_ptr<CardDeck> deck, std::function<void(bool ok)> done);
  void OnDeckDeleted(const RawCardScript* warlord);

  bool CanDrag() const { return editingDeckFlag && !popupOpenFlag && !showingTipsFlag; }
  bool IsInDropZone(Vec2 point) const;
  bool IsSecondArmy(const RawCardScript* card) const;
  void FollowPointer();
  void DropCard(Vec2 point);
  void DropListItem(Vec2 point);
  void AddCard();
  void ReturnCardToAlbum();
  void PickUpListItem(CardListItemScript* row);
  Routine RemoveDraggedItem();

  Routine OpenBigDisplay(AlbumCard* card);
  void ShowTradeOffers();
  bool FinishTrade(bool ok, const BackendError& error);
  void ShowTradeError(const BackendError& error);
  void ShowSpareCards();
  Routine SellSpareCardsRecursive(int copiesPerCall);
  void FinishSellingBulk(bool ok, const BackendError& error);

  bool renamedFlag = false;  // The deck under edit has a new name to upload.
  bool draggingCardFlag = false;
  AlbumCard* draggedCard = nullptr;
  bool draggingListItemFlag = false;
  Ref<CardListItemScript> draggedItem;  // The rows are made anew whenever the deck changes.
  Vec2 dragStartPosition{0, 0};
  Vec2 dragStartScale{1, 1};
  Vec2 clickedItemPos{0, 0};
};

void BuildCardsMenuScene(Node* root);

}  // namespace sb
