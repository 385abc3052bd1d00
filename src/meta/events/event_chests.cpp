// A prize stage: the closed chest, its collection, and the reveal of what was in it.
#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_navigation.h"
#include "meta/events/displayed_event.h"
#include "meta/events/event_sprites.h"
#include "meta/events/menu_timed_events.h"
#include "meta/mines/basic_mine_display.h"
#include "player/player_data_manager.h"
#include "protocol/records/mines.h"

namespace sb {
namespace {

constexpr float kLidSeconds = 0.4f;
constexpr float kRevealShadeAlpha = 0.4f;

// Only rarities 2 to 4 have a sound of their own. For others the result is empty and the reveal
// stays silent.
std::optional<MenuSounds> RevealSound(int rarity) {
  switch (rarity) {
    case 2: return MenuSounds::RevealCardRare;
    case 3: return MenuSounds::RevealCardLegend;
    case 4: return MenuSounds::RevealCardMyth;
    default: return std::nullopt;
  }
}

}  // namespace

// Puts the stage back to a closed chest. Everything a prize may have switched on is switched off
// again, so nothing of the last prize shows beside the next one.
void MenuTimedEvents::DisplayCoffer() {
  HideStage();
  prizeCoffer->SetPicture(EventSprites::closedCofferSprite);
  prizeCoffer->SetActive(true);
  playDungeonButton->buttonText->SetTerm("MainMenu/Events/Collect");
  for (Node* part :
       std::initializer_list<Node*>{prizeImage, prizeText, displayIndividualCard->node,
                                    multiIndividualCard, mineDisplay->node, randomCardInfoText}) {
    part->SetActive(false);
  }
}

// The prize is laid out now, unseen, since collecting it moves the event on.
void MenuTimedEvents::DisplayPrize(int stageIndex) {
  DisplayCoffer();
  const TimedEventMainData& event = *Selected().eventMainData;
  const EventPrizeData* prize = event.stageData[stageIndex].GetEventPrizeData();
  // The chest is already on display by now, so a stage without a prize shows a closed chest and
  // logs the error.
  if (!prize)
    return Log::Error("Can't find prizeData for stage {} in Event {}", stageIndex, event.uniqueId);

  const PlayerDataManager& playerData = PlayerData();
  switch (prize->prizeType) {
    using enum EventPrizeType;
    case Default: return;
    // The card depends on the player's initial army, so the same stage can hold different cards
    // for different players.
    case IndividualCard:
      return ShowPrizeCard(
          playerData.cardCollection->GetCard(prize->GetArmyCatalogItem(playerData.initialArmy)),
          prize->prizeQuantity);
    case WarlordUnlock: return ShowPrizeCard(playerData.WarlordOfArmy(prize->boosterArmy), 1);
    // A mine shows its time and reward together with the prize picture, hence the fallthrough. If
    // the mine is not found, the picture appears alone.
    case MineUnlock: ShowPrizeMine(prize->catalogItem); [[fallthrough]];
    default: return ShowPrizePicture(*prize);
  }
}

void MenuTimedEvents::ShowPrizePicture(const EventPrizeData& prize) {
  // A prize of no particular army is pictured in the colours of the player's initial army.
  const CardArmy army =
      prize.boosterArmy == CardArmy::Neutral ? PlayerData().initialArmy : prize.boosterArmy;
  prizeImage->SetPicture(EventSprites::GetPrizeSprite(prize.prizeType, army));
  prizeImage->SetActive(true);

  // An XpBoost of 3 reads "3d", and one of 1 still reads "1d". Other prizes show a bare number,
  // and a single one shows none.
  const bool inDays = prize.prizeType == EventPrizeType::XpBoost;
  prizeText->SetText(std::to_string(prize.prizeQuantity) + (inDays ? "d" : ""));
  prizeText->SetActive(inDays || prize.prizeQuantity > 1);
}

void MenuTimedEvents::ShowPrizeCard(const RawCardScript* card, int copies) {
  if (!card) return;
  const CardSprites& sprites = GameContent::Get().cardSprites;
  displayIndividualCard->SetActive(true);
  displayIndividualCard->SetRawCardData(card, sprites, 0);
  // The frame is copied from the card just set up, so this has to follow SetRawCardData.
  multiIndividualCard->SetPicture(displayIndividualCard->cardFrame->GetPicture());
  multiIndividualCard->SetActive(copies > 1);
}

void MenuTimedEvents::ShowPrizeMine(const std::string& mineId) {
  const MineCollection::MineData* mine = PlayerData().offlineMineCollection->Find(mineId);
  if (!mine) return;
  mineDisplay->SetTimeText(mine->time);
  mineDisplay->awardText->SetText(std::to_string(mine->reward));
  mineDisplay->SetActive(true);
}

void MenuTimedEvents::ClickCoffer() {
  if (eventAnimFlag) return;
  // The chest takes two clicks: the first one plays the stage to collect the prize, and once the
  // reveal group is up the next one finishes and refreshes the menu.
  prizeRevealGroup->IsActive() ? ClickFinishCollectPrize() : ClickPlay();
}

void MenuTimedEvents::AttemptGrantPrize(bool specialPrize) {
  // Taken by value, the copy shares ownership of the definition and the record, so both stay alive
  // during this call even if the selection changes.
  const DisplayedEvent event = Selected();
  const int stage = event.eventPlayerData->CurrentStage;
  const EventPrizeData* prize = event.eventMainData->stageData[stage].GetEventPrizeData();
  if (!prize) return;

  const auto onAnswer = [this, specialPrize](bool ok, const BackendError& error,
                                             const std::vector<const RawCardScript*>& cards) {
    manager->blockingOverlay()->StopSpinning();
    // The retry runs the whole method again, so the selection, stage and prize are read afresh.
    if (!ok) return RetryWhenReconnected(error, [=, this] { AttemptGrantPrize(specialPrize); });
    // The back key can close the popup under the spinner.
    if (lastOrderWasOpen) Start(CollectPrizeAnim(cards, specialPrize));
  };
  manager->blockingOverlay()->StartSpinning();
  PlayerData().GrantEventStagePrize(event.eventMainData->uniqueId, stage, *prize,
                                    Guarded(this, onAnswer));
}

// The cards are taken by value because the routine goes on after the answer's callback has
// returned, when a reference to its vector could dangle. Clicks on the chest are ignored while
// eventAnimFlag is set, so each path through here has to reach the line that clears it.
Routine MenuTimedEvents::CollectPrizeAnim(std::vector<const RawCardScript*> grantedCards,
                                          bool specialPrize) {
  BeginAnim();
  prizeCoffer->SetPicture(EventSprites::openCofferSprite);
  SpawnEffect(openCofferAnim, prizeCoffer->WorldPosition(), node);
  manager->PlaySound(specialPrize ? MenuSounds::RevealEventGoldenPrize
                                  : MenuSounds::RevealEventPrize);
  co_await Seconds(kLidSeconds);

  prizeRevealShade->SetAlpha(0);
  prizeRevealShade->SetActive(true);
  prizeRevealShade->FadeTo(kRevealShadeAlpha, stepTime);
  // The group starts on the chest at a hundredth of its size, so the prize seems to rise out of
  // it.
  prizeRevealGroup->SetWorldPosition(prizeCoffer->WorldPosition());
  prizeRevealGroup->SetScale(0.01f);
  prizeRevealGroup->SetActive(true);
  prizeRevealGroup->MoveTo({0, 0}, stepTime);
  // The growth takes half as long again as the move, so waiting for it covers both.
  co_await prizeRevealGroup->ScaleTo(1, 1.5f * stepTime);

  // Without granted cards the picture laid out by DisplayPrize is the whole reveal. With several,
  // just the first one is turned over.
  if (!grantedCards.empty()) {
    co_await Seconds(0.5f * stepTime);
    co_await DisplayIndividualRandomCardAnim(grantedCards.front());
  }
  eventAnimFlag = false;
}

// Turns the prize picture over into the card. The picture turns to 90 degrees, where it is edge-on
// and cannot be seen, the card takes its place at the same angle, and then turns to face the
// player.
Routine MenuTimedEvents::DisplayIndividualRandomCardAnim(const RawCardScript* card) {
  const float halfTurnSeconds = GameContent::Get().globalVars.timeToRotateHiddenCard;
  co_await prizeImage->TurnTo(90, halfTurnSeconds);
  prizeImage->SetActive(false);
  // The picture is used again for later prizes and would stay edge-on without this.
  prizeImage->SetTurn(0);

  ShowPrizeCard(card, 1);
  // The rarity is read from the displayed card, so ShowPrizeCard has to come first.
  if (const auto sound = RevealSound(displayIndividualCard->cardRarity()))
    manager->PlaySound(*sound);
  displayIndividualCard->node->SetTurn(90);
  co_await displayIndividualCard->node->TurnTo(0, halfTurnSeconds);
  randomCardInfoText->SetActive(true);
}

void MenuTimedEvents::ClickFinishCollectPrize() {
  if (eventAnimFlag) return;
  // XpBoost is among the prizes, so the timer is set up again before the menu is refreshed.
  manager->SetupXpTimer();
  RefreshDungeonMenu();
}

}  // namespace sb
