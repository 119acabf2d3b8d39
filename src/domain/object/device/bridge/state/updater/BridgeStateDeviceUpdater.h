// BridgeStateDeviceUpdater is the base of the light and sensor updaters and
// is never made on its own. Its replace differs from the base one twice:
// - a stored member of a compound device is replaced inside the compound
//   (the member goes, a copy of the record's object joins the members at the
//   end), leaving the listed entries where they are;
// - when the bridge still reports first-generation software updates, a
//   replaced plain device keeps its software-update record, which such a
//   bridge sends only with the full configuration: under the FULL_CONFIG
//   cache type the record's own (possibly absent) one holds.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateDeviceUpdater : public BridgeStateDomainObjectUpdater {
 public:
  Events replace(BridgeState& state, const BridgeStateUpdate& record, IDomainObject** stored,
                 BridgeStateCacheType cache_type) override;

 protected:
  explicit BridgeStateDeviceUpdater(const char* class_name) : BridgeStateDomainObjectUpdater(class_name) {}
};

}  // namespace zubsdk
