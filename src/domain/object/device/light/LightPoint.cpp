/*
 * Keeps one light's info, state and configuration as owned parts, with the light as parent of the
 * last two. The setters check the kind of a part and replace it with a copy; update_state and
 * update_configuration leave the held parts alone and pass a whole wish or a delta to
 * update_domain_object; the update methods ending in _internal merge into a part already held.
 * Deltas are built part by part, and equals uses them in both directions when the quicker
 * has_same_values cannot confirm equality.
 */
#include "src/domain/object/device/light/LightPoint.h"

#include <typeinfo>
#include <utility>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_light_point_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// The light type a state gives, by which of ct, hue and brightness it holds.
LightType light_type_of(const LightState* state) {
  if (state == nullptr) {
    return LIGHT_TYPE_NO_STATE;
  }
  // Only the presence of a value counts, not the value itself. A state with ct and brightness but
  // no hue gives LIGHT_TYPE_COLOR_TEMPERATURE; brightness decides only when ct and hue are both
  // absent.
  const bool ct = state->get_ct() != nullptr;
  const bool hue = state->get_hue() != nullptr;
  if (ct) {
    return hue ? LIGHT_TYPE_COLOR_AND_TEMPERATURE : LIGHT_TYPE_COLOR_TEMPERATURE;
  }
  if (hue) {
    return LIGHT_TYPE_COLOR;
  }
  return state->get_brightness() != nullptr ? LIGHT_TYPE_DIMMABLE : LIGHT_TYPE_ON_OFF;
}

// The text a configuration getter reads, or null without a configuration.
const clip::String* light_point_text_of(const LightConfiguration* configuration,
                            const clip::String* (DeviceConfiguration::*getter)() const) {
  // The getter is a member pointer of the base class, so one null check serves all the text
  // getters below.
  return configuration == nullptr ? nullptr : (configuration->*getter)();
}

}  // namespace

LightPoint::LightPoint() : Device(DOMAIN_TYPE_LIGHT, nullptr) {}

LightPoint::LightPoint(const clip::String* identifier, const LightInfo* info, const LightState* state,
                       const LightConfiguration* configuration, const DeviceSoftwareUpdate* software_update)
    : Device(DOMAIN_TYPE_LIGHT, identifier, software_update),
      _info(info == nullptr ? nullptr : info->clone()),
      _light_type(light_type_of(state)) {
  set_state(state);
  set_configuration(configuration);
}

// The light type is read from _state because the parameter has been moved from by then. This
// relies on _state being declared before _light_type in the class, as members are initialised in
// declaration order; swapping them would read _state before it is constructed.
LightPoint::LightPoint(const clip::String* identifier, std::unique_ptr<LightState> state)
    : Device(DOMAIN_TYPE_LIGHT, identifier, nullptr), _state(std::move(state)), _light_type(light_type_of(_state.get())) {
  if (_state != nullptr) {
    _state->set_parent(this);
  }
}

LightPoint::LightPoint(const clip::String* identifier, std::unique_ptr<LightInfo> info,
                       std::unique_ptr<LightState> state, std::unique_ptr<LightConfiguration> configuration)
    : LightPoint(identifier, std::move(state)) {
  // A delegating constructor cannot initialise members itself, so info and configuration are taken
  // over in the body. The light type is already settled from the state.
  _info = std::move(info);
  value_copy::take_child(_configuration, std::move(configuration), this);
}

// The light type keeps its default, LIGHT_TYPE_NO_STATE, until a derived class calls
// set_light_type.
LightPoint::LightPoint(DomainType type, const clip::String* identifier, const LightInfo* info)
    : Device(type, identifier, nullptr), _info(info == nullptr ? nullptr : info->clone()) {}

LightPoint::~LightPoint() { end_fetch(); }

ReturnCode LightPoint::set_state(const IDeviceState* state) {
  const auto* light_state = dynamic_cast<const LightState*>(state);
  // Both the C++ class and the reported domain type must fit. Null skips the check and goes on to
  // clear the state.
  if (state != nullptr && (light_state == nullptr || !state->is_of_type(DOMAIN_TYPE_LIGHT_STATE))) {
    log_light_point_error("LightPoint: state doesn't have the correct type");
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Also true when null is given and nothing is held. Past this point the old state object is
  // destroyed, so pointers obtained earlier from get_state are no longer valid.
  if (light_state == _state.get()) {
    return RETURN_CODE_SUCCESS;
  }
  _state.reset(light_state == nullptr ? nullptr : light_state->clone());
  if (_state != nullptr) {
    _state->set_parent(this);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode LightPoint::set_configuration(const IDeviceConfiguration* configuration) {
  const auto* light_configuration = dynamic_cast<const LightConfiguration*>(configuration);
  if (configuration != nullptr &&
      (light_configuration == nullptr || !configuration->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION))) {
    log_light_point_error("LightPoint: configuration doesn't have the correct type");
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  if (light_configuration == _configuration.get()) {
    return RETURN_CODE_SUCCESS;
  }
  _configuration.reset(light_configuration == nullptr ? nullptr : light_configuration->clone());
  if (_configuration != nullptr) {
    // LightConfiguration::clone carries over the source's parent, so the copy must be pointed at
    // this light afterwards.
    _configuration->set_parent(this);
  }
  return RETURN_CODE_SUCCESS;
}

// The text belongs to the held configuration, so the returned pointer lasts no longer than that
// configuration keeps the text.
const clip::String* LightPoint::get_name() const {
  return light_point_text_of(_configuration.get(), &DeviceConfiguration::get_name);
}

const clip::String* LightPoint::get_model_id() const {
  return light_point_text_of(_configuration.get(), &DeviceConfiguration::get_model_id);
}

const clip::String* LightPoint::get_sw_version() const {
  return light_point_text_of(_configuration.get(), &DeviceConfiguration::get_sw_version);
}

const clip::String* LightPoint::get_manufacturer_name() const {
  return light_point_text_of(_configuration.get(), &DeviceConfiguration::get_manufacturer_name);
}

void LightPoint::update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                              IBridgeResponseCallback* callback, bool use_delta) {
  if (state == nullptr) {
    log_light_point_error("LightPoint: state is null");
    // The refusal goes through the dispatcher, so the caller learns of it by the callback, as with
    // other outcomes.
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  // A wish of another kind goes on as it is, so the device update refuses it
  // (a delta against it would be an empty light state, sent as a success).
  const bool delta = use_delta && _state != nullptr && dynamic_cast<const LightState*>(state) != nullptr;
  const std::unique_ptr<IDomainObject> object =
      delta ? _state->get_deltas(state) : std::unique_ptr<IDomainObject>(state->clone());
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_LIGHT_STATE, connection_type, connection_type, callback);
}

void LightPoint::update_configuration(const IDeviceConfiguration* configuration,
                                      BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                      bool use_delta) {
  if (configuration == nullptr) {
    log_light_point_error("LightPoint: config is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  const bool delta = use_delta && _configuration != nullptr &&
                     dynamic_cast<const LightConfiguration*>(configuration) != nullptr;
  // With a held name "Desk" and model id "M1", a wish of "Lamp" and "M1" gives a delta holding
  // only the name "Lamp". Without use_delta, or with no configuration held, the full clone is
  // passed on with both texts.
  const std::unique_ptr<IDomainObject> object =
      delta ? _configuration->get_deltas(configuration) : std::unique_ptr<IDomainObject>(configuration->clone());
  // A cloned configuration still has the wish's parent and a delta has none, so both are attached
  // to this light before being handed on. The object itself is freed when this method returns.
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_LIGHT_CONFIGURATION, connection_type, connection_type, callback);
}

ReturnCode LightPoint::update_state_internal(const IDeviceState* state) {
  if (state == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!state->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // Merges in place, so the state object stays the same one, unlike set_state, which replaces it.
  // A light without a state does not gain one here.
  if (_state != nullptr) {
    _state->update_internal(state);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode LightPoint::update_configuration_internal(const IDeviceConfiguration* configuration) {
  if (configuration == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!configuration->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  if (_configuration != nullptr) {
    _configuration->update_internal(configuration);
  }
  return RETURN_CODE_SUCCESS;
}

bool LightPoint::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_LIGHT || Device::is_of_type(type); }

LightPoint* LightPoint::clone() const {
  // The parts are of their kinds already: copied as they are, without the
  // checks of set_state and set_configuration.
  auto* copy = new LightPoint(get_identifier(), value_copy::owned_copy_of(_info.get()),
                              value_copy::owned_copy_of(_state.get()), value_copy::owned_copy_of(_configuration.get()));
  // The constructor used above passes no software-update data on, so it has to be set here.
  copy->set_device_software_update(get_device_software_update());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> LightPoint::get_deltas(const IDomainObject* other) const {
  // The default constructor brings software-update data that makes the object non-empty. Returned
  // untouched for something that is not a light, it therefore reads as a difference.
  auto delta = std::make_unique<LightPoint>();
  const auto* light = dynamic_cast<const LightPoint*>(other);
  if (light == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), light->get_identifier())) {
    delta->set_identifier(light->get_identifier());
  }

  const DeviceSoftwareUpdate* mine = get_device_software_update();
  const DeviceSoftwareUpdate* theirs = light->get_device_software_update();
  // Both branches overwrite the default software-update data of the new delta; without that, even
  // two equal lights would give a non-empty delta.
  if (mine != nullptr) {
    const std::unique_ptr<IDomainObject> update_delta = mine->get_deltas(theirs);
    delta->set_device_software_update(dynamic_cast<const DeviceSoftwareUpdate*>(update_delta.get()));
  } else {
    delta->set_device_software_update(theirs);
  }

  if (_light_type != light->_light_type) {
    delta->_light_type = light->_light_type;
  }

  if (_state != nullptr) {
    std::unique_ptr<IDomainObject> state_delta = _state->get_deltas(light->_state.get());
    delta->_state.reset(dynamic_cast<LightState*>(state_delta.release()));
    delta->_state->set_parent(delta.get());
  } else {
    delta->set_state(light->_state.get());
  }

  if (_configuration != nullptr) {
    // LightConfiguration::get_deltas returns a LightConfiguration even for a null argument, so the
    // cast succeeds and the result can be dereferenced. If only this light has a configuration,
    // the part is present but empty; the opposite delta, built in the else branch, holds the full
    // copy and reveals the difference.
    std::unique_ptr<IDomainObject> configuration_delta = _configuration->get_deltas(light->_configuration.get());
    delta->_configuration.reset(dynamic_cast<LightConfiguration*>(configuration_delta.release()));
    delta->_configuration->set_parent(delta.get());
  } else {
    delta->set_configuration(light->_configuration.get());
  }

  delta->set_parent(get_parent());
  return delta;
}

bool LightPoint::is_empty() const {
  // An empty part counts like an absent one, because get_deltas leaves an empty state or
  // configuration in the delta whenever this light holds that part and nothing differs.
  return Device::is_empty() && (_state == nullptr || _state->is_empty()) &&
         (_configuration == nullptr || _configuration->is_empty());
}

namespace {

// Both absent, or both present with the same values.
template <typename T>
bool same_part(const T* mine, const T* theirs) {
  return mine == nullptr ? theirs == nullptr : theirs != nullptr && mine->has_same_values(*theirs);
}

}  // namespace

bool LightPoint::has_same_values(const IDomainObject& other) const {
  if (typeid(*this) != typeid(LightPoint) || typeid(other) != typeid(LightPoint)) {
    return false;
  }
  const auto* light = dynamic_cast<const LightPoint*>(&other);
  // Stricter than the deltas, since a differing light type fails here but does not make a delta
  // non-empty. A false result therefore only sends equals on to the full comparison.
  return light != nullptr && clip::is_equal(get_identifier(), light->get_identifier()) &&
         _light_type == light->_light_type &&
         same_part(get_device_software_update(), light->get_device_software_update()) &&
         same_part(_state.get(), light->_state.get()) && same_part(_configuration.get(), light->_configuration.get());
}

bool LightPoint::equals(const IDomainObject& other) const {
  if (dynamic_cast<const LightPoint*>(&other) == nullptr) {
    return false;
  }
  if (has_same_values(other)) {
    return true;  // both deltas would be empty
  }
  // One direction is not enough: a value this light has and the other lacks appears only in the
  // other's delta.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode LightPoint::update_internal(const IDomainObject* other) {
  const ReturnCode base = Device::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* light = dynamic_cast<const LightPoint*>(other);
  if (light == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // The pointers match when other is this light or when neither holds info; there is nothing to
  // copy then.
  if (light->_info.get() != _info.get()) {
    _info.reset(light->_info == nullptr ? nullptr : light->_info->clone());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
