// Where the parts of a card lie. The numbers match the pictures in content/art/card/.
#include "cards/faces/card_face.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/scene/transform.h"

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
// Kept to a strip of the card, the name stays off the strip's edges. There it stands on one line
// on the ribbon, as on the whole ribbon, and may shrink down to the least type that still reads on
// the screen, but never below this share; a longer one is cut short with an ellipsis, for the whole
// card shows when the pointer rests on it.
constexpr float kStripMargin = 0.06f;
constexpr float kLeastShareOnScreen = 0.7f;
// Where the fan droops below the screen's edge, the name keeps to the part of the ribbon above it,
// unless so little is left there that no word would fit.
constexpr float kNameHalfHeight = 0.16f;
constexpr float kLeastRoomOnScreen = 0.75f;
constexpr float kNoFloor = -1e9f;
constexpr std::string_view kEllipsis = "\u2026";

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

void CardFace::KeepNameTo(float stripWidth) { KeepNameTo(stripWidth, Transform(), kNoFloor, 0); }

void CardFace::KeepNameTo(float stripWidth, const Transform& slot, float floorY, float leastType) {
  float left = -kCardSize.x / 2 + kStripMargin;
  float right = std::min(stripWidth, kCardSize.x) - kCardSize.x / 2 - kStripMargin;
  // The foot of the name's line, along the ribbon, is a straight line in the world.
  const float footY = kNamePlace.y - kNameHalfHeight;
  const float rise = slot.xAxis.y;
  const float footAtCentre = slot.origin.y + slot.yAxis.y * footY;
  float onScreenLeft = left;
  float onScreenRight = right;
  if (std::abs(rise) > 1e-6f) {
    // A card turned to the left droops at its left end, one turned to the right at its right.
    const float cut = (floorY - footAtCentre) / rise;
    if (rise > 0) onScreenLeft = std::max(left, cut);
    if (rise < 0) onScreenRight = std::min(right, cut);
  } else if (footAtCentre < floorY) {
    onScreenRight = onScreenLeft;
  }
  // Where the screen leaves too little of the ribbon in sight, the name keeps to its strip.
  if (onScreenRight - onScreenLeft >= kLeastRoomOnScreen) {
    left = onScreenLeft;
    right = onScreenRight;
  }
  const float scale = std::hypot(slot.xAxis.x, slot.xAxis.y);
  const float leastShare =
      std::clamp(leastType / (nameText->FontSize() * scale), kLeastShareOnScreen, 1.0f);
  if (left == nameLeft && right == nameRight && leastShare == nameLeastShare) return;
  nameLeft = left;
  nameRight = right;
  nameLeastShare = leastShare;
  FitName();
}

float CardFace::RibbonBelow(float stripWidth, const Transform& slot, float floorY) {
  const float footY = kNamePlace.y - kNameHalfHeight;
  const float left = -kCardSize.x / 2 + kStripMargin;
  const float right = std::min(stripWidth, kCardSize.x) - kCardSize.x / 2 - kStripMargin;
  const float lowest = std::min(slot.Apply({left, footY}).y, slot.Apply({right, footY}).y);
  return std::max(0.0f, floorY - lowest);
}

void CardFace::ShowName(std::string name) {
  fullName = std::move(name);
  FitName();
}

void CardFace::FitName() {
  nameText->SetText(fullName);
  nameText->SetLocalPosition(kNamePlace);
  nameText->SetMaxWidth(kNameWidth);
  // A name left in sight where it stands keeps its place on the whole ribbon.
  const float halfWidth = nameText->Measure().x / 2;
  if (-halfWidth >= nameLeft && halfWidth <= nameRight) return;
  const float room = nameRight - nameLeft;
  nameText->SetLocalPosition({nameLeft + room / 2, kNamePlace.y});
  nameText->SetMaxWidth(room);
  if (nameText->ShrinkFactor() >= nameLeastShare) return;
  // The longest beginning, whole letters without the spaces at its end, that fits.
  std::vector<std::size_t> ends;
  for (std::size_t end = 1; end < fullName.size(); ++end) {
    const bool startsALetter = (static_cast<unsigned char>(fullName[end]) & 0xC0) != 0x80;
    if (startsALetter && fullName[end - 1] != ' ') ends.push_back(end);
  }
  const auto cut = [&](std::size_t end) {
    std::string shown = fullName.substr(0, end);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '-')) shown.pop_back();
    return shown + std::string(kEllipsis);
  };
  std::size_t fits = 0;  // Of `ends`; the first letter alone if nothing fits.
  for (std::size_t low = 0, high = ends.size(); low < high;) {
    const std::size_t middle = (low + high) / 2;
    nameText->SetText(cut(ends[middle]));
    if (nameText->ShrinkFactor() >= nameLeastShare) {
      fits = middle;
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (!ends.empty()) nameText->SetText(cut(ends[fits]));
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
