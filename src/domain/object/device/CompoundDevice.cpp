/*
 * Fans device calls out over an owned list of members and answers queries from that list. The list
 * never holds null: copies_of skips null entries and add_device refuses them, so the loops
 * dereference members unchecked. Lookups by type and identifier go through find_device, whose hit
 * is cloned, handed out as it is, or erased. Changes to the list also touch the complete flag:
 * add_device may set it, both remove_device overloads clear it, and update_internal takes it from
 * the other object.
 */
#include "src/domain/object/device/CompoundDevice.h"

#include <algorithm>
#include <utility>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

namespace {

// Copies of devices in order, each parented to parent; null entries skipped.
zubsdk_lib::UniqueVectorPtr<IDevice> copies_of(const zubsdk_lib::Vector<IDevice*>& devices, IDomainObject* parent) {
  zubsdk_lib::UniqueVectorPtr<IDevice> copies;
  copies.reserve(devices.size());
  for (const IDevice* device : devices) {
    if (device != nullptr) {
      IDevice* copy = device->clone();
      // A device whose clone is null is left out like a null entry, so the result can be shorter
      // than the source: three devices with one such give two copies.
      if (copy != nullptr) {
        copy->set_parent(parent);
        copies.push_back(copy);
      }
    }
  }
  return copies;
}

}  // namespace

CompoundDevice::CompoundDevice() = default;

CompoundDevice::CompoundDevice(const zubsdk_lib::Vector<IDevice*>& devices, bool complete)
    : _complete(complete), _members(copies_of(devices, this)) {}

// All three bases named here are virtual, so these initialisers run only for a most derived
// object. A concrete compound device has to name them in its own copy constructor, or they are
// default-constructed there.
CompoundDevice::CompoundDevice(const CompoundDevice& other)
    : IDomainObject(other),
      IDevice(other),
      ICompoundDevice(other),
      _complete(other._complete),
      _has_known_device_count(other._has_known_device_count),
      _known_device_count(other._known_device_count),
      _members(copies_of(other._members, this)) {}

CompoundDevice::~CompoundDevice() = default;

bool CompoundDevice::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_COMPOUND_DEVICE; }

bool CompoundDevice::is_empty() const {
  for (const IDevice* member : _members) {
    if (!member->is_empty()) {
      return false;
    }
  }
  return true;
}

// Both copy the argument once, before the first member: it may be a member's
// own (get_state of a compound answers its first member's), which that
// member's setter replaces and deletes.
ReturnCode CompoundDevice::set_state(const IDeviceState* state) {
  const std::unique_ptr<IDeviceState> copy(state == nullptr ? nullptr : state->clone());
  for (IDevice* member : _members) {
    member->set_state(copy.get());
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode CompoundDevice::set_configuration(const IDeviceConfiguration* configuration) {
  const std::unique_ptr<IDeviceConfiguration> copy(configuration == nullptr ? nullptr : configuration->clone());
  for (IDevice* member : _members) {
    member->set_configuration(copy.get());
  }
  return RETURN_CODE_SUCCESS;
}

const DeviceSoftwareUpdate* CompoundDevice::get_device_software_update() const {
  return _members.empty() ? nullptr : _members[0]->get_device_software_update();
}

// Needs no copy up front, unlike set_state: if the argument is a member's own record, a member
// using Device's setter keeps it on seeing its own pointer, and the others clone it while it is
// still alive.
void CompoundDevice::set_device_software_update(const DeviceSoftwareUpdate* software_update) {
  for (IDevice* member : _members) {
    member->set_device_software_update(software_update);
  }
}

void CompoundDevice::update_state(const IDeviceState* /*state*/, BridgeConnectionType /*connection_type*/,
                                  IBridgeResponseCallback* callback, bool /*use_delta*/) {
  BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
}

void CompoundDevice::update_configuration(const IDeviceConfiguration* /*configuration*/,
                                          BridgeConnectionType /*connection_type*/, IBridgeResponseCallback* callback,
                                          bool /*use_delta*/) {
  BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
}

ReturnCode CompoundDevice::update_state_internal(const IDeviceState* state) {
  for (IDevice* member : _members) {
    member->update_state_internal(state);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode CompoundDevice::update_configuration_internal(const IDeviceConfiguration* configuration) {
  for (IDevice* member : _members) {
    member->update_configuration_internal(configuration);
  }
  return RETURN_CODE_SUCCESS;
}

std::unique_ptr<clip::Array<IDevice>> CompoundDevice::get_devices() const {
  auto devices = std::make_unique<clip::Array<IDevice>>();
  for (const IDevice* member : _members) {
    devices->add(member);  // adds a clone
  }
  return devices;
}

std::unique_ptr<clip::Array<IDevice>> CompoundDevice::get_devices(DomainType type) const {
  auto devices = std::make_unique<clip::Array<IDevice>>();
  for (const IDevice* member : _members) {
    if (member->is_of_type(type)) {
      devices->add(member);
    }
  }
  return devices;
}

// The wrapped text lives only for this call; that is enough because the result is a clone of the
// member and does not refer to the search text.
std::unique_ptr<IDevice> CompoundDevice::get_device(DomainType type, const char* identifier) const {
  const clip::String text(identifier);
  return get_device(type, &text);
}

std::unique_ptr<IDevice> CompoundDevice::get_device(DomainType type, const clip::String* identifier) const {
  // find_device treats two absent values as equal, so without this check a null identifier would
  // return the first member of the type that lacks an identifier or a unique id.
  if (identifier == nullptr || *identifier == clip::None()) {
    return nullptr;
  }
  const IDevice* member = get_device_reference(type, identifier);
  if (member == nullptr) {
    return nullptr;
  }
  std::unique_ptr<IDevice> copy(member->clone());
  if (copy != nullptr) {
    // The clone starts out under the compound device, which the caller's copy may outlive; hanging
    // it under the compound's own parent keeps its way to the bridge independent of this object.
    copy->set_parent(get_parent());
  }
  return copy;
}

const IDevice* CompoundDevice::get_device_reference(DomainType type, const clip::String* identifier) const {
  const auto found = find_device(type, identifier);
  return found == _members.end() ? nullptr : *found;
}

CompoundDevice::Members::const_iterator CompoundDevice::find_device(DomainType type,
                                                                    const clip::String* identifier) const {
  // Both values are tested member by member, so list order beats the kind of match: if the first
  // member has unique id "7" and the second has identifier "7", a search for "7" returns the
  // first.
  for (auto it = _members.begin(); it != _members.end(); ++it) {
    const IDevice* member = *it;
    if (member->is_of_type(type) && (clip::is_equal(member->get_identifier(), identifier) ||
                                     clip::is_equal(member->get_unique_id(), identifier))) {
      return it;
    }
  }
  return _members.end();
}

// Does not compare the count with the members already present; only add_device does, so the count
// has to be known before the last member is added.
void CompoundDevice::set_known_device_count(uint64_t count) {
  _known_device_count = count;
  _has_known_device_count = true;
}

void CompoundDevice::add_device(IDevice* device) {
  // A member handed back (from get_devices_internal) is owned already.
  if (device == nullptr || std::find(_members.begin(), _members.end(), device) != _members.end()) {
    return;
  }
  device->set_parent(this);
  _members.push_back(device);
  // With a known count of 3, the third add sets the flag. After a removal clears it, the next add
  // brings the size from 2 back to 3 and sets it again.
  if (_has_known_device_count && _members.size() == _known_device_count) {
    _complete = true;
  }
}

void CompoundDevice::remove_device(IDevice* device) {
  for (auto it = _members.begin(); it != _members.end(); ++it) {
    // The pointer is only compared until it is found in the list, so one that is not a member is
    // never dereferenced or deleted.
    if (*it == device) {
      _members.erase(it);
      delete device;
      _complete = false;
      return;
    }
  }
}

ReturnCode CompoundDevice::remove_device(DomainType type, const clip::String* identifier) {
  const auto found = find_device(type, identifier);
  if (found == _members.end()) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  // Read the pointer before erasing: erase invalidates the iterator, and the member still has to
  // be deleted afterwards.
  IDevice* const member = *found;
  _members.erase(found);
  delete member;
  _complete = false;
  return RETURN_CODE_SUCCESS;
}

// The returned vector is separate from the member list, so a caller may remove members while
// walking it, provided it does not use a removed pointer again.
zubsdk_lib::Vector<IDevice*> CompoundDevice::get_devices_internal() const {
  zubsdk_lib::Vector<IDevice*> devices;
  for (IDevice* member : _members) {
    devices.push_back(member);
  }
  return devices;
}

ReturnCode CompoundDevice::update_internal(const IDomainObject* other) {
  const auto* compound = dynamic_cast<const CompoundDevice*>(other);
  if (compound == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Copies first: other may be the receiver itself.
  Members copies = copies_of(compound->_members, this);
  // Replaces the old members, so pointers handed out earlier by get_devices_internal or
  // get_device_reference are no longer valid, even when other is the receiver.
  _members = std::move(copies);
  _complete = compound->_complete;
  _has_known_device_count = compound->_has_known_device_count;
  _known_device_count = compound->_known_device_count;
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
