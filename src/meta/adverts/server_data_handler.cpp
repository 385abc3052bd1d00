/*
 * Sends the grantAdReward call and turns either outcome into one call of the callback.
 */
#include "meta/adverts/server_data_handler.h"

#include "player/account/backend_calls.h"
#include "protocol/records/progress_calls.h"

namespace sb {

void ServerDataHandler::GrantAdReward(Object* owner, AdRewarded done) {
  CallFunction(
      owner, Recorded(FunctionCall("grantAdReward")),
      [done](const ServerFunctionResult& answer) {
        // An unreadable answer still arrives as a success, with default values and an empty error.
        const AdvertReward reward = answer.As<AdvertReward>().value_or(AdvertReward());
        done(reward.AdReward, reward.AdsWatchedToday, {});
      },
      [done](const BackendError& error) { done(0, 0, error); });
}

}  // namespace sb
