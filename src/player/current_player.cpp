/*
 * Keeps the player's identity and current choices: the displayed name, the login, and the warlord
 * and deck in use. Setting a deck can also switch the warlord, and the result is written locally
 * before it is sent online. The lookups for heroes and quests serve the rest of the class.
 */
#include <algorithm>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "net/connection.h"
#include "player/player_data_manager.h"

namespace sb {

namespace {

constexpr std::string_view kGuestTerm = "MenuLogin/Guest";

}  // namespace

// The guest's word is stored as the name, so it may be that of the language before.
const std::string& PlayerDataManager::playerName() {
  if (HasGuestName()) storedPlayerName = Translate(kGuestTerm);
  return storedPlayerName;
}

// An online name rules out a guest. Otherwise an empty name, or the guest word in any supported
// language, counts as one, even if the player typed that word.
bool PlayerDataManager::HasGuestName() const {
  if (!GameStaticData::playerNameOnline.empty()) return false;
  return storedPlayerName.empty() ||
         std::ranges::any_of(Localization::Languages(), [&](const Language& language) {
           return storedPlayerName == Localization::TranslateIn(language.code, kGuestTerm);
         });
}

// A guest's label gets the term itself, other labels the finished text.
void PlayerDataManager::ShowPlayerName(Text& label) {
  HasGuestName() ? label.SetTerm(std::string(kGuestTerm)) : label.SetPlainText(playerName());
}

bool PlayerDataManager::hasOnlineAccount() const { return !GameStaticData::loginName.empty(); }

bool PlayerDataManager::IsLoggedIn() const {
  // Exists is tested first, so Backend is not asked for when there is no connection.
  return Connection::Exists() && Connection::Backend().IsLoggedIn();
}

void PlayerDataManager::SetLoginData(std::string loginName, std::string loginPassword) {
  GameStaticData::loginName = std::move(loginName);
  GameStaticData::loginPassword = std::move(loginPassword);
}

void PlayerDataManager::LogoutBackend() {
  if (IsLoggedIn()) Connection::Backend().ForgetCredentials();
}

// Setting a hero marks the timed events as unsynced, even when it is the same hero again.
void PlayerDataManager::SetCurrentHero(std::shared_ptr<OwnedHero> hero) {
  heroInUse = std::move(hero);
  timedEventsSynced = false;
}

void PlayerDataManager::SetCurrentPlayerDeck(std::shared_ptr<CardDeck> deck) {
  if (deck && deck->deckHero && heroInUse && heroInUse->cardScript != deck->deckHero) {
    // The current deck always belongs to the current warlord, so a deck of a warlord the
    // player lacks leaves both as they were.
    std::shared_ptr<OwnedHero> owned = FindOwnedHero(deck->deckHero);
    if (!owned) return Log::Error("The warlord of deck {} is not owned", deck->deckName);
    deckInUse = std::move(deck);
    SetCurrentHero(std::move(owned));
  } else {
    deckInUse = std::move(deck);
    // A null deck, or one without a hero, still becomes current, but nothing is recorded on the
    // warlord or sent.
    if (!deckInUse || !deckInUse->deckHero || !heroInUse) return;
  }
  // Set before the login test, so the warlord remembers its deck offline too.
  heroInUse->currentDeckId = deckInUse->deckId;

  if (!IsLoggedIn()) return;
  UpdateOnlineUserData(
      {{"currentDeck", deckInUse->deckId}, {"currentHero", heroInUse->cardScript->uniqueId}});
  UpdateCurrentCharacterDeck();
}

const RawCardScript* PlayerDataManager::GetHeroCard(std::string_view uniqueId) const {
  return heroCollection->GetCard(uniqueId);
}

std::shared_ptr<OwnedHero> PlayerDataManager::FindOwnedHero(const RawCardScript* heroCard) const {
  const auto found = std::ranges::find(ownedHeroCollection, heroCard, &OwnedHero::cardScript);
  return found == ownedHeroCollection.end() ? nullptr : *found;
}

// One-off quests are searched first and win if both collections know the id.
const BasicQuestScript* PlayerDataManager::FindQuest(std::string_view uniqueId) const {
  const BasicQuestScript* oneOff = oneOffQuestCollection->Find(uniqueId);
  return oneOff ? oneOff : questCollection->Find(uniqueId);
}

}  // namespace sb
