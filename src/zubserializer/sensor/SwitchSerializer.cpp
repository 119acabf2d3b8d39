/*
 * Writes switches by adding the last button event to the state JSON from the framework base class.
 * The base's node is made first and handed to with_family_keys, which creates an object if the
 * base gave none. The constructor installs this state writer and the switch configuration writer.
 */
#include "src/zubserializer/sensor/SwitchSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> SwitchStateSerializer::serialize(const IDomainObject* object,
                                                                       SerializeOption option) const {
  // The keep_empty argument is true for ALL only, so other options answer null when no member was
  // written.
  return sensor_nodes::with_family_keys<SwitchState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_SWITCH_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const SwitchState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::BUTTON_EVENT, typed.get_button_event(), node);
      });
}

SwitchSerializer::SwitchSerializer() {
  set_state_serializer(std::make_unique<SwitchStateSerializer>());
  set_config_serializer(std::make_unique<SwitchConfigurationSerializer>());
}

SwitchSerializer::~SwitchSerializer() = default;

}  // namespace zubsdk
