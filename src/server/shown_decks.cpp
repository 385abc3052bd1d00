#include "server/shown_decks.h"

#include "base/clock.h"
#include "protocol/records/card_rules.h"
#include "protocol/relay_messages.h"

namespace sb {
namespace {

// A deck is checked within moments of its arrival; this allows for a slow connection.
constexpr double kShownForSeconds = 15 * 60;

std::optional<CardCounts> CardsOf(const relay::Call& call) {
  if (!call.arguments.is_array() ||
      call.arguments.size() <= static_cast<std::size_t>(kDeckDataCardsArgument)) {
    return std::nullopt;
  }
  const auto ids = TryFromJson<std::vector<std::string>>(call.arguments[kDeckDataCardsArgument]);
  if (!ids || Count(*ids) > kDeckSize) return std::nullopt;
  CardCounts cards;
  for (const std::string& id : *ids) ++cards[id];
  return cards;
}

}  // namespace

void ShownDecks::NoteCall(const RelayRoom& room, const std::string& senderId,
                          const relay::Call& call) {
  if (call.method != kDeckDataMessage) return;
  const std::optional<CardCounts> cards = CardsOf(call);
  const double now = Clock::RealSeconds();
  const std::lock_guard lock(mutex);
  for (const RelayPlayer& player : room.players) {
    if (player.name == senderId || (call.target != 0 && call.target != player.actorNumber)) {
      continue;
    }
    // The latest deck counts; one that breaks the rules shows nothing.
    const Pair pair{player.name, senderId};
    if (cards) {
      decks[pair] = {*cards, now};
    } else {
      decks.erase(pair);
    }
  }
  if (decks.size() > 2 * sizeAfterForgetting + 1024) Forget(now);
}

bool ShownDecks::WasShown(const std::string& viewerId, const std::string& ownerId,
                          const CardCounts& cards) const {
  const std::lock_guard lock(mutex);
  const auto shown = decks.find({viewerId, ownerId});
  return shown != decks.end() && Clock::RealSeconds() - shown->second.at < kShownForSeconds &&
         shown->second.cards == cards;
}

void ShownDecks::Forget(double now) {
  std::erase_if(decks,
                [&](const auto& entry) { return now - entry.second.at >= kShownForSeconds; });
  sizeAfterForgetting = decks.size();
}

}  // namespace sb
