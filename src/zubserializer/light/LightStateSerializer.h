// LightStateSerializer writes a LightState: the body of a state change of a
// light or of a group action (UPDATE, so only what the delta holds), the
// state of a stored light (ALL) and, in its scene form, the state a scene
// keeps for one light.
//
// Keys in this order, each only when the state holds the value: "on",
// "alert", "bri", "effect", "xy", "hue", "sat", "ct", "transitiontime";
// then "bri_inc", "hue_inc", "sat_inc", "xy_inc", "ct_inc"; with ALL also
// "colormode", "reachable" and "mode" (the bridge's to report, never sent).
// The scene form leaves out "alert" and everything after "transitiontime".
// Null for a null object or one that is not a light state (302).
// Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class LightStateSerializer : public IZubSerializer {
 public:
  // serialize_light_state without the scene form.
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  static std::unique_ptr<zubsdk_lib::JSONNode> serialize_light_state(const IDomainObject* object,
                                                                     SerializeOption option, bool scene);
};

}  // namespace zubsdk
