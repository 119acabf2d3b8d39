// BridgeStateSensorUpdater merges sensors and compound sensors: the device
// updater's replace, and a remove that takes a compound sensor's member out
// of its compound (SENSORS_AND_SWITCHES) before the base remove.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceUpdater.h"

namespace zubsdk {

class BridgeStateSensorUpdater : public BridgeStateDeviceUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateSensorUpdater";

  BridgeStateSensorUpdater() : BridgeStateDeviceUpdater(CLASS_NAME) {}

  Events remove(BridgeState& state, const BridgeStateUpdate& record) override;
};

}  // namespace zubsdk
