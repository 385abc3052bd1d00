// What a game is told when it has signed in.
#include "server/functions/connection.h"

#include "protocol/dotted_version.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "server/call_context.h"
#include "server/content/catalogue.h"
#include "server/functions/calendar.h"
#include "server/functions/events/event_run.h"
#include "server/functions/function_table.h"
#include "server/functions/matches.h"
#include "server/functions/news.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/progress_rules.h"
#include "server/functions/shop/bundles.h"
#include "server/settings.h"

namespace sb {
namespace {

constexpr char kProfileVersionKey[] = "ProfileVersion";

// An older game than the newest that has played the account refuses to touch it.
void StampProfileVersion(const CallContext& call) {
  const DataBag data = call.caller.UserData();
  // A version that was never published would lock the player out of every real one.
  if (IsNewerVersion(call.clientVersion, call.settings.publishedVersion)) return;
  // An account without a stamp counts as 0.0 and so takes the version that plays it first. After
  // that the stamp can only rise: a 1.2 game on an account stamped 1.4 leaves 1.4 standing.
  if (IsNewerVersion(call.clientVersion, data.Text(kProfileVersionKey).value_or("0.0"))) {
    data.SetText(kProfileVersionKey, call.clientVersion);
  }
}

ConnectionResult OnPlayerConnected(CallContext& call, const PlayerConnectedArgs&) {
  const ProgressRules& rules = AuthoredProgressRules();
  StampProfileVersion(call);

  ConnectionResult result;
  // A game of the published version is valid, and so is a newer one; only an older one is told
  // that it is not.
  result.VersionValid = !IsNewerVersion(call.settings.publishedVersion, call.clientVersion);
  result.ActiveExpansions = rules.activeExpansions;
  result.AdSettings = rules.adverts;
  result.ConnectionSettings = rules.connection;
  result.NewRating = RatingOf(call.caller);
  result.CurrentSeason = SeasonAt(call.now);

  result.DailyStore = Catalogue::kDailyStore;
  result.PackBoxes = LoadPackBoxes(call.caller);
  // Written back at once, so that the stored boxes are the ones that the answer shows.
  SavePackBoxes(call.caller, result.PackBoxes);

  const Bulletin bulletin = PublishedBy(call.now);
  result.NewsGeneral = bulletin.general;
  result.NewsBalance = bulletin.balance;
  result.LastMessageReadTime = LastMessageReadTime(call.caller);

  DescribeEvents(call, result);
  // Read last, because StampProfileVersion and DescribeEvents write to the same user data; a read
  // further up would miss what they changed.
  result.Data = call.caller.UserData().Texts();
  return result;
}

}  // namespace

void SettleAccount(CallContext& call) {
  const DataBag state = call.caller.PrivateData();
  // Later sign-ins find the mark and skip this block, so the starting gems and gold are paid once.
  if (!state.Has("Opened")) {
    state.Set("Opened", true);
    call.caller.Gems().Earn(AuthoredProgressRules().startingGems);
    call.caller.Gold().Earn(AuthoredProgressRules().startingGold);
    // The settling of ended seasons begins at this number, so a new account has no earlier season
    // to close.
    call.caller.ReadOnlyData().Set("LastSeasonLogin", SeasonAt(call.now).SeasonNumber);
  }
  // Once the day has turned, TodaysLimits gives unused allowances. Saving them here replaces
  // yesterday's in the data that the game is about to read.
  SaveLimits(call, TodaysLimits(call));
  GrantOwedBundles(call);
}

void AddConnectionFunctions(FunctionTable& table) {
  table.Add("onPlayerConnected", OnPlayerConnected);
}

}  // namespace sb
