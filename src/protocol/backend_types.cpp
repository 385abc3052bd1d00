#include "protocol/backend_types.h"

#include "base/json.h"

namespace sb {

void ReadJson(const JsonCursor& json, DateTime& time) {
  std::int64_t unixMs = 0;
  ReadJson(json, unixMs);
  time = DateTime::FromUnixMs(unixMs);
}

void WriteJson(Json& json, DateTime time) { json = time.UnixMs(); }

}  // namespace sb
