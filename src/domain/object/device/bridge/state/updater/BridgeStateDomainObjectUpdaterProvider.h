// BridgeStateDomainObjectUpdaterProvider picks the updater for one record by
// the kind of its object: the first row of its table whose kind the object
// is_of_type; objects of no listed kind get the base updater.
#pragma once

#include <memory>

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateDomainObjectUpdaterProvider {
 public:
  BridgeStateDomainObjectUpdaterProvider() = delete;

  // A new updater for record (whose object must not be null).
  static std::unique_ptr<BridgeStateDomainObjectUpdater> get_updater(const BridgeStateUpdate& record);
};

}  // namespace zubsdk
