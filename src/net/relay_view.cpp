/*
 * Sends a named call through the relay client and runs this view's own handler of that name at
 * once whenever the local player is among the receivers.
 */
#include "net/relay_view.h"

#include <algorithm>

#include "base/log.h"
#include "net/relay_client.h"

namespace sb {

RelayView::RelayView(RelayClient& relay, std::string viewName)
    : client(&relay), name(std::move(viewName)) {
  client->views.push_back(this);
}

RelayView::~RelayView() {
  // Taken off the list so that the client is not left with a dangling pointer; once the client has
  // gone there is no list.
  if (client) std::erase(client->views, this);
}

void RelayView::Call(const RelayPlayer* player, const std::string& method,
                     Json::array_t arguments) {
  if (!client || !client->InRoom()) return Log::Warning("{} was not sent: not in a room", method);
  const Json list(std::move(arguments));
  // A copy, so the sender stays valid whatever the handler does to the room.
  const RelayPlayer self = client->LocalPlayer();
  if (!player) {
    // Actor number 0 stands for the whole room.
    client->SendCall(0, name, method, list);
    return Receive(self, method, list);
  }
  if (player->name == self.name) return Receive(self, method, list);

  // By name, since a player who left and came back has a new actor number.
  const std::vector<RelayPlayer>& players = client->Room()->players;
  const auto target = std::ranges::find(players, player->name, &RelayPlayer::name);
  if (target != players.end()) client->SendCall(target->actorNumber, name, method, list);
}

void RelayView::Receive(const RelayPlayer& sender, const std::string& method,
                        const Json& arguments) const {
  const auto found = handlers.find(method);
  if (found == handlers.end()) return Log::Error("{} made an unknown call", sender.name);
  const Handler handler = found->second;  // A copy: the handler may destroy this view.
  RunProtected(method, [&] {
    // False means that the arguments did not fit and the method was not run.
    if (!handler(arguments, sender)) Log::Error("{} sent a malformed {}", sender.name, method);
  });
}

}  // namespace sb
