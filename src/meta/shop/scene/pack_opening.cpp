// From the release of a pack to the last look at its cards.
#include <algorithm>
#include <array>

#include "cards/model/raw_card_script.h"
#include "collection/reveal/new_cards_manager.h"
#include "engine/engine.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/widgets/click_navigation.h"
#include "meta/shop/boxes/pack_to_open.h"
#include "meta/shop/boxes/pack_to_open_manager.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/card_rules.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

// Rarities 3 and 4 both count here, as anything above 2 does.
bool HoldsLegendary(const std::vector<const RawCardScript*>& cards) {
  return std::ranges::any_of(cards, [](const RawCardScript* card) { return card->cardRarity > 2; });
}

// Summed over a pack, the decimal digits count its cards of each rarity.
int RarityCode(int rarity) {
  // Rarities 1 to 4 add 1, 10, 100 and 1000, while 0 or anything out of range adds 10000. The
  // digits stay readable only below ten cards of one rarity.
  constexpr std::array kCodes{10000, 1, 10, 100, 1000};
  return kCodes[HasIndex(kCodes, rarity) ? rarity : 0];
}

}  // namespace

void ShopManager::TryOpenBooster(PackToOpen* pack) {
  if (IsBusyWithPack()) return;
  if (ShownBox().packsUnopened < 1) {
    // With no unopened pack left in the box, the released pack goes back and the player is pointed
    // to the counter. No attempt is started, so nothing needs cancelling.
    pack->FinishedBackToBox();
    return AskToBuyMore();
  }
  packBeingDragged = pack;
  pack->StartOpenPackAnim();
  instantiatedBoosterPackOpeningAnim = pack->SpawnBehind(boosterPackOpeningAnim);
  OpenPack();
}

void ShopManager::OpenPack() {
  // From here IsBusyWithPack() holds, which blocks sliding, choosing another box and leaving, so
  // boxIndex and the dragged pack stay put until the opening ends.
  showingNewCardsFlag = true;
  PlaySound(ShopSounds::BoosterOpen);
  menuShade->SwitchShade(true, true);
  blockingOverlay()->StartSpinning(true, false, true,
                                   Guarded(this, &ShopManager::CancelPackOpening));

  // Every answer carries the number of its attempt. If attempt 3 is cancelled, the count moves to
  // 4, and a late answer with a 3 is no longer awaited.
  const Opening opening{++awaitedAttempt, packToOpenManager->GetIndexOfPack(packBeingDragged)};
  const auto onChosen = [this, opening](const std::string& packId, int fullBoxIndex) {
    if (!IsAwaited(opening)) return;
    // An empty id means that no pack was opened.
    if (packId.empty()) return CancelPackOpening();
    After(0.5f, [=, this] { UnlockPack({opening.attempt, opening.slot, fullBoxIndex}, packId); });
  };
  playerData->OpenBooster(boxIndex, opening.slot, Guarded(this, onChosen));
}

void ShopManager::UnlockPack(Opening opening, const std::string& packId) {
  // Asked again because the attempt may have been cancelled during the half second before this
  // call.
  if (!IsAwaited(opening)) return;
  // Only this last step is tied to the shop. The callback below works on its own copies and on the
  // profile, never on the shop itself, so the booking does not depend on the scene.
  auto show = Guarded(this, &ShopManager::OnPackUnlocked);
  // A pack that gave cards is spent, even if the shop has given up on it or has been left.
  playerData->UnlockBooster(packId, [=, profile = playerData](const Cards& cards) mutable {
    if (!cards.empty()) {
      profile->UpdatePackBoxData(opening.fullBoxIndex, opening.slot, HoldsLegendary(cards));
    }
    // Only a whole pack counts as opened.
    if (Count(cards) == kCardsInPack) {
      ++profile->openedBoostersCount;
      profile->UploadOnlineQuestCountersData(false);
    }
    show(opening, cards);
  });
}

void ShopManager::OnPackUnlocked(const Opening& opening, const Cards& cards) {
  if (!IsAwaited(opening)) {
    // The late pack has been booked by now, so the box is redrawn to show it as spent, unless
    // another opening is under way and will redraw it at its end.
    if (!IsBusyWithPack()) UpdateOpenPacksData();
    return;
  }
  if (Count(cards) != kCardsInPack) {
    Log::Error("A pack gave {} cards", cards.size());
    return CancelPackOpening();
  }
  blockingOverlay()->StopSpinning();
  Start(DisplayPackCards(cards));
}

void ShopManager::CancelPackOpening() {
  // Moving the count on makes answers to this attempt stale before anything is undone. The spinner
  // can also call this method, while a request is still open.
  ++awaitedAttempt;
  blockingOverlay()->StopSpinning();
  if (instantiatedBoosterPackOpeningAnim) instantiatedBoosterPackOpeningAnim->Destroy();
  packBeingDragged->CancelOpening();
  menuShade->SwitchShade(false, true);
  showingNewCardsFlag = false;
  UpdateOpenPacksData();
  errorPopup->DisplayError(Translate("MenuShop/Tips/BoosterPackError"));
}

// The cards come by value because the routine outlives the callback that started it, and a
// reference would dangle after the first wait.
Routine ShopManager::DisplayPackCards(Cards cards) {
  ReportOpenedPack(cards);
  // Read before the tear, whose last step ends the pack's animation. The cards are then dealt from
  // where the pack was opened.
  const Vec2 packPosition = packBeingDragged->stagePosition;
  co_await TearPackOpen();
  SetShareButtonAboveShader(true);
  co_await newCardsManager->DisplayNewCards(cards, packPosition, ShownBox().armyColor);
  co_await ReviewNewCards();

  // The box is redrawn while the shade is still up, and the busy flag falls last, so no new pack
  // can be opened before the old cards are recalled.
  UpdateOpenPacksData();
  newCardsManager->RecallNewCards();
  co_await Seconds(0.3f);
  menuShade->SwitchShade(false, true);
  SetShareButtonAboveShader(false);
  showingNewCardsFlag = false;
}

Routine ShopManager::TearPackOpen() {
  packBeingDragged->StopShake();
  packBeingDragged->SpawnBehind(boosterPackOpenAnim);
  PlaySound(ShopSounds::BoosterRipOpen);
  if (instantiatedBoosterPackOpeningAnim) instantiatedBoosterPackOpeningAnim->Destroy();
  co_await Seconds(1);
  packBeingDragged->EndOpenPackAnim();
}

Routine ShopManager::ReviewNewCards() {
  // Set only after the cards have been dealt, so a press outside the limits during the dealing
  // does not end the review early. The button, such a press or the back key clears it, and the
  // loop notices within 0.2 seconds.
  waitingToFinishReviewingFlag = true;
  finishReviewButton->SetActive(true);
  while (waitingToFinishReviewingFlag) co_await Seconds(0.2f);
  finishReviewButton->SetActive(false);
}

void ShopManager::ReportOpenedPack(const Cards& cards) const {
  // Cards of rarity 1, 1, 1, 2 and 4 give a sum of 9 and a code of 1013: three ones, one two and
  // one four.
  int sumRarity = 0, rarityCode = 0;
  for (const RawCardScript* card : cards) {
    sumRarity += card->cardRarity;
    rarityCode += RarityCode(card->cardRarity);
  }
  playerData->gameAnalytics->SendOpenBooster(HoldsLegendary(cards), PacksLeftInBox(), sumRarity,
                                             rarityCode, cards, ShownBox().armyColor);
}

void ShopManager::SetShareButtonAboveShader(bool above) {
  shareButton->node->SetObjectLayer(above ? kAboveShadeLayer : kDefaultLayer);
}

// Looks only at the topmost collider, so a button covered by something else does not count.
bool ShopManager::IsButtonInPos(Vec2 point) {
  const Collider* hit = Collider::TopmostAt(point);
  return hit && hit->node->Get<ClickButtonNavigation>();
}

bool ShopManager::ClickOutsideLimits(Vec2 point) const {
  // The limits themselves still count as inside: with 3 as the upper one, a press at 3 keeps the
  // cards and one at 3.1 ends the review.
  return point.y < lowerYtoDiscardNewCards || point.y > upperYtoDiscardNewCards;
}

}  // namespace sb
