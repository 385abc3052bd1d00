// One end of the remote calls between two devices: a call made on a view runs the handler of that
// name on the view of the same name elsewhere in the room. A call for a view that is gone is
// dropped.
//
//   view.On("ReceiveChat", this, &Chat::ReceiveChat);  // (int line, const RelayPlayer& sender)
//   view.CallAll("ReceiveChat", 3);
#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "base/json.h"
#include "protocol/relay_types.h"

namespace sb {

class RelayClient;

class RelayView {
 public:
  RelayView(RelayClient& client, std::string name);
  ~RelayView();
  RelayView(const RelayView&) = delete;
  RelayView& operator=(const RelayView&) = delete;

  // The handler may take the sender as a last parameter. A call whose arguments do not fit it is
  // logged and dropped. The owner must outlive the view.
  template <class Owner, class... Params>
  void On(const std::string& method, Owner* owner, void (Owner::*handler)(Params...)) {
    handlers[method] = [owner, handler](const Json& arguments, const RelayPlayer& sender) {
      auto values = ReadArguments<std::decay_t<Params>...>(arguments, sender);
      if (values) std::apply([&](auto&... value) { (owner->*handler)(value...); }, *values);
      return values.has_value();
    };
  }

  // The sender's own handler runs before this returns. Outside a room nothing happens.
  void CallAll(const std::string& method, const auto&... arguments) {
    Call(nullptr, method, Json::array_t{ToJson(arguments)...});
  }
  void CallPlayer(const RelayPlayer& player, const std::string& method, const auto&... arguments) {
    Call(&player, method, Json::array_t{ToJson(arguments)...});
  }

 private:
  friend class RelayClient;
  using Handler = std::function<bool(const Json& arguments, const RelayPlayer& sender)>;

  template <class... Values>
  static std::optional<std::tuple<Values...>> ReadArguments(const Json& arguments,
                                                            const RelayPlayer& sender) {
    constexpr std::size_t kSent = (0 + ... + !std::same_as<Values, RelayPlayer>);
    if (!arguments.is_array() || arguments.size() != kSent) return std::nullopt;
    std::size_t next = 0;
    [[maybe_unused]] const auto read = [&]<class Value>(std::type_identity<Value>) {
      if constexpr (std::same_as<Value, RelayPlayer>) {
        return sender;
      } else {
        return FromJson<Value>(arguments[next++]);
      }
    };
    try {
      return std::tuple<Values...>{read(std::type_identity<Values>())...};
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }

  void Call(const RelayPlayer* player, const std::string& method, Json::array_t arguments);
  void Receive(const RelayPlayer& sender, const std::string& method, const Json& arguments) const;

  RelayClient* client;  // Null once the client has gone.
  std::string name;
  std::map<std::string, Handler> handlers;
};

}  // namespace sb
