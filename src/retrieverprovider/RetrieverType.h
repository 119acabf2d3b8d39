// RetrieverType names the kinds of retriever RetrieverProvider makes: one
// per bridge resource the connection and the heartbeat read.
#pragma once

#include <cstdint>

namespace zubsdk {

enum RetrieverType : int32_t {
  RETRIEVER_TYPE_FULL_CONFIG = 0,
  RETRIEVER_TYPE_BRIDGE_CONFIGURATION = 1,
  RETRIEVER_TYPE_GROUPS = 2,
  RETRIEVER_TYPE_LIGHTS = 3,
  RETRIEVER_TYPE_LIGHTS_AND_GROUPS = 4,
  RETRIEVER_TYPE_SCENES = 5,
  RETRIEVER_TYPE_SENSORS_AND_SWITCHES = 6,
  RETRIEVER_TYPE_RULES = 7,
  RETRIEVER_TYPE_SCHEDULES = 8,
  RETRIEVER_TYPE_RESOURCE_LINKS = 9,
  RETRIEVER_TYPE_DEVICE_SEARCH_STATUS = 10,
  RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION = 11,
};

}  // namespace zubsdk
