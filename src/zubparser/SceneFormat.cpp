/*
 * Picks the scene format by one version comparison; a null version counts as the older format.
 */
#include "src/zubparser/SceneFormat.h"

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"

namespace zubsdk {

bool uses_scene_format_1_11_0(const BridgeVersion* version) {
  return version != nullptr && version->compare(COMPARE_VERSION_GREATER_OR_EQUAL, SCENE_FORMAT_1_11_0_VERSION);
}

}  // namespace zubsdk
