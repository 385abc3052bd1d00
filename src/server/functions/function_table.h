// The server-side functions by name. A function is written as one of
//
//   Result Name(CallContext& call, const Argument& argument);
//   Result Name(CallContext& call);
//
// where the argument is read from the envelope's "Data", and the result, which may be void, is
// written as JSON. It says no with Refuse or Require. registration.cpp is a small example.
#pragma once

#include <functional>
#include <map>

#include "server/call_context.h"

namespace sb {

class FunctionTable {
 public:
  using Function = std::function<Json(CallContext& call, const Json& data)>;

  static const FunctionTable& Shipped();

  template <class Result, class... Argument>
    requires(sizeof...(Argument) <= 1)
  void Add(const std::string& name, Result (*function)(CallContext&, Argument...)) {
    functions[name] = [function](CallContext& call, [[maybe_unused]] const Json& data) {
      if constexpr (std::is_void_v<Result>) {
        function(call, FromJson<std::decay_t<Argument>>(data)...);
        return Json();
      } else {
        return ToJson(function(call, FromJson<std::decay_t<Argument>>(data)...));
      }
    };
  }

  // Null when there is none.
  const Function* Find(const std::string& name) const;

 private:
  std::map<std::string, Function> functions;
};

}  // namespace sb
