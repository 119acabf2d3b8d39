// Core calls of the bridge-state wrapper whose headers reach a 'try' and do
// not compile in Objective-C++. Plain C++, stateless; the caller's thread.
#pragma once

#include <memory>

namespace zubsdk {
class IBridgeState;
}  // namespace zubsdk

namespace zubsdk_ios {

// The state's JSON text (new, the caller's), or null for null, for a state of
// another implementation and when nothing was written.
std::unique_ptr<char[]> bridge_state_json_text(const zubsdk::IBridgeState* state);

// The model stored for bridge_id (not null), restored as a new state the
// caller owns; null when none is stored.
zubsdk::IBridgeState* retrieve_known_bridge_state(const char* bridge_id);

}  // namespace zubsdk_ios
