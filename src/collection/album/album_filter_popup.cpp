/*
 * Decides which cards pass the popup's filters and keeps its buttons in step with them. A click
 * changes a filter field, then UpdateFilters makes the album rebuild its list, which asks Passes
 * about its entries, and finally the buttons are refreshed.
 */
#include "collection/album/album_filter_popup.h"

#include "cards/model/raw_card_script.h"
#include "collection/album/card_album_manager.h"
#include "menu/widgets/widgets.h"

namespace sb {

DefinedTrait KeywordOf(TraitFilter filter) {
  switch (filter) {
    // Leaves the switch for the return below. With no default case, a compiler can warn when a new
    // filter has no keyword here.
    case TraitFilter::None: break;
    case TraitFilter::Block: return DefinedTrait::block;
    case TraitFilter::Backlash: return DefinedTrait::backlash;
    case TraitFilter::BloodLink: return DefinedTrait::bloodLink;
    case TraitFilter::Covert: return DefinedTrait::covert;
    case TraitFilter::Flying: return DefinedTrait::flying;
    case TraitFilter::Haste: return DefinedTrait::haste;
    case TraitFilter::Ranged: return DefinedTrait::ranged;
    case TraitFilter::Stealth: return DefinedTrait::stealth;
    case TraitFilter::Tainted: return DefinedTrait::tainted;
    case TraitFilter::CantAttack: return DefinedTrait::cantAttack;
    case TraitFilter::Coward: return DefinedTrait::coward;
    case TraitFilter::Rally: return DefinedTrait::rally;
    case TraitFilter::Growth: return DefinedTrait::growth;
  }
  return DefinedTrait::none;
}

// The filters add up, so a card must pass each of them; with both set switches off nothing does.
// The entry's cardScript must not be null.
bool AlbumFilterPopup::Passes(const OwnedCard& entry) const {
  const RawCardScript& card = *entry.cardScript;
  const bool isDefault = card.expansionPack == CardExpansionType::Default;
  if (!(isDefault ? defaultCardsFilter : expansionCardsFilter)) return false;
  if (onlyNewCardsFilter && !entry.isNewCard) return false;
  const DefinedTrait keyword = KeywordOf(traitFilter);
  // A card's show flag counts as much as the keyword itself.
  return keyword == DefinedTrait::none || card.HasKeyword(keyword) || card.HasShowFlag(keyword);
}

void AlbumFilterPopup::ResetFilters() {
  traitFilter = TraitFilter::None;
  onlyNewCardsFilter = false;
  defaultCardsFilter = expansionCardsFilter = true;
  UpdateButtonState();
}

// Replaces the previous keyword, as only one can be chosen at a time.
void AlbumFilterPopup::ClickKeyword(TraitFilter filter) {
  traitFilter = filter;
  UpdateFilters();
}

void AlbumFilterPopup::ClickClearFilters() {
  // Resetting refreshes only the buttons, so the album still has to be rebuilt afterwards.
  ResetFilters();
  UpdateFilters();
}

// Takes the field itself by reference, which lets the three switches share one path.
void AlbumFilterPopup::Flip(bool& filter) {
  filter = !filter;
  UpdateFilters();
}

void AlbumFilterPopup::UpdateFilters() {
  manager->UpdateCardsToBrowse();
  UpdateButtonState();
}

void AlbumFilterPopup::UpdateButtonState() {
  for (const auto& [filter, button] : keywordButtons)
    button->SetPressedState(filter == traitFilter);
  // Inverted because the flag narrows the list while the tick widens it.
  onlyNewCardsButton->SetSwitchedState(!onlyNewCardsFilter);
  defaultExpansionButton->SetSwitchedState(defaultCardsFilter);
  otherExpansionButton->SetSwitchedState(expansionCardsFilter);
}

// The layout refers to these handlers by name in strings, so a rename has to be made there too.
Handlers AlbumFilterPopup::GetHandlers() {
  return {SB_HANDLER(ClickKeyword), SB_HANDLER(ClickNewCards), SB_HANDLER(ClickExpansionDefault),
          SB_HANDLER(ClickExpansionOther), SB_HANDLER(ClickClearFilters)};
}

}  // namespace sb
