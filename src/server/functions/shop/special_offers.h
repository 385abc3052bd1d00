// The special offers. The game begins one when something happens, keeps it in the player's user
// data "SpecialOffers", and shows its items for as long as it runs. The back end notes each
// beginning itself, and sells an offer's items only while the game would show them.
#pragma once

namespace sb {

struct CallContext;
struct ShopItem;
struct ShopItemCollection;

// Takes note of the offers that the caller's game has begun since it last looked.
void NoteSpecialOffersBegun(const CallContext& call);

// Whether the caller's game shows the item of the offer now: while the offer runs, and for an
// offer that filters by army, only the items of the caller's first army.
bool IsOnOfferTo(const CallContext& call, const ShopItemCollection& offer, const ShopItem& item);

}  // namespace sb
