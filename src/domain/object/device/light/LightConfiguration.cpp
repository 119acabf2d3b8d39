/*
 * Adds the luminaire unique id to the five texts DeviceConfiguration holds and extends copying,
 * comparing and delta building to it. Constructors, setter and deltas all store the text through
 * copy_of, so each configuration owns what it holds. Equality rests on get_deltas, asked in both
 * directions, while has_same_values can confirm plain equality without building a delta.
 */
#include "src/domain/object/device/light/LightConfiguration.h"

#include <typeinfo>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

}  // namespace

LightConfiguration::LightConfiguration() : DeviceConfiguration(DOMAIN_TYPE_LIGHT_CONFIGURATION) {}

LightConfiguration::LightConfiguration(const clip::String* name, const clip::String* model_id,
                                       const clip::String* unique_id, const clip::String* manufacturer_name,
                                       const clip::String* sw_version, const clip::String* luminaire_unique_id)
    : DeviceConfiguration(DOMAIN_TYPE_LIGHT_CONFIGURATION, name, model_id, unique_id, manufacturer_name, sw_version),
      _luminaire_unique_id(copy_of(luminaire_unique_id)) {}

LightConfiguration::LightConfiguration(const DeviceConfiguration* other)
    : DeviceConfiguration(DOMAIN_TYPE_LIGHT_CONFIGURATION, other) {
  // The cast gives null both for a null other and for a device configuration of another class; the
  // luminaire unique id then stays absent.
  const auto* light = dynamic_cast<const LightConfiguration*>(other);
  if (light != nullptr) {
    _luminaire_unique_id = copy_of(light->_luminaire_unique_id.get());
  }
}

LightConfiguration::~LightConfiguration() { end_fetch(); }

void LightConfiguration::set_luminaire_unique_id(const clip::String* luminaire_unique_id) {
  // Compares addresses, not characters: an equal text held elsewhere is still copied, while the
  // held pointer or a repeated null is left alone.
  if (luminaire_unique_id != _luminaire_unique_id.get()) {
    _luminaire_unique_id = copy_of(luminaire_unique_id);
  }
}

bool LightConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_LIGHT_CONFIGURATION || DeviceConfiguration::is_of_type(type);
}

LightConfiguration* LightConfiguration::clone() const {
  auto* copy = new LightConfiguration(get_name(), get_model_id(), get_unique_id(), get_manufacturer_name(),
                                      get_sw_version(), _luminaire_unique_id.get());
  // The constructor takes no parent, so it is carried over separately.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> LightConfiguration::get_deltas(const IDomainObject* other) const {
  const auto* light = dynamic_cast<const LightConfiguration*>(other);
  if (light == nullptr) {
    return std::make_unique<LightConfiguration>();
  }
  const std::unique_ptr<IDomainObject> device_delta = DeviceConfiguration::get_deltas(other);
  // Built from the texts' delta: like every copy from a DeviceConfiguration,
  // it takes neither identifier nor parent.
  auto delta = std::make_unique<LightConfiguration>(dynamic_cast<const DeviceConfiguration*>(device_delta.get()));
  // A text that other lacks leaves no trace here: with "A" in this one and null in other, the
  // texts differ but the delta receives null. Only other's delta against this one then holds "A",
  // which is why equals needs both directions.
  if (!clip::is_equal(_luminaire_unique_id.get(), light->_luminaire_unique_id.get())) {
    delta->_luminaire_unique_id = copy_of(light->_luminaire_unique_id.get());
  }
  return delta;
}

bool LightConfiguration::is_empty() const {
  return DeviceConfiguration::is_empty() && _luminaire_unique_id == nullptr;
}

bool LightConfiguration::has_same_values(const IDomainObject& other) const {
  // typeid demands the exact class on both sides, since a subclass could hold values this test
  // doesn't compare.
  if (typeid(*this) != typeid(LightConfiguration) || typeid(other) != typeid(LightConfiguration)) {
    return false;
  }
  const auto* light = dynamic_cast<const LightConfiguration*>(&other);
  return light != nullptr && has_same_texts(*light) &&
         clip::is_equal(_luminaire_unique_id.get(), light->_luminaire_unique_id.get());
}

bool LightConfiguration::equals(const IDomainObject& other) const {
  if (dynamic_cast<const LightConfiguration*>(&other) == nullptr) {
    return false;
  }
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

}  // namespace zubsdk
