// The "Battle" scene.
#pragma once

namespace sb {

class Node;

void BuildBattleScene(Node* root);

}  // namespace sb
