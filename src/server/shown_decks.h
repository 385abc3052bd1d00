// The decks that players have shown each other in the rooms of the relay. The back end checks a
// deck against a collection only for a player who was shown that very deck by its owner, so that
// nobody learns more of another's collection than the opponent of a battle does.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/records/account_calls.h"

namespace sb {

namespace relay {
struct Call;
}
struct CardFacts;
class ServerContent;
struct Room;

// A deck of our catalogue as a battle message showed it, with the warlord that leads it.
struct ShownDeck {
  const CardFacts* warlord = nullptr;
  int chosenHeroPower = 0;
  int chosenHeroTrait = 0;
  int chosenDefenseBonus = 0;
  int warlordLevel = 0;
  std::vector<const CardFacts*> cards;  // A copy a place, in the catalogue's order.
};

// Each is a bound on what is kept. A deck is checked within moments of its arrival: the oldest
// give way to the newest.
struct ShownDeckLimits {
  double seconds = 15 * 60;
  std::size_t viewersOfAnOwner = 8;  // The opponent of a battle is one.
  std::size_t ofAnAddress = 2048;    // By the owners who show them from there.
  std::size_t inAll = 65536;
};

class ShownDecks {
 public:
  // With the shipped content unless given one, which must outlive this.
  explicit ShownDecks(ShownDeckLimits limits = {}, const ServerContent* content = nullptr);

  // Any thread may call these.
  // Notes the deck of a battle message that a player sends to the others in the room, from that
  // address (empty for none that counts).
  void NoteCall(const Room& room, const std::string& senderId, const std::string& senderAddress,
                const relay::Call& call);
  // What the owner lately showed the viewer, provided that it was exactly these cards and that the
  // owner showed nothing else in that room.
  std::shared_ptr<const ShownDeck> Shown(const std::string& viewerId, const std::string& ownerId,
                                         const CardCounts& cards) const;
  std::size_t Kept() const;  // Viewer and owner pairs.

 private:
  struct Entry;
  using Entries = std::list<Entry>;
  using Queue = std::list<Entries::iterator>;        // Oldest first.
  using Pair = std::pair<std::string, std::string>;  // The viewer, and the owner.

  struct Entry {
    Pair pair;
    std::string address;
    std::shared_ptr<const ShownDeck> deck;  // None when the owner showed nothing that counts.
    std::int64_t room;
    double at;
    Queue::iterator ofOwner, ofAddress;
  };

  const ServerContent& Content() const;
  std::shared_ptr<const ShownDeck> Read(const relay::Call& call) const;
  void Note(const Pair& pair, const std::string& address, std::int64_t room,
            const std::shared_ptr<const ShownDeck>& deck, double now);
  void Forget(Entries::iterator entry);

  const ShownDeckLimits limits;
  const ServerContent* const content;
  mutable std::mutex mutex;
  Entries entries;  // Oldest first.
  std::map<Pair, Entries::iterator> byPair;
  std::unordered_map<std::string, Queue> byOwner;
  std::unordered_map<std::string, Queue> byAddress;
};

}  // namespace sb
