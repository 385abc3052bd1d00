/*
 * Plays out battles through BattleRig to check how the player's hand deals with draws, hovering,
 * dragging, lasting effects and the opening choice. A test gives or draws cards, moves a simulated
 * pointer, lets frames pass, and then reads the cards' states or the contents of the hand. How
 * long it waits is part of what it checks: a few steps catch a card in motion, while settling
 * shows where it ends up. LimitedEffect and DealAndMoveOnto build the starting situations that
 * more than one test needs.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "battle/flow/battle_opening.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/engine.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

using testing::ElementsAre;

constexpr const char* kMinion = R"({"manaCost": 3, "attack": 1, "maxHealth": 1})";

// Builds a hand effect that wears off after the given number of uses. The source is recorded as
// the enchanting card, and only a changeCost effect carries a cost change, so a skipCardDraw
// effect leaves costs alone.
HandEffectPtr LimitedEffect(CardScript* source, BuffType type, int uses) {
  auto effect = std::make_shared<HandEffect>();
  effect->cardEffect->enchantingCard = source;
  effect->cardEffect->sharedByHand = true;
  effect->cardEffect->buffType = type;
  effect->cardEffect->costChange = type == BuffType::changeCost ? -1 : 0;
  // The criteria are borrowed from a parsed spell that targets minions, which lets the effect
  // apply to the minion cards of these tests.
  effect->targetCriteria = CardSpec(R"({"cardType": "targetedSpell", "target": "minions"})")
                               .definition->cardTargetCriteria.value();
  effect->limitedUses = true;
  effect->numberOfUses = uses;
  return effect;
}

TEST(Hand, ACardDrawnIntoAFullHandIsLost) {
  BattleRig rig;
  for (int i = 0; i < 11; ++i) rig.manager->AddDrawCard(kPlayer, ActionPriority::Instant);
  // The top of the deck is its front, so index 10 is the eleventh card to be drawn. It is looked
  // up before any frame has run, while the deck is still whole.
  CardScript* eleventh = rig.manager->GetDeck(kPlayer)[10];
  rig.WaitForText("The hand is full");
  rig.Settle();
  EXPECT_EQ(rig.Hand(kPlayer).size(), 10u);
  EXPECT_EQ(eleventh->cardState, CardStateOptions::inCemetery);
}

// Gives the corners of a box centred on the node's origin, in order around its edge. They pass
// through the world transform, so a card tilted in the fan gives a tilted box. A size of 2 by 4
// starts from (-1, -2), (1, -2), (1, 2) and (-1, 2).
Corners BoxOf(const Node& node, Vec2 size) {
  const Transform world = node.WorldTransform();
  const Vec2 half = size / 2.0f;
  return {world.Apply(-half), world.Apply(Vec2(half.x, -half.y)), world.Apply(half),
          world.Apply(Vec2(-half.x, half.y))};
}

// A drawn card is shown large for a moment before it joins the fan. While it rests there it keeps
// off what is read on the cards already held, their names and costs, on a wide screen and on a
// square one, whatever the size of the hand.
TEST(Hand, TheDrawnCardRestsClearOfTheNamesAndCostsOfTheHand) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    for (const int held : {1, 2, 4, 6, 9}) {
      SCOPED_TRACE(fmt::format("{} held at {}x{}", held, width, height));
      BattleRig rig({.game = {.width = width, .height = height}});
      for (int i = 0; i < held; ++i) rig.Give(kPlayer, kMinion);
      rig.Step(10);
      // The next card to be drawn is noted before the draw is queued, so that it can be followed
      // on its way.
      CardScript* drawn = rig.manager->GetDeck(kPlayer).front();
      rig.manager->AddDrawCard(kPlayer, ActionPriority::Instant);
      const Vec2 spot = rig.manager->globalVars.playerCardDrawnPos;

      int framesAtRest = 0;
      std::set<std::string> covered;
      // Watches the card until it joins the hand, with a limit of 300 frames so that a draw that
      // never ends cannot hang the test.
      for (int frame = 0;
           frame < 300 && std::ranges::find(rig.Hand(kPlayer), drawn) == rig.Hand(kPlayer).end();
           ++frame) {
        rig.Step();
        // Frames in which the card is still more than 0.2 from its resting place do not count: it
        // may cross the fan while it flies.
        if (glm::distance(drawn->node->WorldPosition(), spot) > 0.2f) continue;
        ++framesAtRest;
        for (const CardScript* card : rig.Hand(kPlayer)) {
          if (card == drawn) continue;
          for (const Sprite* part :
               {drawn->cardFrame, drawn->manaIcon, drawn->attackFrame, drawn->healthFrame}) {
            const Corners shown = BoxOf(*part, part->Size());
            if (Overlap(shown, BoxOf(*card->manaIcon, card->manaIcon->Size())))
              covered.insert("the cost of " + card->node->name);
            // The box is that of the measured text, so empty room beside a short name may be
            // covered.
            if (Overlap(shown, BoxOf(*card->nameText, card->nameText->Measure())))
              covered.insert("the name of " + card->node->name);
          }
        }
      }
      // Without this the test would pass when the card never rested at the spot, because nothing
      // would then be recorded as covered.
      EXPECT_GT(framesAtRest, 10);
      EXPECT_THAT(covered, testing::IsEmpty());
    }
  }
}

TEST(Hand, ADrawLeavesTheDraggedCardWithThePointer) {
  BattleRig rig;
  CardScript* card = rig.Give(kPlayer, kMinion);
  rig.Press(card);
  rig.MoveTo(Vec2(3, -1));
  // The draw must come during a real drag, otherwise the later checks would say nothing about one.
  ASSERT_EQ(card->cardState, CardStateOptions::inHandPlaying);

  rig.manager->AddDrawCard(kPlayer, ActionPriority::Instant);
  // The button is still held while the draw runs its course. The card has to stay in the dragged
  // state throughout and still be playable on release.
  rig.Settle();
  EXPECT_EQ(card->cardState, CardStateOptions::inHandPlaying);
  rig.Release();
  rig.Settle();
  EXPECT_THAT(rig.Units(kPlayer), ElementsAre(card));
  // The dragged card has left for the board, so the one card in the hand is the drawn one.
  EXPECT_EQ(rig.Hand(kPlayer).size(), 1u);
}

TEST(Hand, ACardOnItsWayFromTheDeckCannotBePickedUp) {
  BattleRig rig;
  CardScript* card = rig.manager->GetDeck(kPlayer).front();
  rig.manager->AddDrawCard(kPlayer, ActionPriority::Instant);
  // Long enough for the card to have left the deck, but not for it to have joined the hand. The
  // pointer then goes to wherever the card is at that moment.
  rig.Run(0.7);
  rig.Hover(card->node->WorldPosition());
  rig.Step(2);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);
}

TEST(Hand, ACardStaysRaisedUnderAPointerAtTheEdgeOfTheScreen) {
  for (const int height : {720, 960}) {
    BattleRig rig({.game = {.height = height}});
    CardScript* card = rig.Give(kPlayer, kMinion);
    rig.Hover(Vec2(0, Screen::View().Min().y + 0.05f));
    // Several frames are checked one by one because a raised card moves: if it rose clear of the
    // pointer it would drop, rise again and flicker, which a single check could miss.
    for (int frame = 0; frame < 4; ++frame) {
      rig.Step();
      EXPECT_EQ(card->cardState, CardStateOptions::inHandShowing);
      EXPECT_TRUE(card->node->Get<Collider>()->Contains(Input::PointerPosition()));
    }
  }
}

// A card settled in the hand, and a pointer that moves onto its frame and comes to rest there.
struct SettledCard {
  CardScript* card;
  Vec2 resting;
};
// Deals a card, gives it four frames to find its place, and then moves the pointer onto it. The
// callback runs between the two, so a test can change the battle after the card has settled but
// before the pointer arrives.
SettledCard DealAndMoveOnto(
    BattleRig& rig, const std::function<void()>& beforeTheMove = [] {}) {
  CardScript* card = rig.Give(kPlayer, kMinion);
  rig.Step(4);
  beforeTheMove();
  const Vec2 resting = card->cardFrame->WorldPosition() + Vec2(0.05f, 0);
  // The pointer first goes to the middle of the frame and then 0.05 to the right, so its last
  // movement happens on the card itself.
  rig.Hover(resting - Vec2(0.05f, 0));
  rig.Hover(resting);
  return {card, resting};
}

// A card that comes to lie under a pointer at rest is not raised, as it would be by a pointer that
// moves onto it.
TEST(Hand, ACardDealtUnderAPointerAtRestWaitsForItToMove) {
  BattleRig rig;
  const Vec2 resting(0, Screen::View().Min().y + 0.3f);
  rig.Hover(resting);
  CardScript* card = rig.Give(kPlayer, kMinion);
  rig.Step(4);
  // Makes sure that the card really lies under the pointer. Otherwise it would stay down simply
  // because nothing touched it.
  ASSERT_EQ(Collider::TopmostAt(resting), card->cardCollider);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);
  rig.Hover(resting + Vec2(0.1f, 0));
  rig.Step();
  EXPECT_EQ(card->cardState, CardStateOptions::inHandShowing);
}

// The opening choice ends with the dealt cards under a pointer that moved there while they could
// not rise (it went to the Ready button): they wait, like the rest, for it to move again.
TEST(Hand, APointerThatMovedOnWhileTheCardCouldNotRiseMustMoveAgain) {
  BattleRig rig;
  const UIstateOptions playing = rig.manager->GetUIState();
  // The mulligan state is set from the callback, so the pointer makes its whole move while the
  // card may not rise.
  const auto [card, resting] =
      DealAndMoveOnto(rig, [&] { rig.manager->SetUIState(UIstateOptions::mulligan); });
  rig.Step(2);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);
  // Raising is possible again from here, but the pointer's move is already over and must not be
  // counted late.
  rig.manager->SetUIState(playing);
  rig.Step(4);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand) << "it rose under a pointer at rest";
  rig.Hover(resting + Vec2(0.05f, 0));
  rig.Step();
  EXPECT_EQ(card->cardState, CardStateOptions::inHandShowing);
}

// The turn's draw lays the fan out again and puts the raised card back into it, under a pointer
// that has not moved. A drag from there still picks it up.
TEST(Hand, ARaisedCardPutBackByTheFanUnderTheRestingPointerCanBeDragged) {
  BattleRig rig;
  const auto [card, resting] = DealAndMoveOnto(rig);
  rig.Step();
  ASSERT_EQ(card->cardState, CardStateOptions::inHandShowing);

  // Called directly, so the card goes back into the fan without another card joining the hand and
  // shifting it.
  rig.manager->playerHand->HandCardReleased();
  rig.Run(1);
  ASSERT_EQ(Collider::TopmostAt(Input::PointerPosition()), card->cardCollider);
  EXPECT_EQ(card->cardState, CardStateOptions::inHand) << "it rose again under a pointer at rest";

  // The press lands where the pointer already is. The drag must therefore start from the card
  // under it, although that card is not raised.
  rig.Press(Input::PointerPosition());
  rig.MoveTo(resting + Vec2(0, 3.5f));
  rig.Release();
  rig.Settle();
  EXPECT_THAT(rig.Units(kPlayer), ElementsAre(card));
}

TEST(Hand, AQuickClickElsewhereDoesNotPickUpTheRaisedCard) {
  BattleRig rig;
  CardScript* card = rig.Give(kPlayer, kMinion);
  rig.Hover(card);
  // The press follows the hover at once and far from the card, so a card still raised from the
  // hover must not be taken for the one pressed.
  rig.Press(Vec2(5, 1));
  EXPECT_EQ(card->cardState, CardStateOptions::inHand);
}

TEST(Hand, AnEffectReachesLaterCardsAndGoesWithItsLastUse) {
  BattleRig rig;
  CardScript* first = rig.Give(kPlayer, kMinion);
  CardScript* second = rig.Give(kPlayer, kMinion);
  rig.manager->playerHand->AddHandEffect(LimitedEffect(rig.Hero(kPlayer), BuffType::changeCost, 2));
  // Given after the effect was added, so it shows that the effect also reaches cards that come
  // later.
  CardScript* late = rig.Give(kPlayer, kMinion);

  rig.Play(first);
  // One of the two uses is spent, and the card still costs 3 - 1 = 2.
  EXPECT_EQ(late->currentCost(), 2);
  rig.Play(second);
  EXPECT_EQ(late->currentCost(), 3);
  // Both plays cost 2, the second being paid before the effect ran out: 10 - 2 - 2 = 6.
  EXPECT_EQ(rig.Mana(kPlayer), 6);
}

TEST(Hand, EachSkippedDrawSpendsOneEffect) {
  BattleRig rig;
  PlayerHand& hand = *rig.manager->playerHand;
  for (int i = 0; i < 2; ++i)
    hand.AddHandEffect(LimitedEffect(rig.Hero(kEnemy), BuffType::skipCardDraw, 1));
  // Asking with false reports that the draw is skipped but spends nothing. Each of the two calls
  // with true below then uses up one effect, and the last call finds none left.
  EXPECT_FALSE(hand.CanDrawTurnStartCard(false));
  EXPECT_FALSE(hand.CanDrawTurnStartCard(true));
  EXPECT_FALSE(hand.CanDrawTurnStartCard(true));
  EXPECT_TRUE(hand.CanDrawTurnStartCard(true));
}

TEST(Hand, TheMulliganReplacesMarkedCardsFromTheTopAndLosesNone) {
  BattleRig rig({.start = BattleStart::Opening});
  rig.WaitUntil("the offer", [&] { return rig.manager->opening->IsMulliganDealt(); });
  // The offer is copied, because it is turned into the expected hand below, while the deck is held
  // by reference and shows its later contents.
  CardList expected = rig.manager->playerHand->currentMulligan;
  const CardList& deck = rig.manager->GetDeck(kPlayer);
  rig.Tap(expected[1]);
  rig.Tap(expected[3]);
  // The marked cards give way to the top two of the deck in order, the second card to deck[0] and
  // the fourth to deck[1], and the old ones are kept. This has to be worked out before the choice
  // is confirmed, since that changes the deck.
  const CardList returned{std::exchange(expected[1], deck[0]), std::exchange(expected[3], deck[1])};
  // The hand holds the cards in the opposite order to the offer.
  std::ranges::reverse(expected);

  rig.Tap("MulliganDone");
  rig.WaitUntil("the hand", [&] { return !rig.Hand(kPlayer).empty(); });
  EXPECT_EQ(rig.Hand(kPlayer), expected);
  EXPECT_THAT(deck, testing::IsSupersetOf(returned));
  // Replaced cards go back into the deck, so deck and hand together still make up the full 30.
  EXPECT_EQ(deck.size() + expected.size(), 30u);
}

}  // namespace
}  // namespace sb
