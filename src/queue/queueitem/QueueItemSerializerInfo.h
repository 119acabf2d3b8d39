// QueueItemSerializerInfo says how a queue item writes its request body:
// the serializer (NONE: the request has no body) and its option. A small
// value, returned by value.
#pragma once

#include "src/zubserializer/SerializeOption.h"
#include "src/zubserializer/ZubSerializerType.h"

namespace zubsdk {

struct QueueItemSerializerInfo {
  ZubSerializerType serializer_type = ZUB_SERIALIZER_TYPE_NONE;
  SerializeOption serialize_option = SERIALIZE_OPTION_DEFAULT;
};

}  // namespace zubsdk
