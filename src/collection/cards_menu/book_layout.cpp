// What lies on the book: the album with its filters, or the tiles of a warlord's decks.
#include "collection/album/album_card.h"
#include "collection/album/album_filter_popup.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_layout.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/deck_list_manager.h"
#include "menu/kit/kit.h"

namespace sb::cards_menu {
namespace {

// The height a row needs before another one is added; AddSlots derives the number of rows from it.
constexpr float kLeastRowStep = 3.5f;
constexpr float kLargestCardScale = 0.92f;
// Between two rows of cards, in card units: enough for a second copy's frame peeking out.
constexpr float kRowGap = 0.36f;

// Leaves 0.6 of the book's height free of cards and tiles.
float PageHeight() { return BookArea().size.y - 0.6f; }

// The columns stand a little clear of the spine.
Vec2 PlaceOnPages(int index, int rows) {
  // The rows share the full page height, so fewer rows stand further apart.
  const Vec2 cell = kit::GridCell(index, kColumns, rows, {kColumnStep, PageHeight() / rows});
  // A cell left of the centre moves 0.1 further left and one right of it 0.1 further right, which
  // widens the gap at the spine by 0.2.
  return {cell.x + std::copysign(0.1f, cell.x), cell.y + 0.02f};
}

// Pager needs a node, the two button fields, pageNumber, and handlers named ClickPreviousPage and
// ClickNextPage. Both the album and the deck list are passed in.
template <class Pager>
void AddPaging(Pager* pager) {
  const float edge = BookArea().size.x / 2 - 0.52f;
  pager->previousButton = kit::AddButton(pager->node, "PreviousPage",
                                         {.at = {-edge, 0},
                                          .kind = ButtonKind::ArrowLeft,
                                          .onClick = {pager, "ClickPreviousPage"}})
                              ->node;
  pager->nextButton =
      kit::AddButton(
          pager->node, "NextPage",
          {.at = {edge, 0}, .kind = ButtonKind::ArrowRight, .onClick = {pager, "ClickNextPage"}})
          ->node;
  pager->pageNumber = kit::AddLabel(
      pager->node, "PageNumber",
      {.at = StripPlace(), .size = {1.3f, 0}, .role = Role::Number, .fontSize = 0.36f});
}

void AddSlots(CardAlbumManager* album) {
  // A page height of 8 gives 8 / 3.5, cut down to 2 rows, and 10.5 gives 3. A lower book still
  // gets 2, and its cards shrink instead.
  const int rows = std::max(2, static_cast<int>(PageHeight() / kLeastRowStep));
  // The gap is in card units, so it is added to the card's height before dividing and shrinks
  // along with the card. The cap keeps cards from growing on a tall page.
  const float scale = std::min(kLargestCardScale, PageHeight() / rows / (kCardSize.y + kRowGap));
  // The emblem has the place of the last slot, so the two would overlap on a full page.
  album->heroParchment = kit::AddPicture(
      album->node, "Emblem", {.at = PlaceOnPages(kColumns * rows - 1, rows), .size = Vec2(2.3f)});
  album->heroParchment->SetAlpha(0.45f);

  Node* grid = kit::AddGroup(album->node, "Slots");
  // The slots are pushed in the order of their places, which keeps cardSlots in reading order.
  // Their number is also the most cards a page can show.
  for (int i = 0; i < kColumns * rows; ++i) {
    AlbumCard* slot =
        BuildAlbumCard(grid, "Slot" + std::to_string(i), PlaceOnPages(i, rows), scale);
    slot->node->Add<Collider>(kCardSize);
    // This is the menu's manager, not the album, so AddAlbum has to set album->manager before it
    // calls AddSlots.
    slot->manager = album->manager;
    album->cardSlots.push_back(slot);
  }
}

ManaPicker* AddManaPicker(CardAlbumManager* album) {
  Node* row = kit::AddGroup(album->node, "ManaPicker", StripPlace() + Vec2(-6.15f, 0));
  auto* picker = row->Add<ManaPicker>();
  picker->manager = album;
  // It shares the gems' handler and passes ALL_MANA_INDEX. Clicking it while no cost is chosen
  // leaves the filter as it is.
  picker->manaPickerAll = kit::AddButton<ClickButtonSwitchableInt>(
      row, "AllCosts",
      {.size = {1.1f, 0.62f},
       .term = "MenuDeck/HUD/AllCosts",
       .onClick = {picker, "ClickedManaItem", ManaPicker::ALL_MANA_INDEX}});

  // Costs count from 1 and manaPickerItems from 0, hence the cost - 1 below. The last gem reads
  // "7+", as it also stands for higher costs. Their centres run from 0.98 to 5.06, and each gem is
  // as wide as the step, so they stand edge to edge.
  for (int cost = 1; cost <= ManaPicker::kGems; ++cost) {
    const std::string number = std::to_string(cost);
    auto* gem = kit::AddButton<ClickButtonSwitchableInt>(
        row, "Cost" + number,
        {.at = {0.3f + 0.68f * cost, 0},
         .size = Vec2(0.68f),
         .text = number + (cost == ManaPicker::kGems ? "+" : ""),
         .kind = ButtonKind::Round,
         .fontSize = 0.34f,
         .face = "card/mana",
         .pressedFace = "card/mana",
         .onClick = {picker, "ClickedManaItem", cost}});
    // The face and the pressed face are the same picture, so the picture alone does not tell a lit
    // gem from an unlit one.
    gem->buttonSprite->SetTint(Color::Hex(0x4a4a52));
    gem->buttonText->SetStyle(kit::StyleOf(Role::Number));
    picker->manaPickerItems[cost - 1] = gem;
  }
  return picker;
}

DeckHeaderScript* AddDeckTile(DeckListManager* list, int index) {
  constexpr Vec2 kSize{2.55f, 3.2f};
  // The well, the plus, the warlord and the frame all take their place from this rectangle, so
  // moving it moves them together.
  constexpr Rect kPicture{{0, 0.36f}, {2.35f, 2.28f}};
  // The number of rows is a whole division, so maxDecks should be a multiple of kColumns. A
  // remainder would get no row of its own and fall below the page.
  Node* root = kit::AddButton(list->node, "Deck" + std::to_string(index),
                              {.at = PlaceOnPages(index, DeckListManager::maxDecks / kColumns),
                               .size = kSize,
                               .kind = ButtonKind::Row,
                               .onClick = {list, "ClickDeckSelectButton", index}})
                   ->node;
  auto* tile = root->Add<DeckHeaderScript>();
  kit::AddPanel(root, "Well",
                {.at = kPicture.centre, .size = kPicture.size, .kind = PanelKind::Inset});
  kit::AddPicture(root, "Plus", {.at = kPicture.centre, .size = Vec2(1.1f), .picture = Icon::Plus});
  // At 2.27 by 2.2 it leaves 0.04 free on each side inside the frame, and it is large enough to
  // span the plus at the same centre.
  tile->heroHeader = kit::AddPicture(
      root, "Warlord", {.at = kPicture.centre, .size = kPicture.size - 0.08f, .fit = Fit::Cover});
  kit::AddPanel(root, "Frame",
                {.at = kPicture.centre, .size = kPicture.size, .kind = PanelKind::Frame});
  tile->deckNameText = kit::AddLabel(
      root, "Name",
      {.at = {0, -1.17f}, .size = {2.3f, 0.72f}, .role = Role::Label, .fontSize = 0.32f});
  tile->bgLight = kit::AddPanel(
      root, "Light", {.size = kSize, .kind = PanelKind::Glow, .tint = Color::Hex(0x2f9e35)});
  // The seal hangs under the light, so switching the light on or off does the same to the seal. It
  // sits at 1.125, 1.45, by the upper right corner.
  kit::AddPicture(
      tile->bgLight, "Seal",
      {.at = kSize / 2.0f - 0.15f, .size = Vec2(0.7f), .picture = "ui/checkbox_ticked"});
  return tile;
}

}  // namespace

void AddAlbum(Node* root, CardsMenuManager* manager) {
  // The group stands at the centre of the book, so every place below is measured from there.
  auto* album = kit::AddGroup(root, "Album", BookArea().centre)->Add<CardAlbumManager>();
  manager->cardAlbum = album;
  album->manager = manager;
  album->albumBg1 = Picture("album/ribbon_even");
  album->albumBg2 = Picture("album/ribbon_odd");
  album->albumBg = kit::AddPicture(
      album->node, "Ribbon", {.at = {0, BookArea().size.y / 2 - 1.35f}, .size = {0.4f, 2.6f}});
  album->inDeckFontMatNormal = TextStyle("number");
  album->inDeckFontMatMax = TextStyle("number_gold");
  AddSlots(album);
  AddPaging(album);

  album->manaPicker = AddManaPicker(album);
  album->filterButton =
      kit::AddButton<ClickButtonSwitchable>(album->node, "Filters",
                                            {.at = StripPlace() + Vec2(1.95f, 0),
                                             .size = {2.2f, 0.66f},
                                             .term = "MenuDeck/HUD/Filters",
                                             .icon = Icon::Filter,
                                             .fontSize = 0.32f,
                                             .onClick = {album, "ClickOpenFilters"}});
  album->seeAllCardsButton =
      kit::AddButton<ClickToggleNavigation>(album->node, "ShowAll",
                                            {.at = StripPlace() + Vec2(5, 0),
                                             .size = {3.3f, 0.6f},
                                             .term = "MenuDeck/HUD/ShowAll",
                                             .kind = ButtonKind::Checkbox,
                                             .onClick = {album, "ToggleOwnedCards"}});
  // The popup goes under the root, not the album, so it is neither shifted to the book's centre
  // nor switched off along with the album's node.
  album->albumFilterPopup = BuildAlbumFilterPopup(root, album);
}

void AddDeckTiles(Node* root, CardsMenuManager* manager) {
  auto* list = kit::AddGroup(root, "DeckTiles", BookArea().centre)->Add<DeckListManager>();
  manager->deckListManager = list;
  list->manager = manager;
  // The index is also what a tile's click passes on, so deckSlots must keep this order.
  for (int i = 0; i < DeckListManager::maxDecks; ++i)
    list->deckSlots.push_back(AddDeckTile(list, i));
  AddPaging(list);
  list->warlordName = kit::AddLabel(list->node, "WarlordName",
                                    {.at = StripPlace() + Vec2(-6.5f, 0),
                                     .size = {5.5f, 0},
                                     .role = Role::Heading,
                                     .align = Align::Left});
}

}  // namespace sb::cards_menu
