/*
 * Runs the closed-deck scene, from the offer of decks to the start of the battle. OnStarted finds
 * the player's data and sets up either the choice or the review of a deck chosen earlier. In the
 * choice, a click selects a deck and shows its cards, and choosing or refreshing goes through
 * PlayerDataManager with the blocking overlay spinning until the answer comes. Leaving goes
 * through ChangeScene, and leavingScene stops a second departure during the fade.
 */
#include "collection/closed_deck/closed_deck_manager.h"

#include <cstdlib>

#include "cards/content/game_content.h"
#include "cards/decks/deck_names.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "collection/closed_deck/closed_deck_list_holder.h"
#include "collection/deck_list/deck_info_manager.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "menu/widgets/widgets.h"
#include "meta/shop/gem_counter.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Matches no button index, so SelectDeck can use it to release them all.
constexpr int kNoDeck = -1;

// The trait and then the defence bonus, of which the warlord may lack either.
std::vector<const RawCardScript*> PassiveSkills(const PrebuiltDeck& deck) {
  std::vector<const RawCardScript*> found;
  // The chosen value is used directly as an index, and one outside the list adds nothing. The
  // result is therefore packed: without a trait, the defence bonus comes first and lands in box 0.
  const auto add = [&](const std::vector<const RawCardScript*>& skills, ChosenSkill chosen) {
    const int index = static_cast<int>(chosen);
    if (HasIndex(skills, index)) found.push_back(skills[index]);
  };
  add(deck.deckHero->heroTrait, deck.chosenHeroTrait);
  add(deck.deckHero->defenseBonus, deck.chosenDefenseBonus);
  return found;
}

}  // namespace

// Boxes beyond the skills found are switched off and not filled. This and ClickAbility both rely
// on the order of PassiveSkills, so that a box's number means the same skill in both.
void ClosedDeckWarlord::Show(const PrebuiltDeck& deck) const {
  card->SetRawCardData(deck.deckHero, GameContent::Get().cardSprites,
                       static_cast<int>(deck.chosenHeroPower));
  const auto skills = PassiveSkills(deck);
  for (int i = 0; i < kSkillBoxes; ++i) {
    powers[i]->SetActive(HasIndex(skills, i));
    if (HasIndex(skills, i)) powers[i]->SetupPassiveSkill(skills[i]);
  }
}

// The layout names these handlers by string, so a new button there needs its entry here.
Handlers ClosedDeckManager::GetHandlers() {
  return {SB_HANDLER(ClickDeck1),      SB_HANDLER(ClickDeck2),   SB_HANDLER(ClickDeck3),
          SB_HANDLER(ClickChooseDeck), SB_HANDLER(ClickPlay),    SB_HANDLER(ClickRefresh),
          SB_HANDLER(ClickBack),       SB_HANDLER(ClickAbility), SB_HANDLER(StopClickingAbility)};
}

void ClosedDeckManager::OnStarted() {
  playerData = Stage::Find<PlayerDataManager>(PlayerDataManager::kNodeName);
  blockingOverlay = Stage::Find<BlockingOverlay>("BlockingOverlay");
  // Without a player nothing further is set up, and OnFrame also tests playerData so that it stays
  // idle until the new scene loads.
  if (!playerData) {
    Log::Warning("The closed-deck menu has no player; starting over");
    return Stage::LoadScene("Intro");
  }
  MatchContext::currentScene = CurrentScene::DeckMenu;
  gemCounter->UpdateGemCounter(playerData->playerGems);
  playerData->SyncGemCounters();
  if (GameStaticData::musicOn) bgAudio->Play(Sound("music/suspense"), 1, true);

  // A choice whose deck has left the game counts as none, so the run goes on with a new offer.
  const PrebuiltDeck* chosen = playerData->GetPlayerClosedDeck();
  chooseDeckGroup->SetActive(!chosen);
  reviewDeckGroup->SetActive(chosen != nullptr);
  if (chosen) {
    SetupDeckReview(*chosen);
  } else {
    SetupDecksChoice();
  }
}

void ClosedDeckManager::OnFrame() {
  // The back key is ignored while a request is running. Otherwise an open popup takes it first,
  // and the scene is left only if there is none.
  if (!Input::BackPressed() || !playerData || blockingOverlay->isSpinning) return;
  if (confirmRefreshDecksPopup->IsActive()) {
    CloseRefreshPopup();
  } else {
    ClickBack();
  }
}

// Runs at the start and again after a refresh, so it also clears the selection, the floating skill
// and the card list left from the former offer.
void ClosedDeckManager::SetupDecksChoice() {
  offer = playerData->GetClosedDecksToChooseFrom();
  // The offer must hold at least kOfferedDecks decks, as at() throws when one is missing.
  for (int i = 0; i < kOfferedDecks; ++i) offeredWarlords[i].Show(*offer.at(i));
  SelectDeck(kNoDeck);
  floatingPower->SetActive(false);
  chooseDeckInstructions->SetTerm("MenuDeck/ClosedDeck/Instructions");
  listHolder->ClearListHolder();

  // Before the first arena run the pointer shows where to click. Start and end are the same point,
  // the art of the first deck's warlord.
  if (playerData->arenaRuns == 0) {
    const Vec2 art = offeredWarlords.front().card->cardImage->WorldPosition();
    tutorialPointer->StartPointer(TutorialPointerActions::clickInPosition, art, art,
                                  PointerRelativePos::right);
  }
}

void ClosedDeckManager::SetupDeckReview(const PrebuiltDeck& deck) {
  reviewedWarlord.Show(deck);
  ShowDeck(deck);
}

void ClosedDeckManager::ShowDeck(const PrebuiltDeck& deck) {
  // A local copy in the form that the list needs. It is gone when this returns, so nothing it is
  // passed to may hold on to it.
  const CardDeck cards(deck);
  listHolder->DisplayDeckInfo(cards);
  chooseDeckInstructions->SetText(DisplayedDeckName(cards));
}

// Sets all the buttons anew, so one at most stays pressed. With kNoDeck none does, and Choose is
// hidden.
void ClosedDeckManager::SelectDeck(int deckIndex) {
  chosenDeckIndex = deckIndex;
  for (int i = 0; i < kOfferedDecks; ++i) deckButtons[i]->SetPressedState(i == deckIndex);
  chooseDeckButton->SetActive(deckIndex != kNoDeck);
}

void ClosedDeckManager::ClickedDeck(int deckIndex) {
  tutorialPointer->StopAnim();
  SelectDeck(deckIndex);
  ShowDeck(*offer.at(deckIndex));
}

void ClosedDeckManager::ClickAbility(int abilityIndex) {
  // The 1 is taken off because the layout counts the boxes from 1. The number is then split by the
  // boxes per deck.
  const auto [deck, box] = std::div(abilityIndex - 1, ClosedDeckWarlord::kSkillBoxes);
  floatingPower->SetupPassiveSkill(PassiveSkills(*offer.at(deck)).at(box));
  floatingPower->node->SetWorldPosition(
      offeredWarlords[deck].powers[box]->powerImage->WorldPosition() + floatingOffset);
  floatingPower->SetActive(true);
}

void ClosedDeckManager::StopClickingAbility(int) { floatingPower->SetActive(false); }

void ClosedDeckManager::ClickChooseDeck() {
  if (chosenDeckIndex == kNoDeck) return;
  blockingOverlay->StartSpinning();
  // Success leads straight into the battle without passing through the review. After a failure the
  // selection stays, so the player can try again.
  playerData->ChooseClosedDeck(chosenDeckIndex, Guarded(this, [this](bool ok, const BackendError&) {
                                 blockingOverlay->StopSpinning();
                                 if (ok) ClickPlay();
                               }));
}

void ClosedDeckManager::ClickRefresh() {
  const std::string price = std::to_string(GameStaticData::costOfRefreshClosedDecks);
  confirmRefreshDecksPopup->ShowMessage(
      FillPlaces(Translate("MenuDeck/ClosedDeck/RefreshDeck"), {price}), [this](bool ok) {
        // Closes the popup on either answer; the request is sent only on yes.
        CloseRefreshPopup();
        if (ok) RefreshDecksToChoose();
      });
  Start(confirmRefreshDecksPopup->OpenPopup(0.3f));
}

void ClosedDeckManager::CloseRefreshPopup() { Start(confirmRefreshDecksPopup->ClosePopup(0.2f)); }

void ClosedDeckManager::RefreshDecksToChoose() {
  blockingOverlay->StartSpinning();
  playerData->RefreshClosedDecksToChooseFrom(Guarded(this, [this](bool ok, const BackendError&) {
    blockingOverlay->StopSpinning();
    // A failed refresh leaves the offer and the gem counter as they are.
    if (!ok) return;
    UpdateGemsCounter();
    SetupDecksChoice();
  }));
}

void ClosedDeckManager::UpdateGemsCounter() {
  if (playerData->tempPlayerGems == playerData->playerGems) return;
  // The counter gets both the earlier and the present number of gems, so the sync has to wait
  // until after this call.
  gemCounter->UpdateGemCounter(playerData->tempPlayerGems, playerData->playerGems);
  playerData->SyncGemCounters();
}

// Reached from the Play button and from a successful choice. The check drops further clicks once a
// departure has begun.
void ClosedDeckManager::ClickPlay() {
  if (leavingScene) return;
  MatchContext::playMode = PlayModes::ClosedDeck;
  Start(ChangeScene("Battle"));
}

void ClosedDeckManager::ClickBack() {
  if (leavingScene) return;
  MatchContext::reloadDungeonsAfterMatch = true;
  Start(ChangeScene("GameMenu"));
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the wait.
Routine ClosedDeckManager::ChangeScene(std::string newScene) {
  leavingScene = true;
  masterShade->SwitchBlackAnim();
  // The music fades over the same time as the shade, and the wait is just as long, so the next
  // scene loads when both are done.
  bgAudio->FadeOut(masterShade->defaultTimeToSwitch);
  co_await Seconds(masterShade->defaultTimeToSwitch);
  Stage::LoadScene(newScene);
}

}  // namespace sb
