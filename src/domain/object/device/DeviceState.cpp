/*
 * Supplies the kind check, equality and emptiness test that concrete device states build on, with
 * no values of its own.
 */
#include "src/domain/object/device/DeviceState.h"

namespace zubsdk {

DeviceState::DeviceState() : DeviceState(DOMAIN_TYPE_DEVICE_STATE) {}

DeviceState::DeviceState(DomainType type) : DomainObject(type, nullptr) {}

DeviceState::DeviceState(const DeviceState& other) : IDomainObject(other), IDeviceState(other), DomainObject(other) {}

DeviceState::~DeviceState() { end_fetch(); }

bool DeviceState::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_DEVICE_STATE || DomainObject::is_of_type(type);
}

bool DeviceState::equals(const IDomainObject& other) const {
  // Two states of the same kind compare equal even when their identifiers differ, so a subclass
  // with values must extend this.
  return dynamic_cast<const DeviceState*>(&other) != nullptr && other.get_type() == get_type();
}

bool DeviceState::is_empty() const { return DomainObject::is_empty(); }

}  // namespace zubsdk
