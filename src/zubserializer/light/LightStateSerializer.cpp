/*
 * Turns a light state into one flat JSON object, adding members in a fixed order and returning
 * early for the scene form. The instance method is a thin entry over the static
 * serialize_light_state, which scene code calls directly with the flag set. Absent values drop out
 * one by one, so the same sequence serves both a sparse delta and a full state.
 */
#include "src/zubserializer/light/LightStateSerializer.h"

#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> LightStateSerializer::serialize(const IDomainObject* object,
                                                                      SerializeOption option) const {
  return serialize_light_state(object, option, false);
}

// The scene flag outranks option: that form returns before option is read. A state with on true,
// an alert, bri 200 and bri_inc 10 gives "on" and "bri" as a scene, but all four with UPDATE.
std::unique_ptr<zubsdk_lib::JSONNode> LightStateSerializer::serialize_light_state(const IDomainObject* object,
                                                                                  SerializeOption option,
                                                                                  bool scene) {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return nullptr;
  }
  const auto* state = dynamic_cast<const LightState*>(object);
  if (state == nullptr) {
    return nullptr;
  }
  // From here on the result is not null. A state that holds nothing gives {}, which
  // LightSerializer then leaves out.
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  zubsdk_lib::JSONNode* json = node.get();
  add_to_json(A::ON, state->is_on(), json);
  if (!scene) {
    add_to_json(A::ALERT, state->get_alert(), json);
  }
  add_to_json(A::BRI, state->get_brightness(), json);
  add_to_json(A::EFFECT, state->get_effect(), json);
  add_to_json(A::XY, state->get_xy(), json);
  add_to_json(A::HUE, state->get_hue(), json);
  add_to_json(A::SAT, state->get_saturation(), json);
  add_to_json(A::CT, state->get_ct(), json);
  add_to_json(A::TRANSITION_TIME, state->get_transition_time(), json);
  if (scene) {
    return node;
  }
  add_to_json(A::BRI_INC, state->get_brightness_increment(), json);
  add_to_json(A::HUE_INC, state->get_hue_increment(), json);
  add_to_json(A::SAT_INC, state->get_saturation_increment(), json);
  add_to_json(A::XY_INC, state->get_xy_increment(), json);
  add_to_json(A::CT_INC, state->get_ct_increment(), json);
  if (option == SERIALIZE_OPTION_ALL) {
    add_to_json(A::COLOR_MODE, state->get_colormode(), json);
    add_to_json(A::REACHABLE, state->is_reachable(), json);
    add_to_json(A::MODE, state->get_light_mode(), json);
  }
  return node;
}

}  // namespace zubsdk
