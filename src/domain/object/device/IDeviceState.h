// IDeviceState is the interface of every device state (a light's state, a
// sensor's state). It adds nothing to IDomainObject but a clone slot of its
// own, so a state reached through this interface is copied without a cast.
// DeviceState (DeviceState.h) is its base implementation. See IDomainObject.h
// for ownership and threads.
#pragma once

#include "src/domain/object/IDomainObject.h"

namespace zubsdk {

class IDeviceState : public virtual IDomainObject {
 public:
  ~IDeviceState() override = default;

  // A deep copy with the same parent and no identifier; the caller owns it.
  IDeviceState* clone() const override = 0;

 protected:
  IDeviceState() = default;
  IDeviceState(const IDeviceState&) = default;
  IDeviceState& operator=(const IDeviceState&) = default;
};

}  // namespace zubsdk
