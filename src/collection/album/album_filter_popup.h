// The album's filters other than cost: one keyword, new cards only, and the two kinds of set.
#pragma once

#include <utility>
#include <vector>

#include "cards/model/card_enums.h"
#include "menu/popups/popup_menu.h"

namespace sb {

class CardAlbumManager;
class ClickButtonNavigation;
class ClickButtonSwitchable;
struct OwnedCard;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(TraitFilter, None, Block, Backlash, BloodLink, Covert, Flying, Haste,
    Ranged, Stealth, Tainted, CantAttack, Coward, Rally, Growth)
// clang-format on

DefinedTrait KeywordOf(TraitFilter filter);

class AlbumFilterPopup : public PopupMenu {
 public:
  CardAlbumManager* manager = nullptr;
  std::vector<std::pair<TraitFilter, ClickButtonNavigation*>> keywordButtons;
  ClickButtonSwitchable* onlyNewCardsButton = nullptr;  // Ticked while seen cards show too.
  ClickButtonSwitchable* defaultExpansionButton = nullptr;
  ClickButtonSwitchable* otherExpansionButton = nullptr;

  TraitFilter traitFilter = TraitFilter::None;
  bool onlyNewCardsFilter = false;
  bool defaultCardsFilter = true;
  bool expansionCardsFilter = true;

  bool Passes(const OwnedCard& entry) const;
  // Leaves it to the caller to rebuild the album.
  void ResetFilters();

  void ClickKeyword(TraitFilter filter);
  void ClickNewCards() { Flip(onlyNewCardsFilter); }
  void ClickExpansionDefault() { Flip(defaultCardsFilter); }
  void ClickExpansionOther() { Flip(expansionCardsFilter); }
  void ClickClearFilters();
  Handlers GetHandlers() override;

 private:
  void Flip(bool& filter);
  void UpdateFilters();
  void UpdateButtonState();
};

AlbumFilterPopup* BuildAlbumFilterPopup(Node* parent, CardAlbumManager* album);

}  // namespace sb
