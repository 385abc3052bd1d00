/*
 * Builds the filter popup: a grid of keyword buttons on one side, and a column of switches with a
 * clear button on the other. Buttons name their handler as a string, and a keyword button also
 * passes its filter. The popup keeps pointers to the buttons whose state it shows, so all of them
 * must exist before its first refresh.
 */
#include "cards/settings/game_static_data.h"
#include "collection/album/album_filter_popup.h"
#include "collection/album/card_album_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

void AddKeywords(AlbumFilterPopup* popup) {
  Node* grid = kit::AddGroup(popup->node, "Keywords", {-2.3f, -0.55f});
  kit::AddLabel(grid, "Heading",
                {.at = {0, 2.75f}, .term = "MenuDeck/Filters/Keywords", .role = Role::Heading});
  // Growth is the last enumerator, with the value 13, so i runs from 0 to 12 and i + 1 skips None.
  // A filter added after Growth gets no button until this bound changes.
  for (int i = 0; i < static_cast<int>(TraitFilter::Growth); ++i) {
    const auto filter = static_cast<TraitFilter>(i + 1);
    // The filter is stored beside its button so that UpdateButtonState can tell which one to show
    // pressed.
    popup->keywordButtons.emplace_back(
        filter, kit::AddButton<ClickButtonNavigation>(
                    grid, EnumName(filter),
                    {.at = kit::GridCell(i, 3, 5, {2.75f, 0.92f}),
                     .size = {2.6f, 0.78f},
                     .text = GameStaticData::TraitNameToString(KeywordOf(filter)),
                     .kind = ButtonKind::Row,
                     .onClick = {popup, "ClickKeyword", filter}}));
  }
}

void AddSwitches(AlbumFilterPopup* popup) {
  Node* column = kit::AddGroup(popup->node, "Switches", {4.4f, -0.55f});
  kit::AddLabel(column, "Heading",
                {.at = {0, 2.75f}, .term = "MenuDeck/Filters/Show", .role = Role::Heading});
  // The name serves as node name and as the end of the translation key, so "SeenCards" needs the
  // term "MenuDeck/Filters/SeenCards". The handler must be one that GetHandlers lists.
  const auto addSwitch = [&](const std::string& name, float y, const char* handler) {
    return kit::AddButton<ClickButtonSwitchable>(column, name,
                                                 {.at = {0, y},
                                                  .size = {3.9f, 0.66f},
                                                  .term = "MenuDeck/Filters/" + name,
                                                  .kind = ButtonKind::Checkbox,
                                                  .onClick = {popup, handler}});
  };
  popup->defaultExpansionButton = addSwitch("DefaultCards", 1.84f, "ClickExpansionDefault");
  popup->otherExpansionButton = addSwitch("ExpansionCards", 0.92f, "ClickExpansionOther");
  // Named for the seen cards, although its handler flips onlyNewCardsFilter: the tick shows while
  // that flag is false.
  popup->onlyNewCardsButton = addSwitch("SeenCards", 0, "ClickNewCards");
  // Its pointer is not kept, because this button has no state to refresh.
  kit::AddButton(column, "Clear",
                 {.at = {0, -1.8f},
                  .size = {3.9f, 0.85f},
                  .term = "MenuDeck/Filters/Clear",
                  .icon = Icon::Refresh,
                  .onClick = {popup, "ClickClearFilters"}});
}

}  // namespace

// Closing goes to the album rather than the popup, since the album also has to reset its filter
// button and the shared popup flag. The manager must be set before a filter is clicked, as
// UpdateFilters uses it unchecked.
AlbumFilterPopup* BuildAlbumFilterPopup(Node* parent, CardAlbumManager* album) {
  BuildScope scope;
  auto* popup = kit::AddPopup<AlbumFilterPopup>(parent, "FilterPopup",
                                                {.size = {14, 6.8f},
                                                 .title = "MenuDeck/HUD/Filters",
                                                 .onClose = {album, "ClickCloseFilterPopup"}});
  popup->manager = album;
  AddKeywords(popup);
  AddSwitches(popup);
  return popup;
}

}  // namespace sb
