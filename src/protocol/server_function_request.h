// The call of a server-side function, and what comes back from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace sb {

// The function refused or failed, and everything it had changed was rolled back.
struct ServerFunctionError {
  std::string message;
  SB_FIELDS(message)
};

struct ServerFunctionResult {
  std::string functionName;
  Json functionResult;  // Null when the function returned nothing or has an error.
  std::optional<ServerFunctionError> error;
  std::vector<std::string> logs;
  SB_FIELDS(functionName, functionResult, error, logs)

  // Empty when there is no result, or one of another shape.
  template <class T>
  std::optional<T> As() const {
    return functionResult.is_null() ? std::nullopt : TryFromJson<T>(functionResult);
  }
};

struct ServerFunctionRequest {
  static constexpr std::string_view kName = "ExecuteFunction";
  using Answer = ServerFunctionResult;

  // Sent with every call that has parameters.
  static inline std::string ClientVersion;

  ServerFunctionRequest() = default;
  explicit ServerFunctionRequest(std::string name) : functionName(std::move(name)) {}

  template <class Argument = Json>
  void SetParams(const Argument& argument = {}) {
    functionParameter = {{"Version", ClientVersion}, {"Data", ToJson(argument)}};
  }

  std::string functionName;
  Json functionParameter;  // Null without SetParams.
  bool recordPlayerEvent = false;
  SB_FIELDS(functionName, functionParameter, recordPlayerEvent)
};

}  // namespace sb
