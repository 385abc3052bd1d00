// The decks that players have shown each other in the rooms of the relay. The back end checks a
// deck against a collection only for a player who was shown that very deck by its owner, so that
// nobody learns more of another's collection than the opponent of a battle does.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "protocol/records/account_calls.h"

namespace sb {

namespace relay {
struct Call;
}
struct RelayRoom;

class ShownDecks {
 public:
  // Any thread may call these.
  // Notes the deck of a battle message that a player sends to the others in the room.
  void NoteCall(const RelayRoom& room, const std::string& senderId, const relay::Call& call);
  // Whether the owner lately showed the viewer exactly these cards.
  bool WasShown(const std::string& viewerId, const std::string& ownerId,
                const CardCounts& cards) const;

 private:
  struct Shown {
    CardCounts cards;
    double at;
  };
  using Pair = std::pair<std::string, std::string>;  // The viewer, and the owner.

  void Forget(double now);

  mutable std::mutex mutex;
  std::map<Pair, Shown> decks;
  std::size_t sizeAfterForgetting = 0;
};

}  // namespace sb
