// BridgeStateGroupUpdater merges groups. Group "0" is the state's own and is
// never merged from a record. After an UPDATE of a light-source or luminaire
// group, the compound light that group backs ("LS_" / "MSL_" + the group's
// identifier) takes the merged group over (LIGHTS_AND_GROUPS).
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateGroupUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateGroupUpdater";

  BridgeStateGroupUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  // A record whose object is group "0" (or, its object having no identifier,
  // whose own identifier is "0") changes nothing.
  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;

 private:
  Events update_group_on_compound_light(BridgeState& state, const BridgeStateUpdate& record);
};

}  // namespace zubsdk
