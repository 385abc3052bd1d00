// The parts that a card is drawn from. The faces of the menus and the card of a battle all derive
// from this, so a card looks the same wherever it is.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/scene/tween.h"

namespace sb {

class Node;
struct Transform;
class RawCardScript;
class Sprite;
class Text;
struct CardSprites;

// At scale 1. The card is centred on its node; a unit's arch is centred on its art.
inline constexpr Vec2 kCardSize{2.6f, 3.75f};
inline constexpr Vec2 kUnitArchSize{2.36f, 2.92f};
inline constexpr Vec2 kUnitArchCentre{0, 0.33f};

// A unit wears its attack and health on the corners of the card, and on the board on those of its
// arch.
enum class CardForm { Card, Unit };

struct CardFace {
  Sprite* cardImage = nullptr;
  Text* placeholderArt = nullptr;  // The name, over the stand-in art of a unit on the board.
  Sprite* minionFrame = nullptr;   // The arch. Only a battle switches it on.
  Sprite* cardFrame = nullptr;     // Grey, to be tinted by army.
  Sprite* cardFrameOver = nullptr;
  Sprite* cardLight = nullptr;  // A white glow around the card, to be tinted.
  Sprite* manaIcon = nullptr;
  Sprite* attackFrame = nullptr;
  Sprite* healthFrame = nullptr;
  Sprite* racePlaque = nullptr;
  Sprite* eraIcon = nullptr;
  Sprite* rarityIcon = nullptr;
  Text* nameText = nullptr;
  Text* costText = nullptr;
  Text* descText = nullptr;
  Text* raceText = nullptr;
  Text* attackText = nullptr;
  Text* healthText = nullptr;
  Sprite* cardBack = nullptr;
  Sprite* cardBackIcon = nullptr;

  // Makes the parts as children of `card`, at orders 11 to 21 above its own. The arch, the light,
  // the placeholder and the back begin switched off.
  void BuildFace(Node* card);

  // All that follows from the definition alone: texts, figures, frames and marks. The art and the
  // description are left to the next two.
  void ShowDefinition(const RawCardScript& card, const CardSprites& cardSprites);
  // With `ownArt` false only stand-in art is set, and the card's own is left for later.
  void ShowArt(const RawCardScript& card, const CardSprites& cardSprites, bool ownArt = true);
  // An empty one is switched off.
  void ShowDescription(std::string description);

  // Where it is drawn in the world, as an upright box: a unit on the board is its arch and the
  // badges that stand out at its corners.
  Rect DrawnArea() const;

  // Where a neighbour lies over all but a strip of this many units at the card's left, the name
  // keeps to the part of the ribbon left in sight: on one line, a little smaller if need be, and
  // beyond that cut short. The card's full width puts it back on the whole ribbon.
  void KeepNameTo(float stripWidth);
  // The same for a card that lies at `slot` in the world, whose name stays above `floorY` too,
  // where the screen ends, and shrinks to no less than `leastType` of the world.
  void KeepNameTo(float stripWidth, const Transform& slot, float floorY, float leastType);
  // How far the foot of the name's ribbon, on a strip of this many units at the left of a card
  // that lies at `slot`, reaches below `floorY`; 0 where all of it is above.
  static float RibbonBelow(float stripWidth, const Transform& slot, float floorY);

  void SetForm(CardForm value);
  // The same with the badges gliding, for while the card's frame fades.
  void MorphTo(CardForm value, float seconds);

 private:
  void ShowName(std::string name);
  // Lays the name out anew on the part of the ribbon that it was last kept to.
  void FitName();
  void ShowStats(const RawCardScript& card);
  void ShowRace(const RawCardScript& card, const CardSprites& cardSprites);
  void PlaceArt();
  void PlaceBadges(float share);

  const RawCardScript* shown = nullptr;
  CardForm form = CardForm::Card;
  float unitShare = 0;  // How far the badges are on their way from the card to the arch.
  // The part of the ribbon that the name keeps to, across the card.
  float nameLeft = -kCardSize.x / 2;
  float nameRight = kCardSize.x / 2;
  float nameLeastShare = 1;
  std::string fullName;  // What the name reads on the whole ribbon.
  Tween morph;
};

}  // namespace sb
