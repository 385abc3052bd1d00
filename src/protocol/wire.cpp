#include "protocol/wire.h"

namespace sb {
namespace {

struct AnswerFields {
  std::optional<BackendErrorCode> code;
  std::string message;
  Json data;
  SB_FIELDS(code, message, data)
};

}  // namespace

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
