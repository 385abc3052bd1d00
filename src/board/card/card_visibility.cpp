// Which parts of a card show in each state, where it is sorted and where it can be touched.
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"

namespace sb {
namespace {

using enum CardStateOptions;

void Show(std::initializer_list<Node*> parts, bool on) {
  for (Node* part : parts) part->SetActive(on);
}

// The x offset and the width of what shows of a card in the player's fan.
std::pair<float, float> HandStrip(const VarsGlobal& vars, int handSize) {
  // Only hands of 6 to 10 have a strip of their own. Any other size, such as 5 or 11, gets the
  // offset and width of the whole card.
  switch (handSize) {
    case 6: return {vars.hand6cardsColliderXOffset, vars.hand6cardsColliderXsize};
    case 7: return {vars.hand7cardsColliderXOffset, vars.hand7cardsColliderXsize};
    case 8: return {vars.hand8cardsColliderXOffset, vars.hand8cardsColliderXsize};
    case 9: return {vars.hand9cardsColliderXOffset, vars.hand9cardsColliderXsize};
    case 10: return {vars.hand10cardsColliderXOffset, vars.hand10cardsColliderXsize};
    default: return {vars.inHandColliderTotalCenter.x, vars.inHandColliderTotalSize.x};
  }
}

void Shape(Collider& collider, Vec2 size, Vec2 offset) {
  collider.size = size;
  collider.offset = offset;
}

}  // namespace

// Applies the look of newState but does not store it: cardState is the caller's to set. For a unit
// going to inPlay, faceDown is false, showsFace true and showsFrame false, so the art and stats
// stay while name, cost and text disappear.
void CardScript::SetObjectVisibility(CardStateOptions newState) {
  // The opponent's cards are hidden only in these two hand states; in inHandShowing, for instance,
  // they turn face up.
  const bool faceDown =
      newState == inDeck || (!isPlayer && (newState == inHand || newState == inHandJustCreated));
  // In the graveyard or out of the game neither face nor back is on, so nothing of the card is
  // drawn.
  const bool showsFace = !faceDown && newState != removedFromGame && newState != inCemetery;
  const bool showsFrame = showsFace && newState != inPlay;

  Show({cardBack, cardBackIcon}, faceDown);
  Show({cardImage}, showsFace);
  Show({minionFrame, healthFrame, attackFrame, healthText, attackText}, showsFace && IsUnit());
  Show({cardFrame, cardFrameOver, nameText, costText, manaIcon, rarityIcon, eraIcon}, showsFrame);
  Show({descText}, showsFrame && !descText->GetText().empty());
  // canBePlayed is read just once, so a later change to it does not reach the light by itself.
  Show({cardLight}, showsFrame && canBePlayed && isPlayer);
  Show({racePlaque, raceText}, showsFrame && SupportMethods::ShowRacePlaque(rawCardData));
  Show({placeholderArt}, showsFace && !showsFrame && rawCardData->placeholderArt &&
                             GameStaticData::showPlaceholderSign);
  // Every call hides the icon, so code that wants it visible has to switch it on afterwards.
  Show({mulliganIcon}, false);

  SetForm(newState == inPlay ? CardForm::Unit : CardForm::Card);
  if (!abilityFrames) return;
  abilityFrames->HideAll();
  // The art's position is read after SetForm, so the frames follow any move that the new form
  // makes.
  abilityFrames->node->SetLocalPosition(cardImage->LocalPosition());
}

void CardScript::SetSortingLayer(SortingLayer layer) { node->SetSortingLayer(layer); }
// The factor leaves free orders between neighbouring cards: 3 and 4 become 30 and 40.
void CardScript::SetSortingOrder(int newOrder) { node->SetOrder(newOrder * 10); }
void CardScript::ChangeLayer(int newLayer) { node->SetObjectLayer(newLayer); }

// Chooses by cardState, so set the state first. Plain inHand falls to the default, the shape used
// on the board; SetColliderInHand is the one that fits a card to the fan.
void CardScript::SetColliderNotInHand() {
  const VarsGlobal& vars = Vars();
  switch (cardState) {
    case inDeck:
    // A collider without size leaves the card in place but gives the pointer nothing to hit.
    case inCemetery: return Shape(*cardCollider, {0, 0}, {0, 0});
    // Switches the collider off instead of shaping it; the other cases change only the shape and
    // do not switch it on again.
    case removedFromGame: cardCollider->enabled = false; return;
    case inHandShowing:
      return Shape(*cardCollider, vars.inHandColliderTotalSize, vars.inHandColliderTotalCenter);
    case inMulliganSelected:
    case inMulliganDiscarded:
      return Shape(*cardCollider, vars.enemyColliderTotalSize, vars.enemyColliderTotalCenter);
    default: return Shape(*cardCollider, vars.inPlayColliderSize, vars.inPlayColliderCenter);
  }
}

void CardScript::SetColliderInHand(int handSize) {
  const VarsGlobal& vars = Vars();
  // The opponent's cards have one fixed shape, whatever the size of the hand, and do not record
  // that size.
  if (!isPlayer) {
    return Shape(*cardCollider, vars.enemyColliderTotalSize, vars.enemyColliderTotalCenter);
  }
  lastCardsInHandCount = handSize;
  const auto [offset, width] = HandStrip(vars, handSize);
  // Only the horizontal values vary with the hand; height and vertical offset stay those of the
  // whole card.
  Shape(*cardCollider, {width, vars.inHandColliderTotalSize.y},
        {offset, vars.inHandColliderTotalCenter.y});
}

}  // namespace sb
