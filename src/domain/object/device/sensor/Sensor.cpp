/*
 * Builds, copies, compares and merges a sensor, and passes requested changes of its state or
 * configuration on to the bridge. Constructors and setters clone what they get and make the sensor
 * the clone's parent. A write request becomes a temporary object, a delta or a full clone, which
 * goes to update_domain_object while the held values stay untouched. Comparison rests on
 * get_deltas and is_empty, so a change to either also changes what equals answers.
 */
#include "src/domain/object/device/sensor/Sensor.h"

#include <memory>
#include <utility>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/sensor/SensorUtil.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void sensor_log_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

Sensor::Sensor() : Sensor(DOMAIN_TYPE_SENSOR) {}

// The default data is a temporary that dies once the Device initializer is done, so this relies on
// Device keeping a copy.
Sensor::Sensor(DomainType type)
    : Device(type, nullptr, create_default_sw_update(SENSOR_SUB_TYPE_UNKNOWN).get()) {}

Sensor::Sensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
               const SensorConfiguration* configuration)
    : Sensor(DOMAIN_TYPE_SENSOR, identifier, type, state, configuration) {}

// Device first gets null software-update data, because the default depends on the sub type, which
// is worked out only in the body.
Sensor::Sensor(DomainType type, const clip::String* identifier, const clip::String* type_text,
               const SensorState* state, const SensorConfiguration* configuration)
    : Device(type, identifier, nullptr) {
  // The return code is dropped, so a state of the wrong kind leaves a log entry and a sensor
  // without state. During construction an override in a derived class would not be reached; the
  // qualifier spells that out.
  Sensor::set_state(state);
  Sensor::set_configuration(configuration);
  set_sensor_type(type_text);
  // Must follow set_sensor_type: before it the sub type is still SENSOR_SUB_TYPE_UNKNOWN, and a
  // ZLL sensor would get NOT_UPDATABLE instead of UNKNOWN.
  set_device_software_update(create_default_sw_update(_sensor_sub_type).get());
}

Sensor::Sensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
               const SensorConfiguration* configuration, const DeviceSoftwareUpdate* software_update)
    : Sensor(DOMAIN_TYPE_SENSOR, identifier, type, state, configuration, software_update) {}

Sensor::Sensor(DomainType type, const clip::String* identifier, const clip::String* type_text,
               const SensorState* state, const SensorConfiguration* configuration,
               const DeviceSoftwareUpdate* software_update)
    : Device(type, identifier, software_update) {
  Sensor::set_state(state);
  Sensor::set_configuration(configuration);
  set_sensor_type(type_text);
}

Sensor::Sensor(const Sensor* other) : Sensor(DOMAIN_TYPE_SENSOR, other) {}

// The base initializer runs before the null check in the body, so both of its arguments need a
// check of their own.
Sensor::Sensor(DomainType type, const Sensor* other)
    : Device(type, other == nullptr ? nullptr : other->get_identifier(),
             other == nullptr ? nullptr : other->get_device_software_update()) {
  if (other == nullptr) {
    return;
  }
  Sensor::set_state(other->get_state());
  Sensor::set_configuration(other->get_configuration());
  set_sensor_type(other->get_sensor_type());
}

// A destructor body runs before the members are destroyed, so the state and configuration still
// exist during end_fetch.
Sensor::~Sensor() { end_fetch(); }

void Sensor::set_sensor_type(const clip::String* type) {
  // type is read again after this line. When it is the held text itself, store leaves it in place,
  // so the pointer stays valid.
  value_copy::store(_sensor_type, type);
  // An unset text (a bridge's null or "none") names no sub type either.
  if (type != nullptr && type->get() != nullptr) {
    _sensor_sub_type = SensorUtil::get_sensor_sub_type(type->get());
  }
}

std::unique_ptr<DeviceSoftwareUpdate> Sensor::create_default_sw_update(SensorSubType sub_type) {
  const DeviceSoftwareUpdate::UpdateState state(sub_type == SENSOR_SUB_TYPE_ZLL
                                                    ? clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN
                                                    : clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE);
  return std::make_unique<DeviceSoftwareUpdate>(&state, nullptr);
}

// Asks the virtual getter rather than the member, so a derived class that overrides
// get_configuration also decides the name. The text belongs to the configuration and goes away
// with it.
const clip::String* Sensor::get_name() const {
  const SensorConfiguration* configuration = get_configuration();
  return configuration == nullptr ? nullptr : configuration->get_name();
}

ReturnCode Sensor::set_state(const IDeviceState* state) {
  // The cast gives null both for a null state and for one of another class; the test of state
  // below tells clearing from refusal.
  const auto* sensor_state = dynamic_cast<const SensorState*>(state);
  if (state != nullptr && (sensor_state == nullptr || !state->is_of_type(DOMAIN_TYPE_SENSOR_STATE))) {
    sensor_log_core_error("Sensor: state doesn't have the correct type");
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Storing the held state again keeps the object, so pointers from get_state stay valid. Null for
  // a sensor without state ends here too.
  if (sensor_state == _state.get()) {
    return RETURN_CODE_SUCCESS;
  }
  _state.reset(sensor_state == nullptr ? nullptr : sensor_state->clone());
  if (_state != nullptr) {
    _state->set_parent(this);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode Sensor::set_configuration(const IDeviceConfiguration* configuration) {
  const auto* sensor_configuration = dynamic_cast<const SensorConfiguration*>(configuration);
  if (configuration != nullptr &&
      (sensor_configuration == nullptr || !configuration->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION))) {
    sensor_log_core_error("Sensor: configuration doesn't have the correct type");
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  if (sensor_configuration == _configuration.get()) {
    return RETURN_CODE_SUCCESS;
  }
  _configuration.reset(sensor_configuration == nullptr ? nullptr : sensor_configuration->clone());
  // A cloned configuration carries the parent of its source, which may be another sensor or none,
  // so the parent has to be set after each clone.
  if (_configuration != nullptr) {
    _configuration->set_parent(this);
  }
  return RETURN_CODE_SUCCESS;
}

void Sensor::take_state(std::unique_ptr<SensorState> state) { value_copy::take_child(_state, std::move(state), this); }

void Sensor::take_configuration(std::unique_ptr<SensorConfiguration> configuration) {
  value_copy::take_child(_configuration, std::move(configuration), this);
}

void Sensor::update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                          IBridgeResponseCallback* callback, bool use_delta) {
  if (state == nullptr) {
    sensor_log_core_error("Sensor: state is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  // A wish of another kind goes on as it is, so the device update refuses it
  // (a delta against it would be an empty sensor state, sent as a success).
  const bool delta = use_delta && _state != nullptr && state->is_of_type(DOMAIN_TYPE_SENSOR_STATE);
  // Both branches give a new object owned here, so setting its parent below touches neither the
  // held state nor the caller's wish.
  const std::unique_ptr<IDomainObject> object =
      delta ? _state->get_deltas(state) : std::unique_ptr<IDomainObject>(state->clone());
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_SENSOR_STATE, connection_type, connection_type, callback);
}

void Sensor::update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                                  IBridgeResponseCallback* callback, bool use_delta) {
  if (configuration == nullptr) {
    sensor_log_core_error("Sensor: config is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  // The kind check matters because get_deltas answers a foreign class with an empty configuration,
  // which would hide the mistake from the callback.
  const bool delta =
      use_delta && _configuration != nullptr && configuration->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION);
  // With on true and battery 80 held, a wish of on false and battery 80 becomes a delta with on
  // false alone.
  const std::unique_ptr<IDomainObject> object =
      delta ? _configuration->get_deltas(configuration) : std::unique_ptr<IDomainObject>(configuration->clone());
  // A delta starts without a parent and a clone has the wish's parent; the JSON writer needs this
  // sensor there to find the sub type.
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_SENSOR_CONFIGURATION, connection_type, connection_type, callback);
}

ReturnCode Sensor::update_state_internal(const IDeviceState* state) {
  if (_state != nullptr) {
    _state->update_internal(dynamic_cast<const SensorState*>(state));
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode Sensor::update_configuration_internal(const IDeviceConfiguration* configuration) {
  if (_configuration != nullptr) {
    // A configuration of another class arrives in the merge as null. The merge's return code is
    // not passed on.
    _configuration->update_internal(dynamic_cast<const SensorConfiguration*>(configuration));
  }
  return RETURN_CODE_SUCCESS;
}

// A family hands its own kind to Device, so the sensor kind is answered here to let each family
// still count as a sensor.
bool Sensor::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_SENSOR || Device::is_of_type(type); }

Sensor* Sensor::clone() const {
  // Reads the members directly and passes the software-update data along, so that a null there
  // stays null instead of turning into the default.
  auto* copy = new Sensor(get_identifier(), _sensor_type.get(), _state.get(), _configuration.get(),
                          get_device_software_update());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> Sensor::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<Sensor>();
  const auto* sensor = dynamic_cast<const Sensor*>(other);
  if (sensor == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), sensor->get_identifier())) {
    delta->set_identifier(sensor->get_identifier());
  }

  // The new delta already holds default software-update data from Sensor(). Both branches replace
  // it; otherwise the default would look like a difference found in other.
  const DeviceSoftwareUpdate* mine = get_device_software_update();
  const DeviceSoftwareUpdate* theirs = sensor->get_device_software_update();
  if (mine != nullptr) {
    const std::unique_ptr<IDomainObject> update_delta = mine->get_deltas(theirs);
    delta->set_device_software_update(dynamic_cast<const DeviceSoftwareUpdate*>(update_delta.get()));
  } else {
    delta->set_device_software_update(theirs);
  }

  if (!clip::is_equal(_sensor_type.get(), sensor->_sensor_type.get())) {
    delta->set_sensor_type(sensor->_sensor_type.get());
  }
  // Must come after set_sensor_type, which sets the sub type named by the text. Other's sub type
  // can differ from that one, for example when a family set it, and the direct assignment wins.
  if (sensor->_sensor_sub_type != _sensor_sub_type) {
    delta->_sensor_sub_type = sensor->_sensor_sub_type;
  }

  // When other has no configuration, the delta of a common SensorConfiguration is an empty object,
  // not null. That is why is_empty accepts an absent and an empty configuration alike.
  if (_configuration != nullptr) {
    const std::unique_ptr<IDomainObject> configuration_delta = _configuration->get_deltas(sensor->get_configuration());
    delta->Sensor::set_configuration(dynamic_cast<const SensorConfiguration*>(configuration_delta.get()));
  } else {
    delta->Sensor::set_configuration(sensor->get_configuration());
  }
  if (_state != nullptr) {
    const std::unique_ptr<IDomainObject> state_delta = _state->get_deltas(sensor->get_state());
    delta->Sensor::set_state(dynamic_cast<const SensorState*>(state_delta.get()));
  } else {
    delta->Sensor::set_state(sensor->get_state());
  }
  return delta;
}

// The sub type is not looked at, so a sub type alone doesn't make a delta count as filled.
bool Sensor::is_empty() const {
  return Device::is_empty() && _sensor_type == nullptr && (_state == nullptr || _state->is_empty()) &&
         (_configuration == nullptr || _configuration->is_empty());
}

bool Sensor::equals(const IDomainObject& other) const {
  if (dynamic_cast<const Sensor*>(&other) == nullptr) {
    return false;
  }
  // One direction is not enough. If this sensor has a configuration with on true and other has
  // none, the first delta holds just an empty configuration, while the reverse delta holds a full
  // copy and shows the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode Sensor::update_internal(const IDomainObject* other) {
  const ReturnCode code = Device::update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  // Taken only after the checks passed, so a refused merge changes nothing.
  const auto* sensor = dynamic_cast<const Sensor*>(other);
  if (_sensor_type == nullptr && sensor != nullptr && sensor->_sensor_type != nullptr) {
    // Assigned directly, because set_sensor_type would change the sub type along with the text.
    _sensor_type = value_copy::copy_of(sensor->_sensor_type.get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
