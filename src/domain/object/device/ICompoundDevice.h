// ICompoundDevice is the interface of a device made of member devices: a
// multi-source luminaire or compound light made of light points, a compound
// sensor that bundles the sensors of one product. CompoundDevice
// (CompoundDevice.h) keeps the member list for the concrete compound devices.
//
// Ownership: get_devices and get_device return new copies the caller owns;
// get_device_reference returns the member itself, owned by the compound
// device and valid only until its member list changes.
//
// Threads: as IDomainObject: not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/clip/Array.h"

namespace zubsdk {

class ICompoundDevice : public virtual IDevice {
 public:
  ~ICompoundDevice() override = default;

  // Copies of all members in list order; an array that holds no value when
  // there are no members.
  virtual std::unique_ptr<clip::Array<IDevice>> get_devices() const = 0;
  // The same, restricted to members that are of type.
  virtual std::unique_ptr<clip::Array<IDevice>> get_devices(DomainType type) const = 0;

  // A copy of the member of type matching identifier (by identifier, else by
  // unique id), whose parent is the compound device's own parent; null when
  // none matches or identifier is null or holds no value.
  virtual std::unique_ptr<IDevice> get_device(DomainType type, const char* identifier) const = 0;
  virtual std::unique_ptr<IDevice> get_device(DomainType type, const clip::String* identifier) const = 0;

  // The matching member itself (a null identifier matches a member without
  // one), or null. Valid until the member list changes.
  virtual const IDevice* get_device_reference(DomainType type, const clip::String* identifier) const = 0;

 protected:
  ICompoundDevice() = default;
  ICompoundDevice(const ICompoundDevice&) = default;
  ICompoundDevice& operator=(const ICompoundDevice&) = default;
};

}  // namespace zubsdk
