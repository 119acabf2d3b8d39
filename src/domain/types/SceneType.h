// SceneType says whether a scene carries light states of its own: a scene is
// of type SCENE_TYPE_LIGHT_STATES when at least one of its lights holds a
// light state. The number is derived by the scene from its lights.
#pragma once

#include <cstdint>

namespace zubsdk {

enum SceneType : int32_t {
  SCENE_TYPE_NO_LIGHT_STATES = 0,
  SCENE_TYPE_LIGHT_STATES = 1,
};

}  // namespace zubsdk
