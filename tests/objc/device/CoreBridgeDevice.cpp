/*
 * Makes a bridge with a fixed identifier and returns it through the device interface.
 */
#include "objc/device/CoreBridgeDevice.h"

#include "src/domain/object/device/bridge/Bridge.h"

namespace zub_test {

std::unique_ptr<zubsdk::IDevice> make_core_bridge_device() {
  return std::make_unique<zubsdk::Bridge>("00AA11FFFEBB22CD");
}

}  // namespace zub_test
