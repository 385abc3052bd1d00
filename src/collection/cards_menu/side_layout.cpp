// What stands in the side panel: the deck's list or summary, or the tabs of the armies.
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "collection/album/army_list_manager.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_layout.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_header.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/card_preview.h"
#include "collection/deck_list/deck_info_manager.h"
#include "menu/kit/kit.h"

namespace sb::cards_menu {
namespace {

// Sizes in the panel's own units. The head and the foot keep fixed heights, and the body takes
// what is left of SideArea.
constexpr float kInnerWidth = 3.5f;
constexpr float kHeadHeight = 1.2f;
constexpr float kFootHeight = 0.92f;
constexpr int kLongestDeckName = 30;
// The number of tabs that AddArmyTabs makes. The tab's index goes to ClickArmy, which therefore
// gets 0 to 6.
constexpr int kArmies = 7;

// Heights from the middle of the panel.
float Head() { return (SideArea().size.y - kHeadHeight) / 2; }
// The middle of the foot strip, raised by 0.02. For a panel 8 high it is (0.92 - 8) / 2 + 0.02 =
// -3.52, while Head() gives 3.4.
float Foot() { return (kFootHeight - SideArea().size.y) / 2 + 0.02f; }
// The space between head and foot. Its centre lies a little below the panel's, as the head is
// taller than the foot: (0.92 - 1.2) / 2 = -0.14. In a panel 8 high the body is 5.88 high and runs
// from -3.08 to 2.8, where the head begins.
Rect Body() {
  return {{0, (kFootHeight - kHeadHeight) / 2},
          {kInnerWidth, SideArea().size.y - kHeadHeight - kFootHeight}};
}

// Builds the header with its texts still empty. The caller must store the result in
// manager->deckHeader before AddSummary runs, since that reads the name label from it.
CardListHeader* AddDeckHeader(Node* parent) {
  Node* root = kit::AddGroup(parent, "DeckHeader", {0, Head()});
  auto* header = root->Add<CardListHeader>();
  header->bgLight = kit::AddPanel(
      root, "Light", {.size = {kInnerWidth, 1}, .kind = PanelKind::Glow, .tint = theme::kGood});
  header->warlordImage =
      kit::AddPortrait(root, "Warlord", {.at = {-1.25f, 0}, .size = Vec2(1), .round = true});
  // A long name takes two lines rather than shrinking out of reach.
  header->deckNameText = kit::AddLabel(
      root, "Name",
      {.at = {0.52f, 0.22f}, .size = {2.35f, 0.56f}, .role = Role::Heading, .fontSize = 0.36f});
  header->deckCardCountText =
      kit::AddLabel(root, "Count", {.at = {0.52f, -0.24f}, .role = Role::Number});
  header->cardCountTextMatNormal = TextStyle("number");
  header->cardCountTextMatFull = TextStyle("number_green");
  return header;
}

// Needs holder->manager and manager->deckHeader to be set, as it follows both without a check. The
// summary is handed the header's own name label, so the two work on the same text object.
void AddSummary(CardListHolder* holder) {
  CardsMenuManager* manager = holder->manager;
  // The summary's origin is 3.3 below the top of the body. The name field is centred 2.85 above
  // that origin and is 0.72 high, so it reaches 3.21 and stays 0.09 short of the top.
  holder->deckInfoMgr =
      BuildDeckSummary(holder->node, {0, Body().Max().y - 3.3f}, manager->deckHeader->deckNameText);
  Node* summary = holder->deckInfoMgr->node;
  // Typing and the end of typing go to the holder, whereas deleting and sharing the deck go to the
  // manager.
  holder->deckNameInputField = kit::AddTextField(summary, "NameField",
                                                 {.at = {0, 2.85f},
                                                  .size = {3.4f, 0.72f},
                                                  .placeholder = "MenuDeck/HUD/DeckName",
                                                  .limit = kLongestDeckName,
                                                  .onChanged = {holder, "OnNameChanged"},
                                                  .onEndEdit = {holder, "OnNameEntered"}});
  holder->deckInfoMgr->deleteDeckButton =
      kit::AddButton<ClickButtonNavigation>(summary, "Delete",
                                            {.at = {-0.45f, -2.85f},
                                             .size = {2.5f, 0.74f},
                                             .term = "MenuDeck/HUD/Delete",
                                             .icon = Icon::Trash,
                                             .kind = ButtonKind::Danger,
                                             .pressedFace = "ui/button_grey",
                                             .onClick = {manager, "ClickDeleteDeck"}});
  kit::AddButton(summary, "Share",
                 {.at = {1.3f, -2.85f},
                  .size = {0.8f, 0.74f},
                  .icon = Icon::Share,
                  .onClick = {manager, "ShareDeck"}});
}

// Column by column, over the album's pages: a column on each page while the deck's rows fit
// there, else two.
void AddTilePlaces(CardListHolder* holder) {
  constexpr int kRows = 8;
  constexpr float kRowStep = 0.84f;
  // The slots' common parent is reached through the first slot, so the album must already have its
  // card slots; front() on an empty list is undefined.
  holder->cardsSlots = holder->albumManager->cardSlots.front()->node->Parent();
  // Hangs from the album and not from the side panel, because the tiles lie over the album's
  // pages.
  holder->cardListDeckContainer = kit::AddGroup(holder->albumManager->node, "FullDeck");
  const float top = BookArea().size.y / 2 - 1;
  // Makes one layout by filling a column from the top down before starting the next. Place 9, for
  // instance, has 9 / 8 = column 1 and 9 % 8 = row 1, so it stands at top - 0.84.
  const auto columns = [&](int count, float step, float width, int places) {
    CardListHolder::TileLayout layout{.width = width};
    for (int i = 0; i < places; ++i) {
      const float x = kit::Spread(i / kRows, count, step);
      // The copysign moves a column 0.14 further from the middle on whichever side it stands: -3
      // becomes -3.14 and 3 becomes 3.14.
      layout.places.emplace_back(x + std::copysign(0.14f, x), top - kRowStep * (i % kRows));
    }
    return layout;
  };
  // The first layout has two wide columns with 16 places, the second has kColumns narrower ones
  // with a place for each card of a full deck. deckSize must not pass kRows * kColumns, or i /
  // kRows would name a column beyond the count given to Spread.
  holder->tileLayouts = {columns(2, 6.7f, 5.6f, 2 * kRows),
                         columns(kColumns, 3.12f, 3, GameStaticData::deckSize)};
}

}  // namespace

// The order of the steps matters. manager->cardAlbum has to exist beforehand, the holder gets its
// manager and album first, and the header is stored before the summary and tile places that read
// these links are built.
void AddDeckList(Node* root, CardsMenuManager* manager) {
  Node* panel = kit::AddGroup(root, "DeckList", SideArea().centre);
  auto* holder = manager->cardListHolder = panel->Add<CardListHolder>();
  holder->manager = manager;
  holder->albumManager = manager->cardAlbum;
  manager->cardAlbum->cardListHolder = holder;
  manager->deckHeader = AddDeckHeader(panel);

  holder->listArea = kit::AddGroup(panel, "List", Body().centre);
  holder->scroller = kit::AddList(holder->listArea, "Rows", {.size = Body().size + Vec2(0.06f, 0)});
  holder->dragCardsText =
      kit::AddLabel(holder->listArea, "Hint",
                    {.size = {2.9f, 3}, .term = "MenuDeck/HUD/DragCards", .tint = theme::kMuted});
  // The preview is a child of the root, so it is placed apart from the panel and does not belong
  // to its rows.
  holder->cardToDisplay = BuildCardPreview(root, 2.7f);
  AddSummary(holder);
  AddTilePlaces(holder);

  // This button and the copy button share the foot. The one runs from -1.7 to 0.8 and the other
  // from 0.9 to 1.7, which leaves a gap of 0.1 and keeps both inside the inner width of 3.5.
  holder->deckFullViewButton =
      kit::AddButton<ClickToggleNavigation>(panel, "Details",
                                            {.at = {-0.45f, Foot()},
                                             .size = {2.5f, 0.72f},
                                             .term = "MenuDeck/HUD/Details",
                                             .icon = Icon::List,
                                             .onClick = {holder, "ClickDeckFullView"}});
  manager->duplicateDeckButton =
      kit::AddButton<ClickButtonNavigation>(panel, "Duplicate",
                                            {.at = {1.3f, Foot()},
                                             .size = {0.8f, 0.72f},
                                             .icon = Icon::Copy,
                                             .pressedFace = "ui/button_grey",
                                             .onClick = {manager, "ClickDuplicateDeck"}});
}

// Uses the same SideArea as the deck list, so the two panels cover the same place. The album must
// exist already, as its pointer is copied into the tabs' manager here.
void AddArmyTabs(Node* root, CardsMenuManager* manager) {
  Node* panel = kit::AddGroup(root, "Armies", SideArea().centre);
  auto* tabs = manager->armyListArea = panel->Add<ArmyListManager>();
  tabs->manager = manager;
  tabs->albumManager = manager->cardAlbum;
  kit::AddLabel(panel, "Heading",
                {.at = {0, Head() + 0.1f}, .term = "MenuDeck/HUD/Armies", .role = Role::Heading});

  // The tabs share the body's height plus 0.2. With a body 5.88 high the step is 6.08 / 7, about
  // 0.87, and a tab is about 0.77 high. From a step of 1.2 upwards the tab stays at 1.1 and the
  // gaps grow instead.
  const float step = (Body().size.y + 0.2f) / kArmies;
  const Vec2 size{3.4f, std::min(step - 0.1f, 1.1f)};
  for (int i = 0; i < kArmies; ++i) {
    auto* tab = kit::AddButton<ArmyListItem>(
        panel, "Army" + std::to_string(i),
        {.at = {0, Body().centre.y + 0.15f - kit::Spread(i, kArmies, step)},
         .size = size,
         .kind = ButtonKind::Row,
         .face = "album/army_tab",
         .sound = ButtonSounds::none,
         .onClick = {tabs, "ClickArmy", i}});
    // The tab has no separate background picture: the button's own sprite takes that part.
    tab->iconBg = tab->buttonSprite;
    kit::AddPanel(tab->node, "Frame", {.size = size, .kind = PanelKind::Frame});
    tab->armyIcon = kit::AddPicture(tab->node, "Icon", {.at = {-1.18f, 0}, .size = Vec2(0.72f)});
    tab->armyName = kit::AddLabel(
        tab->node, "Name",
        {.at = {-0.68f, 0}, .size = {2.2f, 0}, .role = Role::Label, .align = Align::Left});
    // Pushed in the order of i, the same number that ClickArmy receives, so a slot's index and its
    // click argument agree. Keep the two in step when tabs are added or reordered.
    tabs->armySlots.push_back(tab);
  }
  manager->sellSpareButton =
      kit::AddButton<ClickButtonNavigation>(panel, "SellSpares",
                                            {.at = {0, Foot()},
                                             .size = {3.4f, 0.72f},
                                             .term = "MenuDeck/Spares/Title",
                                             .icon = Icon::Gold,
                                             .onClick = {manager, "ClickOpenSparePopup"}});
}

}  // namespace sb::cards_menu
