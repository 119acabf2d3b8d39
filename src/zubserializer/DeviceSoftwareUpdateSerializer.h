// DeviceSoftwareUpdateSerializer writes a device's software-update data as
// the "swupdate" object of a stored light or sensor: "state" (its CLIP text)
// and "lastinstall" (UTC date), each by the value writers of serializer_util.
// It writes only for SERIALIZE_OPTION_ALL: the update state is the bridge's
// to change, never a request body. Null for other options, null objects and
// objects that are not a DeviceSoftwareUpdate. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class DeviceSoftwareUpdateSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
