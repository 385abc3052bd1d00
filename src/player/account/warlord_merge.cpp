/*
 * Turns downloaded characters into owned warlords and their decks. MergeWarlords replaces the
 * warlords as a whole when any character came, while decks are merged one by one: AddWarlord
 * rebuilds each stored deck, and MergeDeck keeps whichever of it and its local twin was edited
 * later. Decks found only on the device stay. The current warlord and deck are chosen last, since
 * both are looked up among the merged ones.
 */
#include "cards/decks/card_deck.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "player/account/account_merge.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "protocol/records/account_data.h"
#include "protocol/records/card_rules.h"

namespace sb {
namespace {

using Deck = std::shared_ptr<CardDeck>;

Deck FirstDeck(const PlayerProfile& profile, const std::function<bool(const CardDeck&)>& matches) {
  const auto deck = std::ranges::find_if(profile.customDecks, [&](auto& d) { return matches(*d); });
  return deck == profile.customDecks.end() ? nullptr : *deck;
}

Deck DeckWithId(const PlayerProfile& profile, const std::string& id) {
  return FirstDeck(profile, [&](const CardDeck& deck) { return deck.deckId == id; });
}

Deck FirstDeckOf(const PlayerProfile& profile, const RawCardScript* hero) {
  return FirstDeck(profile, [&](const CardDeck& deck) { return deck.deckHero == hero; });
}

// The back end keeps no deck of more cards than a deck holds, nor under a longer name than its own
// limit, so such a record is none of its decks.
bool IsKeptDeck(const OnlineDeckData& record) {
  if (record.Name.size() <= kMaxDeckNameBytes && std::ssize(record.Cards) <= kDeckSize) return true;
  Log::Warning("A deck {} of {} cards under a name of {} bytes is not taken", record.Id,
               record.Cards.size(), record.Name.size());
  return false;
}

Deck DeserializeDeck(const PlayerContent& content, const std::string& heroId, int deckIndex,
                     const OnlineDeckData& record) {
  CustomDeckData saved{record.Name, record.Id, heroId, {}, deckIndex, {record.LastEditTime}};
  // A card is listed once for each copy. The clamp makes a negative count add none and stops a
  // huge one at deckSize.
  for (const auto& [cardId, copies] : record.Cards) {
    saved.cardID.insert(saved.cardID.end(), std::clamp(copies, 0, GameStaticData::deckSize),
                        cardId);
  }
  return std::make_shared<CardDeck>(saved, content.fullCardCollection, content.fullHeroCollection);
}

// A deck saved before decks had ids is taken to be the first one downloaded for its warlord.
Deck LocalTwinOf(const PlayerProfile& profile, const CardDeck& downloaded) {
  if (Deck same = DeckWithId(profile, downloaded.deckId)) return same;
  Deck nameless = FirstDeck(profile, [&](const CardDeck& deck) {
    return deck.deckId.empty() && deck.deckHero == downloaded.deckHero;
  });
  // Writing the id onto the local deck ties the two together: if the local one is newer and stays,
  // the next download finds it by id, and another deck downloaded for this warlord cannot claim it
  // too.
  if (nameless) nameless->deckId = downloaded.deckId;
  return nameless;
}

void MergeDeck(PlayerDataManager& playerData, const Deck& downloaded) {
  const Deck local = LocalTwinOf(playerData, *downloaded);
  // On equal times the downloaded deck wins.
  if (local && local->lastEditTime > downloaded->lastEditTime) return;

  std::erase(playerData.customDecks, local);
  // A deck with empty slots is completed below and then differs from the back end's, so it is not
  // marked as synced.
  downloaded->syncedToServer = downloaded->EmptySlotsCount() <= 0;
  if (!downloaded->syncedToServer) {
    Log::Warning("The downloaded deck {} is incomplete", downloaded->deckName);
    playerData.CompleteUnfinishedDeck(*downloaded);
  }
  playerData.customDecks.push_back(downloaded);
}

void AddWarlord(PlayerDataManager& playerData, const std::string& characterId,
                const StoredValues& data) {
  const RawCardScript* card = playerData.GetHeroCard(data.Text("CardId"));
  // An unknown card loses only this warlord and its stored decks; the remaining characters are
  // still merged.
  if (!card) return Log::Error("The character {} is no known warlord", characterId);

  const auto skill = [&](const char* key) {
    // An absent number reads as 0, and one that fits no ChosenSkill becomes First.
    return EnumFromNumber<ChosenSkill>(data.Get<int>(key).value_or(0)).value_or(ChosenSkill::First);
  };
  const auto hero = std::make_shared<OwnedHero>(card, data.Get<int>("XP").value_or(1), characterId);
  hero->chosenHeroTrait = skill("TraitId");
  hero->chosenDefenseBonus = skill("DefenseBonusId");
  hero->chosenHeroPower = skill("PowerId");
  hero->chosenMercBonus = skill("MercBonusId");
  hero->currentDeckId = data.Text("CurrentDeck");
  hero->syncedToServer = true;
  playerData.ownedHeroCollection.push_back(hero);

  int deckIndex = 0;
  for (const Json& json : data.Get<Json>("Decks").value_or(Json::object())) {
    if (const auto record = TryFromJson<OnlineDeckData>(json); record && IsKeptDeck(*record)) {
      // The index advances only for records that are taken, so it has no gaps: if the second of
      // three is refused, the others get 0 and 1.
      MergeDeck(playerData, DeserializeDeck(playerData, card->uniqueId, deckIndex++, *record));
    }
  }
  // Its grant was cut short before the deck was made, and a warlord without one cannot be played.
  if (!FirstDeckOf(playerData, card)) playerData.CreateWarlordDefaultDeck(card, false, {});
}

void ChooseCurrentWarlordAndDeck(PlayerDataManager& playerData) {
  const StoredValues userData(playerData.onlinePlayerData->Data);
  const auto& heroes = playerData.ownedHeroCollection;
  const bool isNamed = userData.Has("currentHero");
  std::shared_ptr<OwnedHero> hero = heroes.empty() ? nullptr : heroes.front();
  if (isNamed)
    hero = playerData.FindOwnedHero(playerData.GetHeroCard(userData.Text("currentHero")));
  playerData.SetCurrentHero(hero);

  // The deck in use may just have been replaced by its downloaded twin.
  const Deck& inUse = playerData.currentPlayerDeck();
  Deck deck = inUse ? DeckWithId(playerData, inUse->deckId) : nullptr;
  if (hero && isNamed && !hero->currentDeckId.empty())
    deck = DeckWithId(playerData, hero->currentDeckId);
  // Whatever deck was found above must belong to the chosen warlord; otherwise that warlord's
  // first deck is taken.
  if (hero && (!deck || deck->deckHero != hero->cardScript))
    deck = FirstDeckOf(playerData, hero->cardScript);
  playerData.SetCurrentPlayerDeck(deck);
}

}  // namespace

void MergeWarlords(PlayerDataManager& playerData, const HeroesOnlineData& characters) {
  // An account without characters leaves the device's warlords in the collection.
  if (!characters.heroesData.empty()) playerData.ownedHeroCollection.clear();
  for (const auto& [characterId, data] : characters.heroesData) {
    // Each entry holds its data by now, as DownloadHeroesData hands the list on only when none
    // lacks it.
    AddWarlord(playerData, characterId, StoredValues(*data));
  }
  std::ranges::reverse(playerData.ownedHeroCollection);
  if (playerData.onlinePlayerData) ChooseCurrentWarlordAndDeck(playerData);
}

}  // namespace sb
