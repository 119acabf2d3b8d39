// BridgeProvider makes the library's bridge objects. Each call answers a new
// bridge that the caller owns. Stateless; any thread.
#pragma once

#include <memory>

#include "src/domain/object/device/bridge/IBridge.h"

namespace zubsdk {

class BridgeProvider {
 public:
  BridgeProvider() = delete;

  // A bridge without unique id.
  static std::unique_ptr<IBridge> get_bridge();
  // A bridge for bridge_id (null: without unique id; a stored model of that
  // bridge is used when there is one). An empty text is refused: logged,
  // null answered.
  static std::unique_ptr<IBridge> get_bridge(const char* bridge_id);
};

}  // namespace zubsdk
