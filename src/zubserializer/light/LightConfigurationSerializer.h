// LightConfigurationSerializer writes a LightConfiguration: "name" for every
// option (a rename sends only it); with ALL also "modelid", "uniqueid",
// "manufacturername", "swversion" and "luminaireuniqueid" (a stored light).
// Absent values write no key. A null object or one that is not a light
// configuration (402) gives an empty object, never null: callers send it as
// it is and the bridge refuses it. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class LightConfigurationSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
