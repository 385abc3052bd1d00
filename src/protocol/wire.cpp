/*
 * Turns a back-end answer into JSON text and back: a success is code 0 with data, a failure is the
 * error's code with a message.
 */
#include "protocol/wire.h"

#include <algorithm>
#include <cctype>

namespace sb {
namespace {

struct AnswerFields {
  // Optional, so that JSON without a code can be told from an answer whose code is 0.
  std::optional<BackendErrorCode> code;
  std::string message;
  Json data;
  SB_FIELDS(code, message, data)
};

}  // namespace

bool IsBearerToken(std::string_view ticket) {
  // Padding counts only at the end: "ab==" gives 2, while "" and "==" give npos + 1, which wraps
  // to 0 and is refused.
  const std::size_t end = ticket.find_last_not_of('=') + 1;
  return end > 0 && std::ranges::all_of(ticket.substr(0, end), [](unsigned char c) {
           return std::isalnum(c) || std::string_view("-._~+/").find(c) != std::string_view::npos;
         });
}

std::string EncodeAnswer(const WireAnswer& answer) {
  if (!answer.error) return R"({"code":0,"data":)" + JsonText(answer.data) + "}";
  return JsonText({{"code", ToJson(answer.error.code)}, {"message", answer.error.message}});
}

WireAnswer DecodeAnswer(std::string_view text) {
  std::optional<AnswerFields> fields = TryFromJsonText<AnswerFields>(text);
  if (!fields || !fields->code) {
    return {{BackendErrorCode::ServiceUnavailable, "The server's answer cannot be read."}};
  }
  return {{*fields->code, std::move(fields->message)}, std::move(fields->data)};
}

}  // namespace sb
