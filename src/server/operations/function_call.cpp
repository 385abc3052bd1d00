// Running a server-side function. Its refusal is not an error of the request, but a part of the
// answer.
#include "protocol/server_function_request.h"
#include "server/functions/function_table.h"
#include "server/operations/operation_table.h"
#include "server/settings.h"
#include "server/store/store.h"

namespace sb {
namespace {

// {"Version": ..., "Data": ...}, whose data is read where it lies.
struct Envelope {
  std::string Version;
  SB_FIELDS(Version)
};

const Json& DataOf(const Json& envelope) {
  static const Json none;
  if (!envelope.is_object()) return none;
  const auto data = JsonCursor(envelope, JsonRules::Wire).Member("Data");
  return data ? data->Value() : none;
}

ServerFunctionResult ExecuteFunction(OperationContext& call, const ServerFunctionRequest& request) {
  const FunctionTable& table =
      call.settings.functions ? *call.settings.functions : FunctionTable::Shipped();
  const FunctionTable::Function* function = table.Find(request.functionName);
  Require(function, "There is no such function.", BackendErrorCode::NotFound);
  const auto envelope = FromJson<std::optional<Envelope>>(request.functionParameter);
  if (envelope) call.clientVersion = envelope->Version;

  ServerFunctionResult result{request.functionName};
  try {
    call.store.Atomically(
        [&] { result.functionResult = (*function)(call, DataOf(request.functionParameter)); });
  } catch (const Refusal& refusal) {
    result.error = {refusal.what()};
  } catch (const JsonError& error) {
    result.error = {error.what()};
  }
  result.logs = std::move(call.logs);
  // An event for which the player's origin has no room is left out; the call stands.
  if (request.recordPlayerEvent) {
    call.caller.RecordEvent(request.functionName, {{"succeeded", !result.error}});
  }
  return result;
}

}  // namespace

void AddFunctionCall(OperationTable& table) { table.Add(ExecuteFunction); }

}  // namespace sb
