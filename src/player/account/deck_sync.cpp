/*
 * Keeps the back end's copy of the player's decks and warlord choices in step with the device.
 * Each method packs its arguments into a record, names a server function and reports through its
 * completion. Local state follows the answer: a deck is marked as synced, or removed from
 * customDecks, only after the back end has agreed.
 */
#include "base/log.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "protocol/records/account_calls.h"

namespace sb {
namespace {

// Empty for a warlord that is not owned, or that the back end has never heard of. The back end
// refuses that as it does any character that is not the caller's.
std::string CharacterIdOf(const std::shared_ptr<OwnedHero>& hero) {
  return hero ? hero->backendCharacterId : "";
}

// The cards stand in the order of their first place in the deck.
Json DeckRecord(const CardDeck& deck) {
  Json cards = Json::object();
  for (const RawCardScript* card : deck.cardLibrary) {
    // A card that comes again writes to the same key, so the library A, B, A gives two entries,
    // not three.
    cards[card->uniqueId] = deck.CardCopiesInDeck(card);
  }
  return {{"Id", deck.deckId},
          {"Name", deck.deckName},
          {"Cards", cards},
          {"LastEditTime", deck.lastEditTime.ticks}};
}

}  // namespace

int PlayerDataManager::GetHeroDeckCount(const RawCardScript* hero) const {
  // Heroes are matched by the address of their definition.
  return static_cast<int>(std::ranges::count(customDecks, hero, &CardDeck::deckHero));
}

void PlayerDataManager::UploadUnsyncedDeck(std::shared_ptr<CardDeck> deck, Completion done) {
  // An empty completion is replaced here, so the calls below need no check.
  if (!done) done = [](bool, const BackendError&) {};
  if (deck->syncedToServer) return done(true, {});

  const UpdateDeckArgs args{CharacterIdOf(FindOwnedHero(deck->deckHero)),
                            JsonText(DeckRecord(*deck)), deck->deckId};
  CallForEffect(this, FunctionCall("updateDecks", args), [=](bool ok, const BackendError& error) {
    // After a failure the mark stays off, so the next call sends the deck again.
    if (ok) deck->syncedToServer = true;
    done(ok, error);
  });
}

void PlayerDataManager::DeleteDeck(std::shared_ptr<CardDeck> deck,
                                   std::function<void(bool ok)> done) {
  const DeleteDeckArgs args{CharacterIdOf(FindOwnedHero(deck->deckHero)), deck->deckId};
  CallForEffect(this, FunctionCall("deleteDeck", args), [=, this](bool ok, const BackendError&) {
    // Decks are compared by value, not by pointer, so every held deck equal to this one goes.
    // After a failure the list is left alone.
    if (ok) std::erase_if(customDecks, [&](const auto& held) { return *held == *deck; });
    done(ok);
  });
}

void PlayerDataManager::UpdateCurrentCharacterDeck() {
  // A missing hero gives an empty id too, so this one test also guards the access to heroInUse
  // below. Nobody waits for the answer, and a failure is only logged.
  if (CharacterIdOf(heroInUse).empty() || !deckInUse) return;
  const CurrentDeckArgs args{heroInUse->backendCharacterId, deckInUse->deckId};
  CallFunction(this, FunctionCall("updateCurrentCharacterDeck", args));
}

void PlayerDataManager::UploadHeroSkills(Completion done) {
  // Fails builds a handler that is called on the spot, which also covers an empty done.
  if (!IsLoggedIn() || !heroInUse) return Fails(done)(GetConnectionError());
  const HeroSkillsArgs args{.CharacterId = heroInUse->backendCharacterId,
                            .TraitId = static_cast<int>(heroInUse->chosenHeroTrait),
                            .DefenseBonusId = static_cast<int>(heroInUse->chosenDefenseBonus),
                            .PowerId = static_cast<int>(heroInUse->chosenHeroPower),
                            .MercBonusId = static_cast<int>(heroInUse->chosenMercBonus)};
  CallForEffect(this, FunctionCall("updateHeroSkills", args), std::move(done));
}

void PlayerDataManager::ValidatePlayerDeck(const std::string& opponentId, const Json& deck,
                                           Completion done) {
  // An invalid deck and a failed call both give false. They differ in the error: the verdict comes
  // with an empty one, a failure or a missing result with a filled one. The completion must be
  // set, as the verdict is passed on without a check.
  CallForResult<bool>(
      this, FunctionCall("validateDeck", ValidateDeckArgs{opponentId, JsonText(deck)}),
      [done](bool valid) { done(valid, {}); }, Fails(done));
}

}  // namespace sb
