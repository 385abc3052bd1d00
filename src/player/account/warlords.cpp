/*
 * Adds warlords to the player's collection, offline by local changes alone and online through a
 * chain of back-end calls. The online chain adds the basic cards, then the warlord, then its
 * default deck, then uploads the hero skills, and each step starts when the one before it
 * succeeds. The first failure ends the chain and reaches the caller's completion with a translated
 * message. Unlocking the missing warlords takes the same road, one army after another, through
 * GrantPrize. The steps work on the shared hero, card and custom-deck collections, which later
 * steps read, so their order matters.
 */
#include "base/log.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/cards_collection.h"
#include "cards/decks/owned_hero.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/localization.h"
#include "menu/scene/blocking_overlay.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/shop_items.h"

namespace sb {
namespace {

// Compared with deckName, so the prebuilt deck must carry exactly this name for short decks to be
// filled up.
constexpr std::string_view kFillerDeckName = "Common Starter";

// The projection names the member to compare, so one search serves lookups by hero and by name.
// The first match wins, and no match gives null.
template <class Key, class Projection>
const PrebuiltDeck* FindDeck(const DeckCollection& decks, Key key, Projection projection) {
  const auto deck = std::ranges::find(decks.deckCollection, key, projection);
  return deck == decks.deckCollection.end() ? nullptr : *deck;
}

// Heroes are compared by pointer. If several prebuilt decks share a hero, the first in the
// collection counts as the starter deck. Callers must handle null.
const PrebuiltDeck* StarterDeckOf(const PlayerContent& content, const RawCardScript* hero) {
  return FindDeck(*content.prebuiltDeckCollection, hero, &PrebuiltDeck::deckHero);
}

BackendError GrantFailure() {
  return {BackendErrorCode::Unknown, Translate("MenuLogin/Error/InitializeHero")};
}

// The screens show the message, so the back end's own wording gives way to the translated one.
FailureHandler FailsGrant(Completion done) {
  // The error code is kept beside the new text. An error can pass through here twice, once in
  // GrantOnlineWarlord and again in Then, and the second pass builds its message from the same
  // code.
  return [done](const BackendError& error) {
    if (error.code == BackendErrorCode::Unknown) return done(false, GrantFailure());
    done(false, {error.code, GameStaticData::GetLocalizedBackendError(error.code)});
  };
}

// The completion of one step of a grant: on to the next step, or out with the error.
Completion Then(std::function<void()> nextStep, Completion done) {
  // Both callbacks are copied into the result, so they outlive the function that built the step.
  // On success done is not called here: nextStep takes over the duty to call it.
  return [=](bool ok, const BackendError& error) { ok ? nextStep() : FailsGrant(done)(error); };
}

}  // namespace

std::vector<const RawCardScript*> PlayerDataManager::GetStarterHeroes() const {
  // A copy, so the filtering and sorting leave fullHeroCollection as it is.
  std::vector<const RawCardScript*> starters = fullHeroCollection;
  std::erase_if(starters, [](const RawCardScript* hero) { return !hero->starterHero; });
  // Stable, so heroes with equal indexes keep their order from fullHeroCollection.
  std::ranges::stable_sort(starters, {}, &RawCardScript::starterWarlordIndex);
  return starters;
}

// Levels are not stored on the hero but worked out from its experience points. With no owned
// heroes the result is 0.
int PlayerDataManager::GetHighestWarlordLevel() const {
  int highest = 0;
  for (const auto& hero : ownedHeroCollection) {
    highest = std::max(highest, globalVars->GetHeroLevel(hero->expPoints));
  }
  return highest;
}

// Gives a zero entry for each card that belongs in the album, so the list is empty only if no card
// does.
std::vector<OwnedCard> PlayerDataManager::GetEmptyOwnedCardsList() const {
  std::vector<OwnedCard> entries;
  for (const RawCardScript* card : fullCardCollection) {
    if (!card->notInAlbum) entries.emplace_back(card, 0, false);
  }
  return entries;
}

// Makes the hero current even if it was owned before. No cards or deck are added on this path.
void PlayerDataManager::GrantOfflineWarlord(const RawCardScript* hero) {
  if (!isHeroOwned(hero)) ownedHeroCollection.push_back(std::make_shared<OwnedHero>(hero));
  SetCurrentHero(FindOwnedHero(hero));
  SavePlayerData();
}

// Every step can be repeated, so a grant that failed half-way is simply made again.
void PlayerDataManager::GrantWarlord(const RawCardScript* hero, bool firstHero, Completion done) {
  const PrebuiltDeck* starterDeck = StarterDeckOf(*this, hero);
  // Tested before the first call, so a hero without a starter deck fails with nothing granted. The
  // deck's name is also what the first call sends.
  if (!starterDeck) {
    Log::Error("The warlord {} has no starter deck", hero->uniqueId);
    return done(false, GrantFailure());
  }
  // The steps are written last to first because each lambda captures the one that follows it. They
  // capture by value, since an answer may come after this function has returned.
  const auto uploadSkills = [=, this] { UploadHeroSkills(Then([done] { done(true, {}); }, done)); };
  const auto makeDeck = [=, this] {
    CreateWarlordDefaultDeck(hero, firstHero, Then(uploadSkills, done));
  };
  const auto addCardsAndWarlord = [=, this](const CardCounts& cards) {
    ProcessNewWarlordDeck(cards);
    GrantOnlineWarlord(hero, firstHero, Then(makeDeck, done));
  };
  CallForResult<CardCounts>(
      this, FunctionCall("grantBasicHeroCards", BasicHeroCardsArgs{starterDeck->deckName}),
      addCardsAndWarlord, FailsGrant(done));
}

// Adds the copies one at a time: {"a": 2, "b": 0} adds "a" twice and "b" not at all. The
// collection is refreshed once, after the last card.
void PlayerDataManager::ProcessNewWarlordDeck(const std::map<std::string, int>& copiesByCard) {
  for (const auto& [cardId, copies] : copiesByCard) {
    const RawCardScript* card = cardCollection->GetCard(cardId);
    for (int copy = 0; copy < copies; ++copy) ownedCardsCollection.AddCard(card, false);
  }
  UpdateCardCollection();
}

// The hero joins the local collection only when the back end answers with its character id, so a
// failed call leaves the owned heroes unchanged.
void PlayerDataManager::GrantOnlineWarlord(const RawCardScript* hero, bool firstHero,
                                           Completion done) {
  const NewWarlordArgs args{hero->cardName, hero->uniqueId, firstHero, EnumName(hero->cardRace)};
  const auto adopt = [=, this](const std::string& characterId) {
    ProcessNewWarlordGained(hero, firstHero, characterId);
    done(true, {});
  };
  CallForResult<std::string>(this, FunctionCall("grantNewWarlord", args), adopt, FailsGrant(done));
}

void PlayerDataManager::ProcessNewWarlordGained(const RawCardScript* hero, bool firstWarlord,
                                                const std::string& characterId) {
  // The first warlord replaces whatever heroes were held locally, and its army becomes the initial
  // one.
  if (firstWarlord) {
    ownedHeroCollection.clear();
    initialArmy = hero->cardArmy;
  }
  // When the hero is already owned, a repeated grant adds no second entry and just stores the new
  // character id.
  if (!isHeroOwned(hero)) ownedHeroCollection.push_back(std::make_shared<OwnedHero>(hero));
  FindOwnedHero(hero)->backendCharacterId = characterId;
  // The list was cleared above, so its front is the hero just added.
  if (firstWarlord) SetCurrentHero(ownedHeroCollection.front());
}

void PlayerDataManager::CreateWarlordDefaultDeck(const RawCardScript* hero, bool firstHero,
                                                 Completion done) {
  const PrebuiltDeck* starterDeck = StarterDeckOf(*this, hero);
  if (!starterDeck) return Fails(done)(GrantFailure());

  // A custom deck the hero already has is used again, so repeating the grant makes no second
  // default deck.
  auto existing = std::ranges::find(customDecks, hero, &CardDeck::deckHero);
  if (existing == customDecks.end()) {
    // The custom deck is a copy of the starter deck, so filling it up leaves the prebuilt one
    // alone. insert returns the place of the new deck, so existing points at a real deck on both
    // paths.
    existing = customDecks.insert(existing, std::make_shared<CardDeck>(*starterDeck));
    CompleteUnfinishedDeck(**existing);
  }
  const std::shared_ptr<CardDeck> deck = *existing;
  // GrantOnlineWarlord has already made a first hero current, so this deck matches the warlord in
  // use and causes no switch.
  if (firstHero) SetCurrentPlayerDeck(deck);
  UploadUnsyncedDeck(deck, std::move(done));
}

// Takes cards from the front of the filler deck until the slots or the filler run out. With 5
// empty slots, a filler of 30 cards gives its first 5, while one of 3 cards gives 3 and leaves 2
// slots empty.
void PlayerDataManager::CompleteUnfinishedDeck(CardDeck& deck) const {
  const PrebuiltDeck* filler =
      FindDeck(*prebuiltDeckCollection, kFillerDeckName, &PrebuiltDeck::deckName);
  if (!filler) return Log::Warning("There is no deck {} to fill up from", kFillerDeckName);
  const int wanted = std::min(deck.EmptySlotsCount(), Count(filler->cardLibrary));
  for (int i = 0; i < wanted; ++i) deck.AddCard(filler->cardLibrary[i]);
}

void PlayerDataManager::SetInitialArmy() {
  if (!heroInUse) return;
  initialArmy = heroInUse->cardScript->cardArmy;
  UpdateOnlineString("initialArmy", EnumName(initialArmy));
}

void PlayerDataManager::UnlockAllHeroes(BlockingOverlay* overlay) {
  std::vector<CardArmy> missing;
  for (const RawCardScript* hero : fullHeroCollection) {
    if (!isHeroOwned(hero)) missing.push_back(hero->cardArmy);
  }
  Start(AddHeroList(std::move(missing), overlay));
  SavePlayerData();
}

// Grants run strictly one after another. The list is taken by value, so it stays alive in the
// coroutine while the routine is suspended.
Routine PlayerDataManager::AddHeroList(std::vector<CardArmy> armies, Ref<BlockingOverlay> overlay) {
  overlay->StartSpinning(true, true, true);
  for (const CardArmy army : armies) {
    // Shared with the callback, so the flag exists for as long as either side needs it. A failed
    // grant sets it too, and the loop goes on to the next army.
    const auto answered = std::make_shared<bool>(false);
    AddHero(army, [answered](bool) { *answered = true; });
    co_await Until([answered] { return *answered; });
  }
  // With nothing to grant there is no other wait, and the spinner would start and stop within one
  // frame.
  if (armies.empty()) co_await NextFrame();
  // Frames have passed since the start, so the overlay is tested before it is used again.
  if (overlay) overlay->StopSpinning();
}

// GrantPrize looks up the army's warlord and grants it as a further one, not the first, so the
// current warlord stays. An army without a warlord ends in done(false).
void PlayerDataManager::AddHero(CardArmy army, std::function<void(bool ok)> done) {
  const ItemData prize{.itemCategory = ShopItemCategory::WarlordUnlock, .itemArmy = army};
  GrantPrize(prize, [done](bool ok, const BackendError& error) {
    done(ok);
    if (!ok) Log::Warning("GrantPrize error: {}", error.message);
  });
}

}  // namespace sb
