/*
 * Builds a new JSON object from a device's update state and last install time, or returns null
 * before making a node when the object or option does not fit.
 */
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

std::unique_ptr<zubsdk_lib::JSONNode> DeviceSoftwareUpdateSerializer::serialize(const IDomainObject* object,
                                                                                SerializeOption option) const {
  const auto* update = dynamic_cast<const DeviceSoftwareUpdate*>(object);
  // dynamic_cast gives null both for a null object and for one of another class, so one test
  // covers both.
  if (update == nullptr || option != SERIALIZE_OPTION_ALL) {
    return nullptr;
  }
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(clip::Constants::Attribute::STATE, update->get_update_state(), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::LAST_INSTALL, update->get_last_install(), node.get());
  return node;
}

}  // namespace zubsdk
