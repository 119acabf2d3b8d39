// IDeviceConfiguration is the interface of every device configuration (a
// light's, a sensor's, the bridge's): it adds the device's unique id and a
// clone slot of its own. DeviceConfiguration (DeviceConfiguration.h) is its
// base implementation. See IDomainObject.h for ownership and threads.
#pragma once

#include "src/domain/object/IDomainObject.h"

namespace zubsdk {

class IDeviceConfiguration : public virtual IDomainObject {
 public:
  ~IDeviceConfiguration() override = default;

  // The unique id (owned by the configuration, valid until it is set again
  // or the configuration dies), or null.
  virtual const clip::String* get_unique_id() const = 0;

  // A deep copy with the same parent and no identifier; the caller owns it.
  IDeviceConfiguration* clone() const override = 0;

 protected:
  IDeviceConfiguration() = default;
  IDeviceConfiguration(const IDeviceConfiguration&) = default;
  IDeviceConfiguration& operator=(const IDeviceConfiguration&) = default;
};

}  // namespace zubsdk
