// Where the parts of a card lie. The numbers match the pictures in content/art/card/.
#include "cards/faces/card_face.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

// A figure fills the whole arch, and the card shows its upper part. A scene is centred in the
// card's window instead; that of a building grows to the arch on the board.
constexpr Rect kFigureArt{kUnitArchCentre, {2.16f, 2.72f}};
constexpr Rect kBuildingArt{{0, 0.44f}, kFigureArt.size};
constexpr Rect kWindowArt{{0, 0.78f}, {2.16f, 1.86f}};

constexpr Vec2 kManaPlace{-1.08f, 1.64f};
constexpr Vec2 kPlaquePlace{0, -1.69f};
constexpr Vec2 kRulesCentre{0, -1.0f};
constexpr Vec2 kRulesBox{1.96f, 0.86f};
// The name runs on the ribbon up to the inner points of its notched ends.
constexpr Vec2 kNamePlace{0, -0.16f};
constexpr float kNameWidth = 2.4f;
// Kept to a strip of the card, the name stays off the strip's edges. On a strip too narrow for a
// word it runs up the card's left side and ends under the cost, so that a short one stays clear of
// the bottom of the screen, where the fan droops.
constexpr float kStripMargin = 0.06f;
constexpr float kLeastRibbonRoom = 1.5f;
// On a strip of the ribbon a name stands on one line, as on the whole ribbon; one that would shrink
// below this share of its type there runs up the side instead.
constexpr float kLeastShareOnRibbon = 0.92f;
constexpr float kSideNameLength = 2.25f;
constexpr float kSideNameTop = 1.3f;
constexpr float kSideNameStep = 0.05f;
// Clear of the cost badge, a narrow column may run on up beside it, to the frame's top.
constexpr float kSideNameTopBesideCost = 1.76f;
constexpr float kRightOfCost = -0.68f;
// The narrower columns of a name that the screen's edge cuts short are tried in steps of a share of
// its strip, down to the narrowest that holds a line.
constexpr float kColumnStep = 0.05f;
constexpr float kNarrowestColumn = 0.3f;

// Of the health badge; the attack badge mirrors it. On the board a unit is drawn small, so its
// figures grow.
constexpr Vec2 kBadgeOnCard{1.1f, -1.72f};
constexpr Vec2 kBadgeOnArch{0.84f, -0.78f};
constexpr float kFigureSize = 0.48f;
constexpr float kFigureWidth = 0.47f;
constexpr float kBadgeScaleOnArch = 1.2f;

Sprite* AddPart(Node* card, std::string name, int order, std::string_view picture = {},
                Vec2 place = {}) {
  auto* part = card->AddChild<Sprite>(std::move(name), Picture(picture));
  part->SetOrder(order);
  part->SetLocalPosition(place);
  return part;
}

Text* AddText(Node* card, std::string name, int order, std::string_view style, float size,
              Vec2 place = {}) {
  auto* text = card->AddChild<Text>(std::move(name), TextStyle(style), size);
  text->SetOrder(order);
  text->SetLocalPosition(place);
  return text;
}

void AddPictures(CardFace& face, Node* card) {
  face.cardImage = AddPart(card, "Art", 11);
  face.minionFrame = AddPart(card, "MinionFrame", 12, "card/unit/in_hand");
  face.cardFrame = AddPart(card, "Frame", 13);
  face.cardFrameOver = AddPart(card, "FrameOver", 14);
  face.manaIcon = AddPart(card, "ManaIcon", 14, "card/mana", kManaPlace);
  face.cardLight = AddPart(card, "Light", 15);
  face.attackFrame = AddPart(card, "AttackFrame", 15, "card/attack");
  face.healthFrame = AddPart(card, "HealthFrame", 15, "card/health");
  face.racePlaque = AddPart(card, "RacePlaque", 15, "card/race_plaque", kPlaquePlace);
  face.eraIcon = AddPart(card, "EraIcon", 16, {}, kRulesCentre);
  face.rarityIcon = AddPart(card, "RarityIcon", 17, "card/rarity", {0, -0.43f});
  face.cardBack = AddPart(card, "Back", 20, "card/back");
  face.cardBackIcon = AddPart(card, "BackIcon", 21, "army/neutral");
  face.cardBackIcon->SetSize({1.3f, 1.3f});
}

void AddTexts(CardFace& face, Node* card) {
  face.placeholderArt = AddText(card, "PlaceholderArt", 15, "card_name", 0.34f, kUnitArchCentre);
  face.placeholderArt->SetBox({1.9f, 1.4f});
  face.raceText = AddText(card, "Race", 17, "card_name", 0.19f, kPlaquePlace);
  face.raceText->SetMaxWidth(1.12f);
  face.nameText = AddText(card, "Name", 18, "card_name", 0.26f, kNamePlace);
  face.nameText->SetMaxWidth(kNameWidth);
  face.descText = AddText(card, "Description", 18, "card_rules", 0.235f, kRulesCentre);
  face.descText->SetBox(kRulesBox);
  face.costText = AddText(card, "Cost", 18, "card_figure", 0.54f, kManaPlace);
  face.attackText = AddText(card, "Attack", 18, "card_figure", kFigureSize);
  face.healthText = AddText(card, "Health", 18, "card_figure", kFigureSize);
  face.costText->SetMaxWidth(0.52f);
}

void PlaceBadge(Sprite* badge, Text* figure, Vec2 place, float scale) {
  badge->SetLocalPosition(place);
  badge->SetScale(scale);
  figure->SetLocalPosition(place);
  // The figure's own scale is left free for the bump that marks a change.
  figure->SetFontSize(kFigureSize * scale);
  figure->SetMaxWidth(kFigureWidth * scale);
}

Rect ArtArea(const RawCardScript* card, CardForm form) {
  if (!card) return kFigureArt;
  if (card->cardType == CardTypeOptions::building) {
    return form == CardForm::Unit ? kBuildingArt : kWindowArt;
  }
  return card->IsUnit() ? kFigureArt : kWindowArt;
}

float NameRoom(float stripWidth) { return std::min(stripWidth, kCardSize.x) - 2 * kStripMargin; }

}  // namespace

void CardFace::BuildFace(Node* card) {
  AddPictures(*this, card);
  AddTexts(*this, card);
  for (Node* part : std::initializer_list<Node*>{minionFrame, cardLight, placeholderArt, cardBack,
                                                 cardBackIcon}) {
    part->SetActive(false);
  }
  SetForm(CardForm::Card);
}

bool CardFace::NameRunsUpTheSide(float stripWidth) {
  return NameRoom(stripWidth) < kLeastRibbonRoom;
}

void CardFace::KeepNameTo(float stripWidth, float floorY) {
  const float room = NameRoom(stripWidth);
  if (room >= kNameWidth) stripWidth = kCardSize.x;
  const float left = -kCardSize.x / 2 + kStripMargin;
  if (stripWidth != nameStrip) {
    nameOnSide = NameRunsUpTheSide(stripWidth);
    if (!nameOnSide && stripWidth != kCardSize.x) {
      nameText->SetMaxWidth(room);
      nameOnSide = nameText->ShrinkFactor() < kLeastShareOnRibbon;
    }
  }
  float length = kSideNameLength;
  if (nameOnSide) {
    // How far down the card's side the screen goes, in steps, so that a card that glides into
    // its slot lays its name out again only a few times.
    const Transform world = nameText->Parent()->WorldTransform();
    for (const float x : {left, left + room}) {  // The strip's lower edge, in a turned card.
      length = std::min(length, SideRoomAbove(world, x, kSideNameTop, floorY, kSideNameLength));
    }
    length = std::floor(length / kSideNameStep) * kSideNameStep;
  }
  nameFloor = floorY;
  if (stripWidth == nameStrip && length == nameLength) return;
  nameStrip = stripWidth;
  nameLength = length;
  nameText->SetRotation(0);
  nameText->SetAlign(Align::Centre);
  if (stripWidth == kCardSize.x) {
    nameText->SetLocalPosition(kNamePlace);
    nameText->SetMaxWidth(kNameWidth);
  } else if (!nameOnSide) {
    nameText->SetLocalPosition({left + room / 2, kNamePlace.y});
    nameText->SetMaxWidth(room);
  } else {
    nameText->SetRotation(90);
    nameText->SetAlign(Align::Right);
    nameText->SetLocalPosition({left + room / 2, kSideNameTop});
    nameText->SetBox({length, room});
    if (length < kSideNameLength) FitCutSideName(left, room, floorY);
  }
}

float CardFace::SideRoomAbove(const Transform& world, float x, float top, float floorY,
                              float most) {
  const Vec2 start = world.Apply({x, top});
  const float drop = start.y - world.Apply({x, top - 1}).y;
  return drop > 0 ? std::clamp((start.y - floorY) / drop, 0.0f, most) : most;
}

// Where the screen's edge cuts the side short, a narrower column against the strip's higher edge
// reaches further down, and one clear of the cost runs on up beside it. Of these and the whole
// strip, the name takes the one where its type is largest: so a long one stays as readable as on
// the other cards of the fan.
void CardFace::FitCutSideName(float left, float room, float floorY) {
  const Transform world = nameText->Parent()->WorldTransform();
  const bool rightIsHigher = world.Apply({left + room, 0}).y > world.Apply({left, 0}).y;
  const float lowestBottom = kSideNameTop - kSideNameLength;
  float best = nameText->ShrinkFactor();
  Vec2 bestPlace = nameText->LocalPosition();
  Vec2 bestBox{nameLength, room};
  for (float share = 1 - kColumnStep; share >= kNarrowestColumn - 1e-4f; share -= kColumnStep) {
    const float across = room * share;
    const float from = rightIsHigher ? left + room - across : left;
    const float top = from >= kRightOfCost ? kSideNameTopBesideCost : kSideNameTop;
    const float lowX = rightIsHigher ? from : from + across;
    const Vec2 box{SideRoomAbove(world, lowX, top, floorY, top - lowestBottom), across};
    nameText->SetLocalPosition({from + across / 2, top});
    nameText->SetBox(box);
    if (const float shrink = nameText->ShrinkFactor(); shrink > best + 1e-3f) {
      best = shrink;
      bestPlace = nameText->LocalPosition();
      bestBox = box;
    }
  }
  nameText->SetLocalPosition(bestPlace);
  nameText->SetBox(bestBox);
}

void CardFace::RefitName() {
  if (nameStrip == kCardSize.x) return;
  const float strip = std::exchange(nameStrip, -1);
  KeepNameTo(strip, nameFloor);
}

void CardFace::PlaceArt() {
  const Rect area = ArtArea(shown, form);
  cardImage->SetLocalPosition(area.centre);
  cardImage->SetSize(area.size, Fit::Cover);
  cardImage->SetMask(!shown || shown->IsUnit() ? Picture("card/unit/mask") : Picture());
  minionFrame->SetLocalPosition(area.centre);
  minionFrame->SetScale(area.size / kFigureArt.size);
}

void CardFace::PlaceBadges(float share) {
  unitShare = share;
  const Vec2 place = Lerp(kBadgeOnCard, kBadgeOnArch, share);
  const float scale = Lerp(1, kBadgeScaleOnArch, share);
  PlaceBadge(attackFrame, attackText, {-place.x, place.y}, scale);
  PlaceBadge(healthFrame, healthText, place, scale);
}

}  // namespace sb
