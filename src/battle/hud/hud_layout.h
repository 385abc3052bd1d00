// Builds what surrounds the board.
#pragma once

namespace sb {

class BattleManager;
class Node;

// The side bars must be there already.
void BuildHud(Node* root, BattleManager* manager);

}  // namespace sb
