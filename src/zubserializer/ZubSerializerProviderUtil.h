// ZubSerializerProviderUtil tells which ZubSerializerType writes a model
// object, by its kind (get_type). Kinds without a row give 0 (NONE): among
// them a light (DOMAIN_TYPE_LIGHT; the snapshot writes lights directly,
// requests write a light's state or configuration), a plain sensor
// (DOMAIN_TYPE_SENSOR), the bridge (DOMAIN_TYPE_BRIDGE) and the compound kinds
// DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE to
// DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR (the compound sensor
// among them).
//
// Stateless; any thread.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/zubserializer/ZubSerializerType.h"

namespace zubsdk {

class ZubSerializerProviderUtil {
 public:
  ZubSerializerProviderUtil() = delete;

  // object is borrowed; null gives 0.
  static ZubSerializerType get_serializer_type(const IDomainObject* object);
};

}  // namespace zubsdk
