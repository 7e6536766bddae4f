// The JSON tree type of the engine: objects keep their members in insertion order.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
