#include "src/devicesearch/DeviceSearch.h"

namespace zubsdk {

DeviceSearch::DeviceSearch(IBridge* bridge) : _bridge(bridge) {}

DeviceSearch::~DeviceSearch() = default;

void DeviceSearch::start(const zubsdk_lib::Vector<const char*>& /*serials*/, IBridgeConnection* /*connection*/,
                         IFoundDevicesCallback* /*callback*/) {}

void DeviceSearch::start(IBridgeConnection* /*connection*/, IFoundDevicesCallback* /*callback*/) {}

ReturnCode DeviceSearch::extend(const zubsdk_lib::Vector<const char*>& /*serials*/) {
  return RETURN_CODE_NOT_IMPLEMENTED;
}

ReturnCode DeviceSearch::extend() { return RETURN_CODE_NOT_IMPLEMENTED; }

void DeviceSearch::stop() {}

void DeviceSearch::on_bridge_state_updated(IBridge* /*bridge*/, BridgeStateUpdatedEvent /*event*/) {}

}  // namespace zubsdk
