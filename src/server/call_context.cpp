/*
 * Gives an operation the content it runs against, the shipped content where the settings bring
 * none, and turns player ids into existing players.
 */
#include "server/call_context.h"

#include "server/content/server_content.h"
#include "server/settings.h"

namespace sb {

const ServerContent& CallContext::Content() const {
  return settings.content ? *settings.content : ServerContent::Shipped();
}

Player CallContext::PlayerWithId(const std::string& playerId) const {
  const Player player(store, playerId);
  Require(player.Exists(), "There is no such player.", BackendErrorCode::AccountNotFound);
  return player;
}

}  // namespace sb
