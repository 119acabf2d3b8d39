// ZubSerializerProvider makes the serializer of a ZubSerializerType: one
// switch, one row per kind. A row is added when its serializer class exists.
// Kinds without a row give null, as do 0, the named kinds 27 to 46 (the
// sensor family serializers write states and configurations too) and every
// value outside the list; callers report it as a missing serializer.
//
// Stateless; any thread.
#pragma once

#include <memory>

#include "src/zubserializer/IZubSerializer.h"
#include "src/zubserializer/ZubSerializerType.h"

namespace zubsdk {

class BridgeVersion;

class ZubSerializerProvider {
 public:
  ZubSerializerProvider() = delete;

  // A new serializer owned by the caller, or null. version (borrowed, may be
  // null) only matters to the scene kind and to the bridge-state kind, which
  // keeps it: it must then outlive the serializer.
  static std::unique_ptr<IZubSerializer> get_serializer(ZubSerializerType type, const BridgeVersion* version);
};

}  // namespace zubsdk
