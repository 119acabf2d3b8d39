// The simulator's JSON value: nlohmann's, keeping members in the order they
// were added, so answers read the way a bridge writes them.
#pragma once

#include <nlohmann/json.hpp>

namespace zubsim {

using Json = nlohmann::ordered_json;

}  // namespace zubsim
