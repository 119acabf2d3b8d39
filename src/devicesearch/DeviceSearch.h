// DeviceSearch is the search for new lights and sensors of one bridge over
// one connection: start posts the search command to the bridge, the search
// then follows the bridge's device-search status and reports the devices
// found and the end of the search to the application's IFoundDevicesCallback.
// The bridge owns one search, made on the first find_new_devices, and calls
// it under its device-search lock.
//
// The search itself comes with the heartbeat component; until then the
// operations accept their arguments and do nothing (extend answers -999).
//
// Ownership: the bridge, connections and callbacks are borrowed; the bridge
// outlives its search, a connection lives until the bridge stops the search
// on it.
#pragma once

#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IBridge;
class IBridgeConnection;
class IFoundDevicesCallback;

class DeviceSearch : public IBridgeStateUpdatedCallback {
 public:
  // A search for bridge (borrowed; it owns the search).
  explicit DeviceSearch(IBridge* bridge);
  ~DeviceSearch() override;
  DeviceSearch(const DeviceSearch&) = delete;
  DeviceSearch& operator=(const DeviceSearch&) = delete;

  // Searches for the devices with the given serial numbers (non-empty list)
  // over connection; results reach callback.
  void start(const zubsdk_lib::Vector<const char*>& serials, IBridgeConnection* connection,
             IFoundDevicesCallback* callback);
  // Searches for any new device over connection.
  void start(IBridgeConnection* connection, IFoundDevicesCallback* callback);
  // Prolongs the running search: -101 without bridge or connection, -106
  // when no search runs, else the result of posting it.
  ReturnCode extend(const zubsdk_lib::Vector<const char*>& serials);
  ReturnCode extend();
  // Ends a running search; its callback is finished with -303 "Device
  // search was stopped".
  void stop();

  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

 private:
  IBridge* _bridge;  // not owned; owns this search
};

}  // namespace zubsdk
