#include "board/player_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/settings/scenario_variables.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/scene/transform.h"

namespace sb {
namespace {

using enum CardStateOptions;

constexpr std::string_view kLayout = "Layout";

// The opponent's fan is narrower, and hangs from the top of the screen.
constexpr Vec2 kEnemyFanScale{0.6f, -0.4f};
constexpr Vec2 kEnemyFanOffset{0, 0.2f};

// The foot of a name on a drooping card's ribbon stays this far above the bottom of the screen.
constexpr float kNameAboveTheEdge = 0.03f;
// The least type of a name that a strip squeezes, on the screen.
constexpr float kLeastNamePixels = 11;

// A gesture or a queued play is in charge of such a card, so the fan only keeps its slot free.
bool IsOutOfFan(const CardScript* card) {
  return card->cardState == inHandMoving || card->cardState == inHandPlaying ||
         card->cardState == waitingToBePlayed;
}

}  // namespace

Routine PlayerHand::AddDrawnCardToHand(CardScript* card) {
  const VarsGlobal& vars = manager->globalVars;
  co_await card->DrawCard(isPlayer ? vars.playerCardDrawnPos : vars.enemyCardDrawnPos,
                          vars.cardDrawnScale, DrawTime());
  if (IsFull()) {
    co_await BurnCard(card);
    co_return;
  }
  currentHand.push_back(card);
  SetupCardInHand(card);
  if (isPlayer && manager->IsTutorial()) co_await Seconds(0.1f);
  co_await StartLayout();
  manager->BroadcastDrawCard(card, isPlayer);
}

Routine PlayerHand::AddCardNotDrawnToHand(CardScript* card) {
  co_await AddCardNotDrawnToHandAtIndex(card, NumCardsInHand());
}

Routine PlayerHand::AddCardNotDrawnToHandAtIndex(CardScript* card, int indexInHand) {
  if (IsFull()) {
    co_await BurnCard(card);
    co_return;
  }
  currentHand.insert(currentHand.begin() + std::clamp(indexInHand, 0, NumCardsInHand()), card);
  SetupCardInHand(card);
  co_await StartLayout();
}

bool PlayerHand::IsFull() const {
  return NumCardsInHand() >= manager->scenarioVariables().maxCardsInHand;
}

void PlayerHand::SetupCardInHand(CardScript* card) {
  card->SetSortingLayer(SortingLayer::Hand);
  card->SetSortingOrder(NumCardsInHand());
  card->node->SetParent(node);
  CheckEffectsOnNewCard(card);
  // A stolen card comes face up, and still as one that is on the move, which the fan would skip.
  card->SetStateInHand();
  card->SetObjectVisibility(inHand);
}

Routine PlayerHand::BurnCard(CardScript* card) {
  manager->ShowTip(Translate("Battle/Tips/HandFull"));
  co_await card->SendToCemetery();
}

void PlayerHand::RemoveCard(CardScript* card) {
  std::erase(currentHand, card);
  card->KeepNameTo(kCardSize.x);
}

// Each card of the fan lies over the one to its left, whose name keeps to the strip left in view.
void PlayerHand::OnFrame() {
  if (!isPlayer) return;
  const int cards = NumCardsInHand();
  const float scale = manager->globalVars.inHandCardScale * manager->GetUnitSizeRatio(isPlayer);
  const float floor = Screen::View().Min().y + kNameAboveTheEdge;
  const float leastType = Screen::Width() > 0 ? kLeastNamePixels * Screen::View().size.x /
                                                    static_cast<float>(Screen::Width())
                                              : 0;
  for (int slot = 0; slot < cards; ++slot) {
    CardScript* card = currentHand[slot];
    const CardScript* next = slot + 1 < cards ? currentHand[slot + 1] : nullptr;
    // A card raised for reading keeps its slot, and is whole; the last card of the fan is kept only
    // to the screen.
    const bool inFan = card->cardState == inHand;
    const bool covered = next && (next->cardState == inHand || next->cardState == inHandShowing);
    if (!inFan) {
      card->KeepNameTo(kCardSize.x);
      continue;
    }
    // Where the card comes to rest, which it may still be gliding to.
    const Transform rest = RestPlace(slot, cards, FanPosition(slot, cards));
    const float width =
        covered ? (FanPosition(slot + 1, cards).x - rest.origin.x) / scale : kCardSize.x;
    card->KeepNameTo(width, rest, floor, leastType);
  }
}

void PlayerHand::RemoveCardFromHand(CardScript* card) {
  RemoveCard(card);
  StartLayout();
}

int PlayerHand::GetIndexOfCard(const CardScript* card) const {
  const auto place = std::ranges::find(currentHand, card);
  return place == currentHand.end() ? -1 : static_cast<int>(place - currentHand.begin());
}

CardScript* PlayerHand::GetCardInPos(int indexInHand) const {
  if (HasIndex(currentHand, indexInHand)) return currentHand[indexInHand];
  Log::Error("There is no card {} in the {} hand of {}", indexInHand,
             isPlayer ? "player's" : "opponent's", NumCardsInHand());
  return nullptr;
}

bool PlayerHand::IsDoingAnim() const { return IsRunning(kLayout); }

void PlayerHand::HandCardReleased() { StartLayout(); }

void PlayerHand::StartMovingHandCard(CardScript* card) {
  Start(kLayout, DisplayHandMinusCard(card));
}

RoutineHandle PlayerHand::StartLayout() { return Start(kLayout, DisplayHand()); }

Routine PlayerHand::DisplayHand() {
  for (int slot = 0; CardScript * card : currentHand) {
    if (!IsOutOfFan(card)) {
      PositionCardInHand(card, slot, NumCardsInHand());
      card->SetColliderInHand(NumCardsInHand());
      card->SetSortingOrder(slot);
    }
    ++slot;
  }
  co_await Seconds(manager->globalVars.timeToPositionCard);
  LightPlayableHand();
}

Routine PlayerHand::DisplayHandMinusCard(CardScript* cardToExclude) {
  const int others =
      NumCardsInHand() - static_cast<int>(std::ranges::count(currentHand, cardToExclude));
  for (int slot = 0; CardScript * card : currentHand) {
    if (card != cardToExclude && !IsOutOfFan(card)) PositionCardInHand(card, slot++, others);
  }
  co_await Seconds(manager->globalVars.timeToPositionCard);
}

void PlayerHand::PositionCardInHand(CardScript* card, int cardIndex, int cardsInHand) {
  if (card->cardState == inHandShowing) card->StopShowingCardInHand();
  if (card->cardState != inHand) card->SetStateInHand();

  const VarsGlobal& vars = manager->globalVars;
  const float seconds = vars.timeToPositionCard;
  card->node->RotateTo(SupportMethods::GetCardInHandRotation(cardIndex, cardsInHand, isPlayer),
                       seconds);
  card->node->ScaleTo(vars.inHandCardScale * manager->GetUnitSizeRatio(isPlayer), seconds);
  card->node->MoveTo(FanPosition(cardIndex, cardsInHand), seconds);
}

Vec2 PlayerHand::FanPosition(int cardIndex, int cardsInHand) const {
  const Vec2 offset = SupportMethods::GetCardInHandPos(cardIndex, cardsInHand);
  if (!isPlayer) return node->WorldPosition() + offset * kEnemyFanScale + kEnemyFanOffset;
  return node->WorldPosition() + offset + Vec2(0, EndLift(cardIndex, cardsInHand));
}

Transform PlayerHand::RestPlace(int cardIndex, int cardsInHand, Vec2 at) const {
  const float scale = manager->globalVars.inHandCardScale * manager->GetUnitSizeRatio(isPlayer);
  const float turn =
      static_cast<float>(SupportMethods::GetCardInHandRotation(cardIndex, cardsInHand, isPlayer)) *
      std::numbers::pi_v<float> / 180;
  const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * scale;
  return {across, {-across.y, across.x}, at};
}

// On a wide screen the ends of a full fan would droop below the screen's edge, with the names on
// their ribbons. There the arc flattens towards each end, by the square of how far out a card
// lies, just enough that every ribbon of that side stays in sight; the middle keeps its place.
float PlayerHand::EndLift(int cardIndex, int cardsInHand) const {
  if (cardIndex < 0 || cardIndex >= cardsInHand) return 0;
  const auto across = [&](int slot) {
    return SupportMethods::GetCardInHandPos(slot, cardsInHand).x;
  };
  const float x = across(cardIndex);
  float outermost = 0;
  for (int slot = 0; slot < cardsInHand; ++slot)
    if (across(slot) * x > 0) outermost = std::max(outermost, std::abs(across(slot)));
  if (outermost == 0) return 0;
  const float floor = Screen::View().Min().y + kNameAboveTheEdge;
  const float scale = manager->globalVars.inHandCardScale * manager->GetUnitSizeRatio(isPlayer);
  float endLift = 0;
  for (int slot = 0; slot < cardsInHand; ++slot) {
    if (across(slot) * x <= 0) continue;
    const Vec2 at = node->WorldPosition() + SupportMethods::GetCardInHandPos(slot, cardsInHand);
    const float strip =
        slot + 1 < cardsInHand ? (across(slot + 1) - across(slot)) / scale : kCardSize.x;
    const float below = CardFace::RibbonBelow(strip, RestPlace(slot, cardsInHand, at), floor);
    const float reach = across(slot) / outermost;
    endLift = std::max(endLift, below / (reach * reach));
  }
  const float reach = x / outermost;
  return endLift * reach * reach;
}

float PlayerHand::DrawTime() const {
  return isPlayer ? manager->globalVars.timeToDrawPlayerCard
                  : manager->globalVars.timeToDrawEnemyCard;
}

void PlayerHand::LightPlayableHand() {
  for (CardScript* card : currentHand) {
    if (card->cardState == waitingToBePlayed || card->cardState == inHandPlaying) continue;
    card->ActivateCard(manager->CanPlayCard(card, false, false, false));
  }
}

void PlayerHand::StopLightPlayableHand() {
  for (CardScript* card : currentHand) card->ActivateCard(false);
}

void PlayerHand::ShowEnemyHandSize() {
  cardsInHandText->SetText(
      fmt::format("{}: {}", Translate("Battle/HUD/CardsInHand"), NumCardsInHand()));
  handSizeLabel->SetActive(true);
}

void PlayerHand::StopShowingHandSize() { handSizeLabel->SetActive(false); }

bool PlayerHand::IsShowingHandSize() const { return handSizeLabel->IsActive(); }

void PlayerHand::HideHand() {
  for (CardScript* card : currentHand) card->SetActive(false);
  for (CardScript* card : currentMulligan) card->SetActive(false);
}

}  // namespace sb
