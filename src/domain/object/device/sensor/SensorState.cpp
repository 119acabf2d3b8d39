/*
 * Keeps one owned value, the last-updated time, on top of DeviceState, and copies, compares and
 * merges it. The public constructors delegate to protected ones that take the kind, which family
 * classes use with their own. Equality rests on get_deltas and is_empty, so a value added to one
 * must be added to the other. A merge touches the time only after DeviceState's merge has
 * succeeded.
 */
#include "src/domain/object/device/sensor/SensorState.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

// The cast selects the time overload; a bare nullptr would fit the SensorState pointer overload
// equally well and not compile.
SensorState::SensorState() : SensorState(DOMAIN_TYPE_SENSOR_STATE, static_cast<const clip::Date*>(nullptr)) {}

SensorState::SensorState(const clip::Date* last_updated) : SensorState(DOMAIN_TYPE_SENSOR_STATE, last_updated) {}

SensorState::SensorState(const SensorState* other) : SensorState(DOMAIN_TYPE_SENSOR_STATE, other) {}

SensorState::SensorState(DomainType type) : DeviceState(type) {}

SensorState::SensorState(DomainType type, const clip::Date* last_updated)
    : DeviceState(type), _last_updated(value_copy::copy_of(last_updated)) {}

SensorState::SensorState(DomainType type, const SensorState* other)
    : SensorState(type, other == nullptr ? nullptr : other->get_last_updated()) {}

// Runs in the destructor body, while _last_updated still exists.
SensorState::~SensorState() { end_fetch(); }

void SensorState::set_last_updated(const clip::Date* last_updated) { value_copy::store(_last_updated, last_updated); }

bool SensorState::is_of_type(DomainType type) const {
  return type == get_type() || type == DOMAIN_TYPE_SENSOR_STATE || DeviceState::is_of_type(type);
}

SensorState* SensorState::clone() const {
  auto* copy = new SensorState(_last_updated.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> SensorState::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<SensorState>();
  const auto* state = dynamic_cast<const SensorState*>(other);
  if (state == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), state->get_identifier())) {
    delta->set_identifier(state->get_identifier());
  }
  if (!clip::is_equal(_last_updated.get(), state->_last_updated.get())) {
    delta->set_last_updated(state->_last_updated.get());
  }
  return delta;
}

bool SensorState::is_empty() const { return DeviceState::is_empty() && _last_updated == nullptr; }

bool SensorState::equals(const IDomainObject& other) const {
  if (dynamic_cast<const SensorState*>(&other) == nullptr || other.get_type() != get_type()) {
    return false;
  }
  // Both directions are needed: if only the receiver holds a time, the first delta stores null and
  // stays empty, and only the reverse delta carries the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode SensorState::update_internal(const IDomainObject* other) {
  const ReturnCode base = DeviceState::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  // The cast also gives the typed access to other's time that the base merge lacks.
  const auto* state = dynamic_cast<const SensorState*>(other);
  if (state == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  if (state->_last_updated != nullptr) {
    set_last_updated(state->_last_updated.get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
