// BridgeStateSceneUpdater: a scene is always merged (ADD, UPDATE and REPLACE
// all merge; a scene not yet stored is added), never replaced, so the light
// states the application stored with it survive a poll that lacks them.
#pragma once

#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

namespace zubsdk {

class BridgeStateSceneUpdater : public BridgeStateDomainObjectUpdater {
 public:
  static constexpr const char* CLASS_NAME = "BridgeStateSceneUpdater";

  BridgeStateSceneUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

  Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type) override;
};

}  // namespace zubsdk
