// ClipActionType is the kind of a rule or schedule command (ClipAction): what
// the CLIP request the bridge sends to itself does. The numbers are stored
// and exchanged with the bindings; keep them.
#pragma once

#include <cstdint>

namespace zubsdk {

enum ClipActionType : int32_t {
  CLIP_ACTION_TYPE_NONE = 0,
  CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE = 1,
  CLIP_ACTION_TYPE_UPDATE_DEVICE_CONFIGURATION = 2,
  CLIP_ACTION_TYPE_DELETE_DEVICE = 3,
  CLIP_ACTION_TYPE_SET_GROUP_LIGHT_STATE = 4,
  CLIP_ACTION_TYPE_RECALL_SCENE = 5,
  CLIP_ACTION_TYPE_CREATE_RESOURCE = 6,
  CLIP_ACTION_TYPE_DELETE_RESOURCE = 7,
  CLIP_ACTION_TYPE_UPDATE_RESOURCE = 8,
};

}  // namespace zubsdk
