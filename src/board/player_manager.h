// What one side has apart from its hand and its board: the warlord, a name and mana.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

class BattleManager;
class CardScript;
class ManaManager;
class Sprite;
class Text;

class PlayerManager : public Component {
 public:
  BattleManager* manager = nullptr;
  bool isPlayer = false;
  CardScript* heroCard = nullptr;
  ManaManager* manaManager = nullptr;
  Text* nameInBattle = nullptr;
  // On the overlay's door, and only for the local player.
  Text* namePreBattle = nullptr;
  Sprite* fullHero = nullptr;

  int totalMana = 0;
  int unusedMana = 0;
  int untilEndOfTurnMana = 0;

  void SetupFullHero(CardScript* card);
  void SetName(const std::string& playerName, bool alsoPreBattle);
  void ActivateHero(bool isPlayerTurn);

  void ResetMana(int initialMana);
  void AddNewMana(bool filledMana, bool untilEndOfTurn);
  // False when there was not enough; what there was is spent all the same.
  bool UseMana(int manaUsed);
  int GetUnusedMana() const { return unusedMana; }
  void RefillMana();
  void RefillOneMana();
  void DestroyManaSlot();
  void OnTurnEnd(bool playerTurn);

 private:
  void RemoveManaSlots(int slots);
  void ShowMana();
};

// The side and its warlord go under `parent`, its mana and name on the bar.
PlayerManager* BuildSide(Node* parent, Node* sideBar, BattleManager* manager, bool isPlayer);

}  // namespace sb
