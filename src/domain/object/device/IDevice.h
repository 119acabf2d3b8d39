// IDevice is the interface of every model object that stands for a piece of
// hardware: the bridge itself, each light point and sensor, and the compound
// devices built from them. A device has an identity (identifier, name, unique
// id), a state, a configuration and software-update data, and asks its bridge
// to write a new state or configuration. Device (Device.h) is the shared base
// implementation.
//
// Ownership: getters return what the device holds (not copies), valid until
// the next setter, merge or replace on that device or its destruction;
// setters store copies whose parent is the device and delete what they
// replace (null clears). clone returns a new device the caller owns.
//
// Writes (update_state, update_configuration) never change the device itself:
// they queue a request on the bridge and report through the callback, which
// is borrowed and must live until it has been called (see
// IBridgeResponseCallback.h for the thread it is called on). The model
// changes once the bridge confirms, through the bridge state.
//
// Threads: as IDomainObject: devices are not locked by themselves.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class DeviceInfo;
class DeviceSoftwareUpdate;
class IBridgeResponseCallback;
class IDeviceConfiguration;
class IDeviceState;

class IDevice : public virtual IDomainObject {
 public:
  ~IDevice() override = default;

  // The device's name (owned by the device), or null.
  virtual const clip::String* get_name() const = 0;

  // The catalogue record of the device's model (owned by the catalogue, never
  // copied or deleted by the caller), or null.
  virtual const DeviceInfo* get_info() const = 0;

  // The stored state (not a copy), or null.
  virtual const IDeviceState* get_state() const = 0;
  // Stores a copy of state with the device as parent (null clears). A state of
  // the wrong kind is refused (RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE) by the
  // concrete devices.
  virtual ReturnCode set_state(const IDeviceState* state) = 0;

  // The stored configuration (not a copy), or null.
  virtual const IDeviceConfiguration* get_configuration() const = 0;
  virtual ReturnCode set_configuration(const IDeviceConfiguration* configuration) = 0;

  // The configuration's unique id, or null.
  virtual const clip::String* get_unique_id() const = 0;

  // The software-update data (owned by the device), or null.
  virtual const DeviceSoftwareUpdate* get_device_software_update() const = 0;
  // Stores a copy with the device as parent (null clears); the stored pointer
  // itself changes nothing.
  virtual void set_device_software_update(const DeviceSoftwareUpdate* software_update) = 0;

  // Asks the bridge to write state to the device: the difference to the
  // stored state when use_delta is set and a state is stored, else the whole
  // of it. The caller keeps state. Every outcome reaches callback.
  virtual void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) = 0;
  // The same for a configuration.
  virtual void update_configuration(const IDeviceConfiguration* configuration,
                                    BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                    bool use_delta) = 0;

  // Merges state into the stored state (a confirmed write, a poll).
  virtual ReturnCode update_state_internal(const IDeviceState* state) = 0;
  // Merges configuration into the stored configuration.
  virtual ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) = 0;

  // A deep copy with the same parent; the caller owns it.
  IDevice* clone() const override = 0;

 protected:
  IDevice() = default;
  IDevice(const IDevice&) = default;
  IDevice& operator=(const IDevice&) = default;
};

}  // namespace zubsdk
