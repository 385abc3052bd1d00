/*
 * Turns relay messages into JSON text and back. Encoding takes the name from the variant's current
 * alternative; decoding looks that name up among the alternatives of the one direction expected,
 * so a client's frame never decodes as a server's.
 */
#include "protocol/relay_messages.h"

#include <boost/mp11/algorithm.hpp>

namespace sb::relay {
namespace {

template <class Variant>
std::string EncodeAny(const Variant& message) {
  return std::visit(
      [](const auto& fields) {
        return JsonText(Json::array({fields.kName, ToJson(fields)}));
      },
      message);
}

template <class Variant>
std::optional<Variant> DecodeAny(std::string_view frame, std::size_t maxBytes) {
  // Checked before parsing, so that an oversized frame costs no parsing work.
  if (frame.size() > maxBytes) return std::nullopt;
  try {
    const Json json = ParseJson(frame);
    if (!json.is_array() || json.size() != 2 || !json[0].is_string()) return std::nullopt;
    const std::string& name = json[0].get_ref<const std::string&>();
    std::optional<Variant> message;
    // Visits a default-made value of every alternative just to get its type, so each must be
    // default-constructible and have its own kName. An unknown name matches none and leaves the
    // result empty.
    boost::mp11::mp_for_each<Variant>([&]<class Message>(const Message&) {
      if (name == Message::kName) message = FromJson<Message>(json[1]);
    });
    return message;
  } catch (const JsonError&) {
    // Covers both text that is not JSON and fields that do not fit the named message.
    return std::nullopt;
  }
}

}  // namespace

std::string Encode(const ClientMessage& message) { return EncodeAny(message); }

std::string Encode(const ServerMessage& message) { return EncodeAny(message); }

std::optional<ClientMessage> DecodeClientMessage(std::string_view frame) {
  return DecodeAny<ClientMessage>(frame, kMaxFrameBytes);
}

std::optional<ServerMessage> DecodeServerMessage(std::string_view frame) {
  return DecodeAny<ServerMessage>(frame, kMaxServerFrameBytes);
}

}  // namespace sb::relay
