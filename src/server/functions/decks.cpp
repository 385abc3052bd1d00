// The decks that a warlord's character keeps, and the check of an opponent's deck.
#include <limits>
#include <set>

#include "protocol/records/account_calls.h"
#include "protocol/records/account_data.h"
#include "protocol/records/card_rules.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/function_table.h"
#include "server/functions/progress_rules.h"
#include "server/functions/warlords.h"
#include "server/refusal.h"
#include "server/settings.h"

namespace sb {
namespace {

constexpr std::size_t kMaxIdBytes = 64;

// Empty unless every card can be owned and none is there too often.
std::optional<int> SizeIfLegal(const ServerContent& content, const CardCounts& cards) {
  int size = 0;
  for (const auto& [cardId, copies] : cards) {
    const CardFacts* card = content.FindCard(cardId);
    if (!card || !card->IsCollectible() || copies < 1 || copies > kMaxCopiesInDeck)
      return std::nullopt;
    size += copies;
  }
  return size;
}

// As JSON, which keeps the decks in the order of their making.
Json DecksOf(const Character& warlord) { return warlord.data.Get<Json>("Decks", Json::object()); }

void UpdateDecks(CallContext& call, const UpdateDeckArgs& args) {
  const Character warlord = call.caller.CharacterWithId(args.CharacterId);
  const auto deck = TryFromJsonText<OnlineDeckData>(args.Deck);
  Require(deck && deck->Id == args.DeckId && !deck->Id.empty() && deck->Id.size() <= kMaxIdBytes &&
              deck->Name.size() <= kMaxDeckNameBytes && deck->LastEditTime >= 0,
          "The deck cannot be read.");
  const std::optional<int> size = SizeIfLegal(call.Content(), deck->Cards);
  Require(size && *size <= kDeckSize, "The deck breaks the rules.");

  Json decks = DecksOf(warlord);
  decks[deck->Id] = ToJson(*deck);
  Require(Count(decks) <= AuthoredProgressRules().maxDecksPerWarlord, "There are too many decks.");
  warlord.data.Set("Decks", decks);
}

// A deck that was never uploaded is deleted just as well.
void DeleteDeck(CallContext& call, const DeleteDeckArgs& args) {
  const Character warlord = call.caller.CharacterWithId(args.CharacterId);
  Json decks = DecksOf(warlord);
  decks.erase(args.DeckId);
  warlord.data.Set("Decks", decks);
}

// A new deck is chosen before it is uploaded, so it need not be here yet.
void UpdateCurrentCharacterDeck(CallContext& call, const CurrentDeckArgs& args) {
  Require(args.CurrentDeck.size() <= kMaxIdBytes, "That is no deck's id.");
  call.caller.CharacterWithId(args.CharacterId).data.SetText("CurrentDeck", args.CurrentDeck);
}

// Every warlord has the first of each kind of skill from the start; a further one needs its level.
bool IsUnlocked(int chosen, int count, int level, const auto& unlockLevelOf) {
  return chosen == 0 || (chosen > 0 && chosen < count && unlockLevelOf(chosen) <= level);
}

// As the owner's game would show it: a warlord that the owner has, at no higher level than its
// experience gives, with skills that the level unlocks, and no more than one army beside its own
// among the cards.
bool LeadsAsOwned(const ServerContent& content, const Player& owner, const ShownDeck& shown) {
  const CardFacts& warlord = *shown.warlord;
  const std::optional<Character> character = FindWarlord(owner, warlord.uniqueId);
  const int level = shown.warlordLevel;
  // A game whose last result went unanswered may not know of the experience that it brought; a
  // lower level only locks skills.
  if (!character || level < 1 || level > WarlordLevel(*character)) return false;

  const auto skillCard = [&](const std::vector<std::string>& skills) {
    return [&](int chosen) {
      const CardFacts* skill = content.FindCard(skills[static_cast<std::size_t>(chosen)]);
      return skill ? skill->levelUnlock : std::numeric_limits<int>::max();
    };
  };
  const auto power = [&](int chosen) {
    return warlord.activeAbilities[static_cast<std::size_t>(chosen)].minHeroLevel;
  };
  if (!IsUnlocked(shown.chosenHeroPower, Count(warlord.activeAbilities), level, power) ||
      !IsUnlocked(shown.chosenHeroTrait, Count(warlord.heroTrait), level,
                  skillCard(warlord.heroTrait)) ||
      !IsUnlocked(shown.chosenDefenseBonus, Count(warlord.defenseBonus), level,
                  skillCard(warlord.defenseBonus))) {
    return false;
  }

  std::set<CardArmy> otherArmies;
  for (const CardFacts* card : shown.cards) {
    if (card->cardArmy != CardArmy::Neutral && card->cardArmy != warlord.cardArmy)
      otherArmies.insert(card->cardArmy);
  }
  return otherArmies.size() <= 1;
}

// Only the deck that the opponent has shown the caller, so that nobody can ask about any other.
bool ValidateDeck(CallContext& call, const ValidateDeckArgs& args) {
  const auto deck = TryFromJsonText<AnnouncedDeck>(args.Deck);
  const std::shared_ptr<const ShownDeck> shown =
      deck && call.settings.shownDecks
          ? call.settings.shownDecks->Shown(call.caller.Id(), args.PlayerBackendId, deck->Cards)
          : nullptr;
  if (!shown) return false;
  const Player owner = call.PlayerWithId(args.PlayerBackendId);
  const Inventory collection = owner.Items();
  return SizeIfLegal(call.Content(), deck->Cards) == kDeckSize &&
         std::ranges::all_of(
             deck->Cards,
             [&](const auto& entry) { return collection.CopiesOf(entry.first) >= entry.second; }) &&
         LeadsAsOwned(call.Content(), owner, *shown);
}

}  // namespace

void AddDeckFunctions(FunctionTable& table) {
  table.Add("updateDecks", UpdateDecks);
  table.Add("deleteDeck", DeleteDeck);
  table.Add("updateCurrentCharacterDeck", UpdateCurrentCharacterDeck);
  table.Add("validateDeck", ValidateDeck);
}

}  // namespace sb
