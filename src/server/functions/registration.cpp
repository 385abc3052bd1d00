// The gift for turning a guest account into a named one.
#include "server/accounts/account_rules.h"
#include "server/functions/function_table.h"
#include "server/functions/pack_boxes.h"

namespace sb {
namespace {

constexpr char kGiftTakenKey[] = "RegistrationGiftTaken";

// Registration is required first, then the flag that marks the gift as taken. The flag is stored
// for good, so a repeated call is refused instead of paying again.
OnlineRegistrationData OnPlayerRegistered(CallContext& call) {
  const DataBag state = call.caller.PrivateData();
  Require(call.caller.IsRegistered(), "The account is not registered.");
  Require(!state.Get<bool>(kGiftTakenKey), "The gift has been granted already.");
  state.Set(kGiftTakenKey, true);

  const int packs = AuthoredAccountRules().registrationPacks;
  // The packs are normal ones of the neutral army, and the authored number is returned beside the
  // box that GrantPacks reports.
  return {GrantPacks(call.caller, ShopItemCategory::NormalBooster, CardArmy::Neutral, packs),
          packs};
}

}  // namespace

void AddRegistrationFunctions(FunctionTable& table) {
  table.Add("OnPlayerRegistered", OnPlayerRegistered);
}

}  // namespace sb
