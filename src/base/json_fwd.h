// The JSON types by name only, for headers. Source files include base/json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sb {

using Json = nlohmann::ordered_json;
class JsonCursor;

}  // namespace sb
