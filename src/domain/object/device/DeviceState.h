// DeviceState is the base implementation of IDeviceState: a DomainObject of
// DOMAIN_TYPE_DEVICE_STATE (or the kind a concrete state gives, a light state
// DOMAIN_TYPE_LIGHT_STATE, a sensor state DOMAIN_TYPE_SENSOR_STATE) without
// fields of its own. It stays abstract: every concrete state implements clone
// and get_deltas. Concrete states call end_fetch() first in their destructors
// (see DomainObject.h). Not locked.
#pragma once

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/IDeviceState.h"

namespace zubsdk {

class DeviceState : public virtual IDeviceState, public DomainObject {
 public:
  ~DeviceState() override;

  // 300, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // other is a DeviceState of the same get_type; nothing else is compared
  // (concrete states compare their own values).
  bool equals(const IDomainObject& other) const override;

  // True when no identifier is stored (DomainObject's answer).
  bool is_empty() const override;

  // update_internal is DomainObject's: its checks only.

 protected:
  // DOMAIN_TYPE_DEVICE_STATE, no identifier.
  DeviceState();
  // The given kind, no identifier.
  explicit DeviceState(DomainType type);
  DeviceState(const DeviceState& other);
};

}  // namespace zubsdk
