// A bridge's capabilities answer read the way a connection's poll reads it:
// parsed by the capabilities parser, merged into a fresh core bridge state,
// and handed out again as the state's copy. Plain C++ (the bridge state's
// header is not for Objective-C++).
#pragma once

#include <memory>
#include <string>

#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"

namespace zub_test {

// The bridge state's copy of the capabilities after answer (a capabilities
// answer's JSON text), without parent; the caller owns it. Null when answer
// does not parse.
std::unique_ptr<zubsdk::BridgeCapabilities> capabilities_through_state(const std::string& answer);

// A new core bridge state (no bridge, persistence off) holding what answer
// reports; the caller owns it. Null when answer does not parse.
std::unique_ptr<zubsdk::IBridgeState> state_with_capabilities(const std::string& answer);

}  // namespace zub_test
