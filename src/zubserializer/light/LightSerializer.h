// LightSerializer writes a whole light for the stored bridge-state snapshot
// (option ALL): the configuration as LightConfigurationSerializer writes it
// with the same option, then, with ALL, "state" (LightStateSerializer, ALL)
// and "swupdate" (DeviceSoftwareUpdateSerializer, ALL), each only when it is
// a non-empty object; once a state is written the object is also named by
// the light's identifier. Capabilities are not written: a restored light
// takes the streaming features of its catalogue entry.
//
// Other options write the configuration part only (UPDATE gives just
// "name"); a light without configuration writes an empty object. Null for a
// null object or one that is not a light (202). Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class LightPoint;

class LightSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // Adds the ALL-only members of light to node (see above).
  static void serialize_all(const LightPoint& light, zubsdk_lib::JSONNode* node);
};

}  // namespace zubsdk
