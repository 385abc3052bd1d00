/*
 * Runs the cards menu scene: start-up, the switch between its three views, the back key and the
 * way out to the main menu. The tabs for all decks and the collection, like the back button, go
 * through LeaveFor, which has CheckFinishEdit store the deck under edit before the next view is
 * entered. ShowView then sets what is visible, and editingDeckFlag with it. That flag, animFlag
 * and showingTipsFlag decide which input is accepted, here and in the dragging code.
 */
#include "collection/cards_menu/cards_menu_manager.h"

#include "base/content_file.h"
#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_filter_popup.h"
#include "collection/album/army_list_manager.h"
#include "collection/album/card_album_manager.h"
#include "collection/album/display_card.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/deck_list_manager.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/widgets/click_navigation.h"
#include "meta/shop/gem_counter.h"
#include "player/player_data_manager.h"
#include "player/restart.h"
#include "player/services/share_location.h"

namespace sb {

// Without a profile or a current hero there is nothing to show, so the game goes back to the
// "Intro" scene. Until that has loaded playerData may be null, which is why the frame, pause and
// resume hooks test it.
void CardsMenuManager::OnCreated() {
  playerData = Stage::Find<PlayerDataManager>(PlayerDataManager::kNodeName);
  if (!playerData || !playerData->currentHero()) {
    Log::Warning("The cards menu has no player; starting over");
    return Stage::LoadScene("Intro");
  }
  MatchContext::currentScene = CurrentScene::DeckMenu;
  if (GameStaticData::musicOn) bgAudio->Play(Sound("music/collection"), 1, true);
  settingsShade->SwitchBlack();
  settingsShade->SwitchShade(false, true, 1);
  // The shade is still clearing at this point; without its blocker it does not hold up presses on
  // the menu.
  settingsShade->blocker->enabled = false;

  goldCounter->UpdateGemCounter(playerData->tempPlayerGold);
  // Must come before the tips: it turns editingDeckFlag on, and ShowTips needs it off.
  MoveToEditDeck();
  if (!playerData->deckTipSeenFlag) Start(ShowTips());
}

// With editingDeckFlag off, dragging is refused, and the tabs test showingTipsFlag. The back
// button still works: CheckFinishEdit sees no edit and lets the player out at once, storing
// nothing. The tips count as seen after the whole sequence has run.
Routine CardsMenuManager::ShowTips() {
  editingDeckFlag = false;
  showingTipsFlag = true;
  co_await Seconds(0.2f);
  co_await varorizTip->ShowTipSequence(
      LoadContent<std::vector<TutorialTip>>("tutorial/deck_tips.json"));
  varorizTip->SetActive(false);
  editingDeckFlag = true;
  showingTipsFlag = false;
  playerData->deckTipSeenFlag = true;
  playerData->UploadOnlineTipsStatus(false);
}

// Carrying something takes the whole frame, so the back key does nothing until the drop. It is
// also ignored while the overlay spins, when an answer from the back end is awaited.
void CardsMenuManager::OnFrame() {
  if (draggingCardFlag || draggingListItemFlag) {
    FollowPointer();
  } else if (Input::BackPressed() && playerData && !Overlay()->isSpinning) {
    HandleBackKey();
  }
}

void CardsMenuManager::OnPaused() {
  if (playerData) playerData->pauseTime = Clock::LocalNow();
}

void CardsMenuManager::OnResumed() {
  if (!playerData || !HasBeenAwayTooLong(*playerData)) return;
  // Nothing of this scene may reach for the profile in what is left of the frame.
  Stage::SceneRoot()->SetActive(false);
  // Routines such as ShowTips write to the profile after their waits, so they must end before the
  // restart.
  StopAllRoutines();
  RestartFromIntro(*playerData);
}

// One press closes one layer, tested from the top down. With a message over the spare copies, the
// first press closes the message and the second the copies; with nothing open, the press leaves
// the menu.
void CardsMenuManager::HandleBackKey() {
  // A message can lie on top of the spare copies.
  if (messagePopup->IsActive()) return void(Start(messagePopup->ClosePopup(0.3f)));
  if (sellSparePopup->IsActive()) return ClickCloseSparePopup();
  if (bigCardDisplay->IsActive()) return ClickCloseBigDisplay();
  if (completeDeckPopup->IsActive()) return ClickContinueEditing();
  if (cantDeleteDeckPopup->IsActive()) return cantDeleteDeckPopup->ClosePopup();
  if (cardAlbum->albumFilterPopup->IsActive()) return cardAlbum->ClickCloseFilterPopup();
  ClickBack();
}

void CardsMenuManager::ClickEditDeck() {
  if (animFlag || showingTipsFlag) return;
  cardListHolder->ShowDeckEditView();
  MoveToEditDeck();
}

void CardsMenuManager::ClickAllDecks() {
  if (!showingTipsFlag) LeaveFor(targetCardMenu::deck, &CardsMenuManager::MoveToAllDecks);
}

void CardsMenuManager::ClickCollection() {
  if (!showingTipsFlag) LeaveFor(targetCardMenu::collection, &CardsMenuManager::MoveToCollection);
}

void CardsMenuManager::ClickBack() {
  LeaveFor(targetCardMenu::main, &CardsMenuManager::MoveToMainMenu);
}

// The target is noted in desiredMenu first, so that ClickDiscardChanges can repeat the same move
// after the popup about an unfinished deck.
void CardsMenuManager::LeaveFor(targetCardMenu menu, void (CardsMenuManager::*enter)()) {
  if (animFlag) return;
  desiredMenu = menu;
  // The answer may come after this function has returned, once an upload is over, so enter is
  // captured by value.
  CheckFinishEdit([this, enter](bool mayLeave) {
    if (mayLeave) (this->*enter)();
  });
}

// The edit view shows the album and the card list, the deck view the tiles and the card list, the
// collection the album and the armies.
void CardsMenuManager::ShowView(targetCardMenu view) {
  using enum targetCardMenu;
  cardListHolder->ShowDeckEditView();
  // Changed here and not earlier, since CheckFinishEdit reads it to learn whether there is an edit
  // to store. UpdateDuplicateButton below reads the new value.
  editingDeckFlag = view == edit;
  EditDeckButton->SetPressedState(view == edit);
  AllDecksButton->SetPressedState(view == deck);
  CollectionButton->SetPressedState(view == collection);
  deckListManager->SetActive(view == deck);
  cardAlbum->SetActive(view != deck);
  cardListHolder->SetActive(view != collection);
  armyListArea->SetActive(view == collection);
  sellSpareButton->SetActive(view == collection);
  UpdateDuplicateButton();
}

void CardsMenuManager::MoveToAllDecks() {
  ShowView(targetCardMenu::deck);
  deckListManager->DisplayDeckCollection();
}

void CardsMenuManager::MoveToCollection() {
  ShowView(targetCardMenu::collection);
  // The collection is shown apart from any deck, so null replaces the deck that the edit view
  // passes.
  cardAlbum->UpdateCardsInDeck(nullptr);
  cardAlbum->DisplayCollection();
  armyListArea->DisplayArmyList(cardAlbum->availableArmies);
}

// The music fade and the scene change share the shade's own switching time. animFlag stays set, so
// no other view can be entered and no album card picked up during the fade.
void CardsMenuManager::MoveToMainMenu() {
  const float seconds = settingsShade->defaultTimeToSwitch;
  animFlag = true;
  settingsShade->SwitchBlackAnim();
  bgAudio->FadeOut(seconds);
  GameContent::Get().soundCollection.exitMenuScene.Play();
  After(seconds, [] { Stage::LoadScene("GameMenu"); });
}

void CardsMenuManager::ClickDeckCreation() { Stage::LoadScene("DeckCreation"); }

void CardsMenuManager::ShareDeck() {
  playerData->ShareScreenPicture(Translate("Sharing/FullDeckView"), ShareLocation::deck);
}

void CardsMenuManager::PlaySound(DeckSounds sound) const {
  const SoundAssetCollection& sounds = GameContent::Get().soundCollection;
  switch (sound) {
    case DeckSounds::SellCard: return sounds.sellCard.Play();
    case DeckSounds::BuyCard: return sounds.buyCard.Play();
    case DeckSounds::SellBulk: return sounds.sellBulkCards.Play();
    case DeckSounds::SelectItem: return sounds.selectItem.Play();
    case DeckSounds::Undefined: return;
  }
}

// Callers use the result without a null test, so a node of this name must exist whenever they run.
BlockingOverlay* CardsMenuManager::Overlay() const {
  return Stage::Find<BlockingOverlay>("BlockingOverlay");
}

// The layout binds buttons to these methods by name, so renaming one means changing its string
// there too.
Handlers CardsMenuManager::GetHandlers() {
  return {SB_HANDLER(ClickEditDeck),        SB_HANDLER(ClickAllDecks),
          SB_HANDLER(ClickCollection),      SB_HANDLER(ClickBack),
          SB_HANDLER(ClickDeckCreation),    SB_HANDLER(ShareDeck),
          SB_HANDLER(ClickCloseBigDisplay), SB_HANDLER(ClickDuplicateDeck),
          SB_HANDLER(ClickDeleteDeck),      SB_HANDLER(ClickDiscardChanges),
          SB_HANDLER(ClickContinueEditing), SB_HANDLER(ClickSellCard),
          SB_HANDLER(ClickBuyCard),         SB_HANDLER(ClickOpenSparePopup),
          SB_HANDLER(ClickCloseSparePopup), SB_HANDLER(ClickSellAllSpare)};
}

}  // namespace sb
