/*
 * Builds the node tree of the cards menu scene and wires it to its manager. BuildCardsMenuScene
 * makes the CardsMenuManager first, because the layout functions after it write the nodes they
 * make into its fields. Buttons are bound to the manager by method name, as strings. BookArea,
 * StripPlace and SideArea compute the shared plan from the view on request, so the furniture and
 * the drop light are placed from the same numbers.
 */
#include "collection/cards_menu/cards_menu_layout.h"

#include "cards/faces/basic_card_script.h"
#include "collection/album/display_card.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_item_script.h"
#include "device/device.h"
#include "menu/kit/kit.h"
#include "menu/tips/varoriz_tip_script.h"
#include "meta/shop/gem_counter.h"

namespace sb {
namespace cards_menu {
namespace {

constexpr float kUnderHeader = 1.17f;
constexpr float kStripHeight = 0.92f;

// The lower left corner must come first, or the size turns negative. Corners (-8, -4) and (4, 2)
// give the centre (-2, -1) and the size (12, 6).
Rect Between(Vec2 min, Vec2 max) { return {(min + max) / 2.0f, max - min}; }

void AddHeader(Node* root, CardsMenuManager* manager) {
  Node* header = kit::AddHeader(root, {.onBack = {manager, "ClickBack"}});
  // One name serves three purposes: "EditDeck" names the node, picks the term
  // "MenuDeck/HUD/EditDeck" and binds the click to "ClickEditDeck". A tab's name must therefore
  // match a handler listed in CardsMenuManager::GetHandlers.
  const auto addTab = [&](const std::string& name, int place, Icon icon) {
    return kit::AddButton<ClickButtonNavigation>(
        header, name,
        {.at = {BookArea().centre.x + kit::Spread(place, 3, 3.45f), 0.03f},
         .size = {3.3f, 0.8f},
         .term = "MenuDeck/HUD/" + name,
         .icon = icon,
         .kind = ButtonKind::Tab,
         .onClick = {manager, "Click" + name}});
  };
  manager->EditDeckButton = addTab("EditDeck", 0, Icon::Pencil);
  manager->AllDecksButton = addTab("AllDecks", 1, Icon::Cards);
  manager->CollectionButton = addTab("Collection", 2, Icon::Book);

  manager->goldCounter =
      BuildGemCounter(header, "Gold", {7.5f, 0.03f}, kit::IconPicture(Icon::Gold));
  // Keeps the gold in sight over the shade while an enlarged card is bought or sold.
  manager->goldCounter->SetLayer(kAboveShadeLayer);
  if (Device::Current().IsDeveloper()) {
    kit::AddButton(header, "DeckCreation",
                   {.at = {5.2f, 0.03f},
                    .size = Vec2(0.85f),
                    .icon = Icon::Hammer,
                    .kind = ButtonKind::Round,
                    .onClick = {manager, "ClickDeckCreation"}});
  }
}

void AddFurniture(Node* root) {
  kit::AddPicture(root, "Book",
                  {.at = BookArea().centre,
                   .size = BookArea().size,
                   .picture = "album/book",
                   .fit = Fit::Stretch})
      ->SetBorder(Vec2(0.7f));
  kit::AddPanel(root, "Strip",
                {.at = BookArea().centre + StripPlace(),
                 .size = {BookArea().size.x - 0.1f, kStripHeight - 0.1f},
                 .kind = PanelKind::Plate});
  kit::AddPanel(root, "Side",
                {.at = SideArea().centre, .size = SideArea().size, .kind = PanelKind::Plate});
}

// What the pointer carries between the album and the list.
void AddDragged(Node* root, CardsMenuManager* manager) {
  // The zone reaches to one unit short of the view's upper edge, mirrored below: a top at 5 gives
  // -4 to 4. The x bounds keep the defaults of the fields.
  const float zoneEdge = kit::View().Max().y - 1;
  manager->dropZoneMin.y = -zoneEdge;
  manager->dropZoneMax.y = zoneEdge;
  manager->dropZoneLight = kit::AddPanel(root, "DropLight",
                                         {.at = SideArea().centre,
                                          .size = SideArea().size,
                                          .kind = PanelKind::Glow,
                                          .tint = theme::kGold});
  manager->listItemBeingDeletedColor = theme::kBad.WithAlpha(0.6f);

  Node* hand = kit::AddGroup(root, "Dragged");
  hand->SetObjectLayer(kAboveShadeLayer);
  manager->movableCard = AddCardFace(hand, "Card");
  manager->movableListItem = BuildCardListItem(hand, "Row");
  // The carried row lies right under the pointer, where its collider would get in the way of what
  // is beneath.
  manager->movableListItem->itemCollider->enabled = false;
  for (Node* part :
       {manager->dropZoneLight, manager->movableCard->node, manager->movableListItem->node}) {
    part->SetActive(false);
  }
}

}  // namespace

Rect BookArea() { return Between(kit::Bottom(-8.8f, kStripHeight), kit::Top(5.05f, kUnderHeader)); }

// Half the book plus half the strip, downwards, so the two touch. For a book 8 high this is -(8 +
// 0.92) / 2 = -4.46, and the strip's top edge falls on -4, the book's bottom.
Vec2 StripPlace() { return {0, -(BookArea().size.y + kStripHeight) / 2}; }

Rect SideArea() { return Between(kit::Bottom(5.1f, 0.05f), kit::Top(8.8f, kUnderHeader)); }

}  // namespace cards_menu

void BuildCardsMenuScene(Node* root) {
  using namespace cards_menu;
  auto* manager = root->AddChild("CardsMenuManager")->Add<CardsMenuManager>();
  manager->bgAudio = manager->node->Add<AudioSource>(AudioSource::Kind::Music);
  // The fade-in is left out here because the manager's OnCreated blackens this shade and clears it
  // itself.
  manager->settingsShade =
      kit::AddSceneFurniture(root, {.backdrop = "landscape/wooden_table", .fadesIn = false}).fade;

  AddFurniture(root);
  AddAlbum(root, manager);
  AddDeckTiles(root, manager);
  AddDeckList(root, manager);
  AddArmyTabs(root, manager);
  AddHeader(root, manager);
  AddDragged(root, manager);

  manager->menuShade = kit::AddShade(root, "MenuShade",
                                     {.alpha = 0.8f, .onPress = {manager, "ClickCloseBigDisplay"}});
  manager->bigCardDisplay = BuildDisplayCard(root, manager);
  AddPopups(root, manager);
  manager->varorizTip = BuildVarorizTip(root, MascotInput::Blocks);
}

}  // namespace sb
