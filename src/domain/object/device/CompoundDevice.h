// CompoundDevice keeps the member list of a compound device and implements
// the parts of IDevice that concern all members. It is not a device on its
// own: a concrete compound device derives from it and from a device class
// (a compound light from CompoundDevice and a light point), answers
// is_of_type with its own kind, then CompoundDevice's (23), then its device
// class's, and overrides every operation that both bases implement, choosing
// which base answers. Its merge calls the non-virtual update_internal here.
//
// Members: owned, each with the compound device as parent, in list order. A
// compound device knows whether every member of the physical device is
// present (complete): add_device sets it when a known member count is
// reached, every removal clears it.
//
// Ownership: get_device_reference and get_devices_internal hand out the
// members themselves, valid only until the member list changes (add, remove,
// update_internal, destruction); the caller must not delete them. Setters
// hand members copies. Not locked.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/device/ICompoundDevice.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class CompoundDevice : public virtual ICompoundDevice {
 public:
  ~CompoundDevice() override;

  CompoundDevice& operator=(const CompoundDevice&) = delete;

  // Whether every member of the physical device is present.
  virtual bool is_complete() const { return _complete; }

  // True only for 23 (COMPOUND_DEVICE).
  bool is_of_type(DomainType type) const override;

  // No members, or every member empty.
  bool is_empty() const override;

  // Hands each member its own copy of state (none when null); 0 whatever the
  // members answer.
  ReturnCode set_state(const IDeviceState* state) override;
  // The same with configurations; 0.
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;

  // The first member's software-update data, or null without members.
  const DeviceSoftwareUpdate* get_device_software_update() const override;
  // Hands software_update to every member.
  void set_device_software_update(const DeviceSoftwareUpdate* software_update) override;

  // Not supported: callback gets RETURN_CODE_NOT_SUPPORTED with get_bridge()'s
  // answer on the caller's thread, whatever use_delta says; nothing is queued.
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // Forwarded to every member in list order; 0 whatever they answer.
  ReturnCode update_state_internal(const IDeviceState* state) override;
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  std::unique_ptr<clip::Array<IDevice>> get_devices() const override;
  std::unique_ptr<clip::Array<IDevice>> get_devices(DomainType type) const override;
  // identifier must not be null.
  std::unique_ptr<IDevice> get_device(DomainType type, const char* identifier) const override;
  std::unique_ptr<IDevice> get_device(DomainType type, const clip::String* identifier) const override;
  const IDevice* get_device_reference(DomainType type, const clip::String* identifier) const override;

  bool has_known_device_count() const { return _has_known_device_count; }
  uint64_t get_known_device_count() const { return _known_device_count; }
  // Stores the number of members the physical device has.
  void set_known_device_count(uint64_t count);

  // Takes device over (no copy) with the compound device as parent and
  // appends it; sets complete when the member count reaches the known count.
  // Null and a device that is a member already are ignored.
  void add_device(IDevice* device);
  // Removes and deletes that member (matched by pointer) and clears complete;
  // a pointer that is not a member changes nothing.
  void remove_device(IDevice* device);
  // Removes and deletes the member find_device finds and clears complete; 0,
  // or RETURN_CODE_ITEM_NOT_FOUND when none matches (nothing changes).
  ReturnCode remove_device(DomainType type, const clip::String* identifier);

  // The members themselves, in list order (see the ownership note above).
  zubsdk_lib::Vector<IDevice*> get_devices_internal() const;

  // The concrete compound devices' merge:
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null (not
  // RETURN_CODE_NULL_PARAMETER) or an other that is not a CompoundDevice;
  // otherwise the members become copies of other's (parented here) and
  // complete, the known-count flag and the known count are taken over; 0. other
  // may be the receiver itself.
  ReturnCode update_internal(const IDomainObject* other);

 protected:
  // Not complete, no known count, no members.
  CompoundDevice();
  // Copies of devices (through clone) in the given order, parented here;
  // complete as given; no known count. Null entries are skipped.
  CompoundDevice(const zubsdk_lib::Vector<IDevice*>& devices, bool complete);
  // Copies of other's members (parented here), complete flag and known count.
  CompoundDevice(const CompoundDevice& other);

  using Members = zubsdk_lib::UniqueVectorPtr<IDevice>;

  // The first member, in list order, that is of type and whose identifier
  // equals identifier, or else whose unique id does (nullable equality: null
  // matches an absent value); members().end() when none.
  Members::const_iterator find_device(DomainType type, const clip::String* identifier) const;

  const Members& members() const { return _members; }

  // Marks whether every member of the physical device is present.
  void set_complete(bool complete) { _complete = complete; }

 private:
  bool _complete = false;
  bool _has_known_device_count = false;
  uint64_t _known_device_count = 0;
  Members _members;  // owned; each member's parent is this compound device
};

}  // namespace zubsdk
