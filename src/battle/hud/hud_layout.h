// Builds what surrounds the board.
#pragma once

namespace sb {

class BattleManager;
class Node;

// How far a taller screen raises the battlefield.
float BoardLift(const BattleManager& manager);

// The side bars must be there already.
void BuildHud(Node* root, BattleManager* manager);

}  // namespace sb
