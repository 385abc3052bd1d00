// The plan that the layouts of the cards menu share: an open book on the left with a strip of
// controls under it, and a side panel on the right. Both grow with the height of the view.
#pragma once

#include "base/math.h"

namespace sb {

class CardsMenuManager;
class Node;

namespace cards_menu {

inline constexpr int kColumns = 4;
inline constexpr float kColumnStep = 2.92f;

Rect BookArea();
// The middle of the strip, from the middle of the book.
Vec2 StripPlace();
Rect SideArea();

// Each fills in its fields of the manager. The album comes first.
void AddAlbum(Node* root, CardsMenuManager* manager);
void AddDeckTiles(Node* root, CardsMenuManager* manager);
void AddDeckList(Node* root, CardsMenuManager* manager);
void AddArmyTabs(Node* root, CardsMenuManager* manager);
void AddPopups(Node* root, CardsMenuManager* manager);

}  // namespace cards_menu
}  // namespace sb
