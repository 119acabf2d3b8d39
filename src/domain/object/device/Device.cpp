/*
 * Holds what devices have in common on top of DomainObject: an owned software-update record, the
 * merge from another device, and the path for sending an update to the bridge. State and
 * configuration are not stored here; they are reached through virtual getters and setters. Every
 * replacement of the record after construction goes through set_device_software_update, which
 * clones it and parents the clone to this device.
 */
#include "src/domain/object/device/Device.h"

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void device_log_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

// Starts with an empty software-update record, whereas the next constructor leaves none when given
// null. equals tells the two apart: an empty record does not equal an absent one.
Device::Device(DomainType type, const clip::String* identifier)
    : DomainObject(type, identifier), _software_update(std::make_unique<DeviceSoftwareUpdate>()) {
  _software_update->set_parent(this);
}

Device::Device(DomainType type, const clip::String* identifier, const DeviceSoftwareUpdate* software_update)
    : DomainObject(type, identifier) {
  set_device_software_update(software_update);
}

// Going through the setter parents the cloned record to this copy, not to other. Inside a
// constructor the call reaches Device's own version, not an override in a derived class.
Device::Device(const Device& other) : IDomainObject(other), IDevice(other), DomainObject(other) {
  set_device_software_update(other._software_update.get());
}

// Ends the fetch while the software-update record still exists. Derived destructors must do the
// same first, because their own members are already gone when this one runs.
Device::~Device() { end_fetch(); }

bool Device::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_DEVICE || DomainObject::is_of_type(type); }

bool Device::is_valid_for_operation(OperationType operation) const {
  if (operation != OPERATION_TYPE_UPDATE && operation != OPERATION_TYPE_DELETE) {
    return true;
  }
  const clip::String* identifier = get_identifier();
  if (identifier == nullptr || *identifier == clip::None()) {
    device_log_core_error("Device: identifier is null");
    return false;
  }
  return true;
}

const DeviceInfo* Device::get_info() const { return nullptr; }

// The result belongs to the configuration, so it is valid only as long as that configuration is.
// CompoundDevice::find_device uses it as the second value to match.
const clip::String* Device::get_unique_id() const {
  const IDeviceConfiguration* configuration = get_configuration();
  return configuration == nullptr ? nullptr : configuration->get_unique_id();
}

void Device::set_device_software_update(const DeviceSoftwareUpdate* software_update) {
  // Keeps a pointer obtained from the getter valid when it is handed straight back, and also
  // covers null replacing null.
  if (software_update == _software_update.get()) {
    return;
  }
  _software_update.reset(software_update == nullptr ? nullptr : software_update->clone());
  if (_software_update != nullptr) {
    _software_update->set_parent(this);
  }
}

bool Device::is_empty() const {
  return DomainObject::is_empty() && (_software_update == nullptr || _software_update->is_empty());
}

// Compares kind, identifier, name and software-update record; differing states or configurations
// do not make two devices unequal here.
bool Device::equals(const IDomainObject& other) const {
  const auto* device = dynamic_cast<const Device*>(&other);
  if (device == nullptr || device->get_type() != get_type() ||
      !clip::is_equal(get_identifier(), device->get_identifier()) ||
      !clip::is_equal(get_name(), device->get_name())) {
    return false;
  }
  const DeviceSoftwareUpdate* theirs = device->get_device_software_update();
  if (_software_update == nullptr) {
    return theirs == nullptr;
  }
  return theirs != nullptr && _software_update->equals(*theirs);
}

ReturnCode Device::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* device = dynamic_cast<const Device*>(other);
  if (device == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // An absent identifier keeps the receiver's, unlike an absent software-update record, which
  // clears it below.
  if (device->get_identifier() != nullptr) {
    set_identifier(device->get_identifier());
  }
  // Wholesale: the device updater relies on an other without data clearing
  // the receiver's.
  set_device_software_update(device->get_device_software_update());
  return RETURN_CODE_SUCCESS;
}

// The cast comes first so that a wrong kind changes nothing. The steps then run in order and stop
// at the first failure, with earlier steps staying applied.
ReturnCode Device::replace_internal(const IDomainObject* other) {
  const auto* device = dynamic_cast<const Device*>(other);
  if (device == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  ReturnCode code = update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  code = set_state(device->get_state());
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  return set_configuration(device->get_configuration());
}

// The two connection types have the same type, so swapping them compiles; only the second one
// reaches the bridge.
void Device::update_domain_object(const IDomainObject* object, DomainType expected_type,
                                  BridgeConnectionType /*unused_connection_type*/,
                                  BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  IBridge* const bridge = get_bridge();
  IDomainObjectOperator* const bridge_operator = as_domain_object_operator(bridge);
  if (bridge_operator == nullptr) {
    device_log_core_error("Device: device is not linked to a bridge");
    BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  // Checked after the bridge, so an unlinked device answers RETURN_CODE_BRIDGE_NOT_SET even when
  // object is null.
  if (object == nullptr || !object->is_of_type(expected_type)) {
    BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE);
    return;
  }
  bridge_operator->perform_operation(OPERATION_TYPE_UPDATE, object, connection_type, callback, nullptr);
}

}  // namespace zubsdk
