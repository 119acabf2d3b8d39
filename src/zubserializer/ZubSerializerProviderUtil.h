// ZubSerializerProviderUtil tells which ZubSerializerType writes a model
// object, by its kind (get_type). Kinds without a row give 0 (NONE): among
// them a light (202; the snapshot writes lights directly, requests write a
// light's state or configuration), a plain sensor (203), the bridge (201),
// the light kinds 251 to 257 and the compound sensor (256).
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
