/*
 * Remembers which deck each player was last shown by each opponent, so that a later claim about
 * that opponent's cards can be checked against it. NoteCall reads the deck out of a relayed battle
 * message and files one entry for each player it reaches; Shown returns the deck if the entry is
 * recent and the cards agree. The entries stand in order of arrival and are also indexed by pair,
 * by owner and by sender's address, and Note and Forget must keep all of these in step. One mutex
 * guards them.
 */
#include "server/shown_decks.h"

#include <algorithm>

#include "base/clock.h"
#include "base/math.h"
#include "protocol/records/card_rules.h"
#include "protocol/relay_messages.h"
#include "server/content/server_content.h"
#include "server/relay/room_directory.h"

namespace sb {
namespace {

// The arguments of the battle message, in their order.
enum DeckDataArgument {
  kWarlord,
  kPower,
  kTrait,
  kDefense,
  kLevel,
  kCardsArgument = kDeckDataCardsArgument,
};

// The index is not checked here: Read first makes sure that the array reaches the cards argument.
std::optional<int> NumberAt(const Json& arguments, int index) {
  return TryFromJson<int>(arguments[static_cast<std::size_t>(index)]);
}

// Sorted, so that two decks compare equal whatever the order of their cards. The result holds
// views and must not outlive the cards.
std::vector<std::string_view> SortedIds(const std::vector<const CardFacts*>& cards) {
  std::vector<std::string_view> ids;
  for (const CardFacts* card : cards) ids.push_back(card->uniqueId);
  std::ranges::sort(ids);
  return ids;
}

std::vector<std::string_view> SortedIds(const CardCounts& cards) {
  std::vector<std::string_view> ids;
  for (const auto& [id, copies] : cards) {
    // Checked before the cast, which would turn -1 into an enormous number of copies. Two of a and
    // one of b give a, a, b.
    if (copies < 0 || copies > kDeckSize) return {};
    ids.insert(ids.end(), static_cast<std::size_t>(copies), id);
  }
  return ids;  // A map's keys come in order.
}

}  // namespace

ShownDecks::ShownDecks(ShownDeckLimits limits, const ServerContent* content)
    : limits(limits), content(content) {}

const ServerContent& ShownDecks::Content() const {
  return content ? *content : ServerContent::Shipped();
}

// None unless it is a warlord and a deck of our catalogue, with numbers for the rest.
std::shared_ptr<const ShownDeck> ShownDecks::Read(const relay::Call& call) const {
  const Json& arguments = call.arguments;
  if (!arguments.is_array() || arguments.size() <= static_cast<std::size_t>(kCardsArgument) ||
      !arguments[kWarlord].is_string()) {
    return nullptr;
  }
  const auto ids = TryFromJson<std::vector<std::string>>(arguments[kCardsArgument]);
  const auto power = NumberAt(arguments, kPower), trait = NumberAt(arguments, kTrait),
             defense = NumberAt(arguments, kDefense), level = NumberAt(arguments, kLevel);
  const CardFacts* warlord = Content().FindCard(arguments[kWarlord].get<std::string>());
  if (!ids || Count(*ids) > kDeckSize || !power || !trait || !defense || !level || !warlord ||
      !warlord->IsWarlord()) {
    return nullptr;
  }
  // The deck points at cards of the catalogue and does not copy them, so the content has to
  // outlive it.
  auto deck = std::make_shared<ShownDeck>(ShownDeck{.warlord = warlord,
                                                    .chosenHeroPower = *power,
                                                    .chosenHeroTrait = *trait,
                                                    .chosenDefenseBonus = *defense,
                                                    .warlordLevel = *level});
  for (const std::string& id : *ids) {
    const CardFacts* card = Content().FindCard(id);
    // One unknown or uncollectible card refuses the whole deck, so a shortened one is never shown.
    if (!card || !card->IsCollectible()) return nullptr;
    deck->cards.push_back(card);
  }
  return deck;
}

void ShownDecks::NoteCall(const Room& room, const std::string& senderId,
                          const std::string& senderAddress, const relay::Call& call) {
  if (call.method != kDeckDataMessage) return;
  // Shared by everybody who is shown it.
  const std::shared_ptr<const ShownDeck> deck = Read(call);
  const double now = Clock::RealSeconds();
  const std::lock_guard lock(mutex);
  for (const RelayPlayer& player : room.players) {
    // A target of 0 reaches everybody but the sender; any other reaches the player with that actor
    // number.
    if (player.name == senderId || (call.target != 0 && call.target != player.actorNumber)) {
      continue;
    }
    Note({player.name, senderId}, senderAddress, room.serial, deck, now);
  }
}

// Call it with the mutex held. It first drops expired entries from the front, where the oldest
// stand, then replaces the pair's entry and makes room within the limits. A null deck is filed as
// well, so it takes the place of an earlier good one.
void ShownDecks::Note(const Pair& pair, const std::string& address, std::int64_t room,
                      const std::shared_ptr<const ShownDeck>& deck, double now) {
  while (!entries.empty() && now - entries.front().at >= limits.seconds) Forget(entries.begin());

  // The viewer's game takes the first deck of a battle: one that the owner changes in the same room
  // is taken for neither. One that breaks the rules shows nothing.
  std::shared_ptr<const ShownDeck> kept = deck;
  if (const auto earlier = byPair.find(pair); earlier != byPair.end()) {
    const Entry& before = *earlier->second;
    if (before.room == room &&
        (!deck || !before.deck || SortedIds(before.deck->cards) != SortedIds(deck->cards) ||
         before.deck->warlord != deck->warlord ||
         before.deck->chosenHeroPower != deck->chosenHeroPower ||
         before.deck->chosenHeroTrait != deck->chosenHeroTrait ||
         before.deck->chosenDefenseBonus != deck->chosenDefenseBonus ||
         before.deck->warlordLevel != deck->warlordLevel)) {
      // A null entry stays null for its room: after deck A and then B, sending A again meets the
      // empty entry and is refused too. Sending A twice keeps A, and another room starts afresh.
      kept = nullptr;
    }
    // Only after the comparison, which refers into this entry, and before the limits are counted,
    // so that a replacement does not push out somebody else's entry.
    Forget(earlier->second);
  }

  Queue& ofOwner = byOwner[pair.second];
  if (ofOwner.size() >= limits.viewersOfAnOwner) Forget(ofOwner.front());
  Queue* ofAddress = address.empty() ? nullptr : &byAddress[address];
  if (ofAddress && ofAddress->size() >= limits.ofAnAddress) Forget(ofAddress->front());
  if (entries.size() >= limits.inAll) Forget(entries.begin());

  entries.push_back({.pair = pair, .address = address, .deck = kept, .room = room, .at = now});
  const auto entry = std::prev(entries.end());
  // Forgetting the oldest above may have emptied and dropped these queues.
  Queue& owners = byOwner[pair.second];
  // The entry keeps its own place in each queue, so Forget can take it out without a search.
  entry->ofOwner = owners.insert(owners.end(), entry);
  if (!address.empty()) {
    Queue& addresses = byAddress[address];
    entry->ofAddress = addresses.insert(addresses.end(), entry);
  }
  byPair[pair] = entry;
}

// The entry itself goes last, since its pair, address and places in the queues are needed until
// then. Emptied queues are dropped, so the indexes do not grow with every owner and address ever
// seen.
void ShownDecks::Forget(Entries::iterator entry) {
  byPair.erase(entry->pair);
  const auto owner = byOwner.find(entry->pair.second);
  owner->second.erase(entry->ofOwner);
  if (owner->second.empty()) byOwner.erase(owner);
  if (!entry->address.empty()) {
    const auto address = byAddress.find(entry->address);
    address->second.erase(entry->ofAddress);
    if (address->second.empty()) byAddress.erase(address);
  }
  entries.erase(entry);
}

std::shared_ptr<const ShownDeck> ShownDecks::Shown(const std::string& viewerId,
                                                   const std::string& ownerId,
                                                   const CardCounts& cards) const {
  const std::lock_guard lock(mutex);
  const auto shown = byPair.find({viewerId, ownerId});
  if (shown == byPair.end()) return nullptr;
  const Entry& entry = *shown->second;
  // Expired entries are removed only when another deck is noted, so the age has to be tested here
  // as well.
  const bool isRecent = Clock::RealSeconds() - entry.at < limits.seconds;
  return isRecent && entry.deck && SortedIds(entry.deck->cards) == SortedIds(cards) ? entry.deck
                                                                                    : nullptr;
}

std::size_t ShownDecks::Kept() const {
  const std::lock_guard lock(mutex);
  return entries.size();
}

}  // namespace sb
