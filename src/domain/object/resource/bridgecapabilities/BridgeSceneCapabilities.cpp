/*
 * Implements the scene limits of a bridge by adding one count, the light states, to what the base
 * class holds. Each override handles that count itself and leaves the total and the date to the
 * base. Copying, comparing and merging all read the count through a raw pointer, where null means
 * absent. Comparing and merging check the other object's class before they cast it.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

BridgeSceneCapabilities::BridgeSceneCapabilities() : BridgeSceneCapabilities(nullptr, nullptr, nullptr) {}

BridgeSceneCapabilities::BridgeSceneCapabilities(const clip::Integer* available,
                                                 const clip::Integer* available_light_states,
                                                 const clip::Date* last_updated)
    : BridgeResourceCapabilities(DOMAIN_TYPE_SCENE_CAPABILITIES, available, last_updated),
      _available_light_states(value_copy::copy_of(available_light_states)) {}

// The body runs before the members are destroyed, so the light-state count still exists during
// this call.
BridgeSceneCapabilities::~BridgeSceneCapabilities() { end_fetch(); }

bool BridgeSceneCapabilities::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SCENE_CAPABILITIES || BridgeResourceCapabilities::is_of_type(type);
}

BridgeSceneCapabilities* BridgeSceneCapabilities::clone() const {
  auto* copy = new BridgeSceneCapabilities(get_available_resources(), _available_light_states.get(),
                                           get_last_updated());
  // The constructor takes no parent, so it has to be carried over separately.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeSceneCapabilities::get_deltas(const IDomainObject* other) const {
  // Must come first: the reference cast below would throw on another class.
  if (!is_same_class(other)) {
    return nullptr;
  }
  const auto& scene = dynamic_cast<const BridgeSceneCapabilities&>(*other);
  auto delta = std::make_unique<BridgeSceneCapabilities>();
  fill_delta(scene, *delta);
  // The delta carries the other object's value: 10 here and 8 there gives 8. A count held here but
  // absent there leaves the delta's field absent, just as an unchanged count does.
  if (!clip::is_equal(_available_light_states.get(), scene._available_light_states.get())) {
    delta->_available_light_states = value_copy::copy_of(scene._available_light_states.get());
  }
  return delta;
}

bool BridgeSceneCapabilities::is_empty() const {
  return BridgeResourceCapabilities::is_empty() && _available_light_states == nullptr;
}

ReturnCode BridgeSceneCapabilities::update_internal(const IDomainObject* other) {
  // Null passes this test, so the base decides its return code.
  if (other != nullptr && dynamic_cast<const BridgeSceneCapabilities*>(other) == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;  // before the base takes anything
  }
  const ReturnCode code = BridgeResourceCapabilities::update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  // Reached only after the base reports success; the cast dereferences other, so success must
  // imply a non-null object.
  value_copy::store(_available_light_states,
                    dynamic_cast<const BridgeSceneCapabilities&>(*other)._available_light_states.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
