// The two halves of the shop's room. Each is built around the origin of its node.
#pragma once

namespace sb {

class Node;
class ShopManager;

void BuildCounterView(Node* view, ShopManager* shop);
void BuildBoxView(Node* view, ShopManager* shop);

}  // namespace sb
