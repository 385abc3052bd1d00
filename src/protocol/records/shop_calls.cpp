#include "protocol/records/shop_calls.h"

#include <fmt/format.h>

#include "base/json.h"
#include "protocol/backend_types.h"

namespace sb {

void ReadJson(const JsonCursor& json, GoldMoved& moved) {
  ReadJson<GoldMoved>(json, moved);  // The template for any record, not this overload.
  if (moved.Gold < 0 || moved.Gold > kMaxBalance) {
    json.Member("Gold")->Fail(fmt::format("from 0 to {} gold", kMaxBalance));
  }
}

}  // namespace sb
