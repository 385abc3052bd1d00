/*
 * Fetches the player's incoming friend requests and the responses to them in one request, and
 * stores both in the manager before it reports success. The keys asked for must match the keys
 * read in the handler.
 */
#include "base/json.h"
#include "player/account/backend_calls.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"

namespace sb {

void PlayerDataManager::RefreshFriendRequests(Completion done) {
  const auto onAnswer = [this, done](const TextMap& values) {
    const StoredValues data(values);
    data.Read("pendingFriendsRequest", pendingFriendRequests);
    data.Read("pendingFriendsResponse", pendingFriendResponses);
    done(true, {});
  };
  SendRequest(this, request::GetUserData{{"pendingFriendsRequest", "pendingFriendsResponse"}},
              onAnswer, Fails(done));
}

}  // namespace sb
