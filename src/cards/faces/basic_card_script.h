// A card face that shows a definition: the base of every card on screen but those being played in
// a battle.
#pragma once

#include <functional>
#include <string>

#include "cards/faces/card_face.h"
#include "cards/model/card_enums.h"
#include "engine/scene/node.h"

namespace sb {

class BasicCardScript : public Component, public CardFace {
 public:
  Node* newText = nullptr;  // Only on a face that was given one with AddNewLabel.
  const RawCardScript* rawCardData = nullptr;
  bool newCardLabelVisible = false;

  std::string cardName() const;  // Localized; empty without a definition.
  int cardRarity() const;
  CardTypeOptions cardType() const;
  CardRace cardRace() const;
  DamageType attackDamageType() const;

  // `activeAbilityIndex` chooses the ability that a warlord's text shows; -1 is none.
  void SetRawCardData(const RawCardScript* card, const CardSprites& cardSprites,
                      int activeAbilityIndex);
  virtual void SetRawCardData(const RawCardScript* card, bool secondArmy,
                              const CardSprites& cardSprites, int activeAbilityIndex);

  void HideCardFront();
  // Shows what the definition calls for, after HideCardFront. The light stays off.
  void ShowCardFront();
  // Moves the face to a world position, then calls back with true.
  void ShowBeingRemoved(float timeToFade, Vec2 to, std::function<void(bool)> callback);

  void AddNewLabel();
};

// A node with a face of that class on it, kCardSize large.
template <std::derived_from<BasicCardScript> Face = BasicCardScript>
Face* AddCardFace(Node* parent, std::string name) {
  BuildScope scope;
  Node* card = parent->AddChild(std::move(name));
  auto* face = card->Add<Face>();
  face->BuildFace(card);
  return face;
}

}  // namespace sb
