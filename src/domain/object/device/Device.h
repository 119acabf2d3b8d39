// Device is the shared base implementation of IDevice: a DomainObject that
// owns the device's software-update data. The concrete devices (the bridge,
// light points, sensors) give the kind and implement the name, the state and
// the configuration, the writes and merges of those, clone and get_deltas;
// their destructors call end_fetch() first (see DomainObject.h).
//
// Merges: update_internal takes the identifier (when the other has one) and
// the software-update data wholesale, so an other without software-update
// data clears the receiver's; replace_internal also swaps in copies of the
// other's whole state and configuration.
//
// Writes: the concrete devices hand the object to send to
// update_domain_object, which queues an update on the device's bridge.
//
// Ownership as IDevice.h. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/IDevice.h"

namespace zubsdk {

class Device : public virtual IDevice, public DomainObject {
 public:
  ~Device() override;

  // 22, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Update and delete need an identifier that holds a value; without one it
  // logs "Device: identifier is null" and answers false. Every other
  // operation is valid.
  bool is_valid_for_operation(OperationType operation) const override;

  // Null here; light points and sensors answer their catalogue record.
  const DeviceInfo* get_info() const override;

  // The unique id of get_configuration(), or null without a configuration.
  const clip::String* get_unique_id() const override;

  const DeviceSoftwareUpdate* get_device_software_update() const override { return _software_update.get(); }
  // Stores a copy with the device as parent (null clears); the stored
  // pointer itself changes nothing.
  void set_device_software_update(const DeviceSoftwareUpdate* software_update) override;

  // No identifier, and the software-update data absent or empty.
  bool is_empty() const override;

  // other is a Device with the same get_type, equal identifiers and names,
  // and software-update data on both sides and equal, or on neither.
  bool equals(const IDomainObject& other) const override;

  // DomainObject's checks; RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is
  // not a Device; then other's identifier when it has one, and other's
  // software-update data wholesale (none clears the receiver's). 0.
  ReturnCode update_internal(const IDomainObject* other) override;

  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or a non-Device; then
  // update_internal, set_state with other's state and set_configuration with
  // other's configuration, each failure returned at once (earlier steps stay
  // done).
  ReturnCode replace_internal(const IDomainObject* other) override;

  // The common path of device writes. Asks the device's bridge (through its
  // IDomainObjectOperator) to queue an update of object, which must not be
  // null; the queue item keeps its own copy. Refusals are answered on the
  // caller's thread with the result of get_bridge(): without a bridge (or one
  // that is not a library bridge) RETURN_CODE_BRIDGE_NOT_SET after logging
  // "Device: device is not linked to a bridge"; an object that is not of
  // expected_type RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE.
  // unused_connection_type has no effect.
  void update_domain_object(const IDomainObject* object, DomainType expected_type,
                            BridgeConnectionType unused_connection_type, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback);

 protected:
  // The given kind, a copy of identifier, and default software-update data
  // (update state UNKNOWN) whose parent is the device.
  Device(DomainType type, const clip::String* identifier);
  // The given kind, a copy of identifier, and a copy of software_update whose
  // parent is the device (none when null).
  Device(DomainType type, const clip::String* identifier, const DeviceSoftwareUpdate* software_update);
  // Kind, identifier and parent of other, and a copy of its software-update
  // data parented to the new device.
  Device(const Device& other);

 private:
  std::unique_ptr<DeviceSoftwareUpdate> _software_update;  // parent: this device
};

}  // namespace zubsdk
