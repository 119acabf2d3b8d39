/*
 * Passes one sample group to every creation, with a new callback each time, and deletes the bridge
 * before waiting.
 */
#include "objc/core/DestroyedBridgeOperations.h"

#include <chrono>
#include <memory>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/resource/Group.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {

bool queue_then_destroy_bridge(size_t count, const std::function<zubsdk::IBridgeResponseCallback*()>& make_callback) {
  std::unique_ptr<zubsdk::Group> group = ModelSamples::group();
  auto bridge = std::make_unique<zubsdk::Bridge>("001122FFFE334455");
  for (size_t i = 0; i < count; ++i) {
    bridge->create_resource(group.get(), zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, make_callback());
  }
  // Must come before the wait, so that deliveries may still be pending when the bridge goes. The
  // wait is a static call and needs no bridge.
  bridge.reset();
  return zubsdk::BridgeResponseDispatcher::wait_until_idle(std::chrono::milliseconds(30000));
}

}  // namespace zub_test
