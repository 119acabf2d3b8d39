// FamilySensor is the sensor class of a sensor family: one template for every
// family, given a traits class that names the family's parts. A family is a
// triple: its sensor (this template), its configuration class (derived from
// SensorConfiguration) and its state class (derived from SensorState), each
// with its own kind. A family is declared as
//
//   struct DaylightFamily : SensorFamilyTraits {
//     using State = DaylightSensorState;                  // a SensorState
//     using Configuration = DaylightSensorConfiguration;  // a SensorConfiguration
//     static constexpr DomainType SENSOR_TYPE = DOMAIN_TYPE_DAYLIGHT_SENSOR;
//     static constexpr DomainType STATE_TYPE = DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE;
//     static constexpr DomainType CONFIGURATION_TYPE = DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION;
//     static const clip::String& default_type();  // the type text of a new sensor
//   };
//   using DaylightSensor = FamilySensor<DaylightFamily>;
//
// State and Configuration need a conversion constructor from a plain
// SensorState / SensorConfiguration pointer and a covariant clone.
//
// What the template adds to Sensor:
// - the default constructor gives the family's kind, a copy of the family's
//   default type text and the family's default sub type (the text is not
//   classified); the other constructors are Sensor's, then the family's kind.
//   They store any sensor state or configuration as Sensor does, untyped, so
//   a sensor built with another family's state keeps it;
// - set_state, set_configuration, update_state, update_configuration,
//   update_state_internal and update_configuration_internal first type what
//   they get: null stays null, a plain sensor state (configuration) becomes
//   the family's through its conversion constructor, the family's own is
//   copied, anything else is refused with RETURN_CODE_WRONG_PARAMETER
//   (update_state and update_configuration answer RETURN_CODE_WRONG_PARAMETER
//   through the callback and send nothing);
// - clone and get_deltas answer the family's sensor; equals wants one.
//
// The families: environment/ (daylight, humidity, light level, temperature),
// switch/, generic/ (generic flag, generic status, open/close) and presence/
// (presence, geofence); each declares its traits and alias in its sensor
// header and instantiates the template once in that header's source.
//
// Departures of a family are traits members that hide SensorFamilyTraits':
// DEFAULT_SUB_TYPE (the sub type of a new sensor) and adjust_sub_type (the
// sub type a constructor leaves, given how the sensor was made).
//
// Ownership and threads as Sensor.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/sensor/Sensor.h"

namespace zubsdk {

// The common traits every family starts from.
struct SensorFamilyTraits {
  // How a family sensor was made, for adjust_sub_type.
  enum class Construction { DEFAULT, FROM_VALUES, FROM_SENSOR, CLONE };

  static constexpr SensorSubType DEFAULT_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;

  // The sub type a sensor keeps once built: here the one Sensor derived (or
  // the default one for Construction::DEFAULT).
  static SensorSubType adjust_sub_type(Construction /*how*/, SensorSubType derived) { return derived; }
};

template <typename Family>
class FamilySensor : public Sensor {
 public:
  using State = typename Family::State;
  using Configuration = typename Family::Configuration;
  using Construction = SensorFamilyTraits::Construction;

  // The type text of a new sensor of the family (Switch::DEFAULT_SENSOR_TYPE
  // is "CLIPSwitch"): a copy of the family's text, made when the library is
  // loaded. The constructors read the family's text itself (made on first
  // use), so a sensor made by a static initialiser that runs before this
  // constant is made still gets the text.
  static const clip::String DEFAULT_SENSOR_TYPE;

  FamilySensor() : Sensor(Family::SENSOR_TYPE) {
    set_type_text_unclassified();
    set_sensor_sub_type(Family::adjust_sub_type(Construction::DEFAULT, Family::DEFAULT_SUB_TYPE));
  }
  FamilySensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
               const SensorConfiguration* configuration)
      : Sensor(Family::SENSOR_TYPE, identifier, type, state, configuration) {
    set_sensor_sub_type(Family::adjust_sub_type(Construction::FROM_VALUES, get_sensor_sub_type()));
  }
  FamilySensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
               const SensorConfiguration* configuration, const DeviceSoftwareUpdate* software_update)
      : Sensor(Family::SENSOR_TYPE, identifier, type, state, configuration, software_update) {
    set_sensor_sub_type(Family::adjust_sub_type(Construction::FROM_VALUES, get_sensor_sub_type()));
  }
  explicit FamilySensor(const Sensor* other) : Sensor(Family::SENSOR_TYPE, other) {
    set_sensor_sub_type(Family::adjust_sub_type(Construction::FROM_SENSOR, get_sensor_sub_type()));
  }

  ~FamilySensor() override { end_fetch(); }

  FamilySensor& operator=(const FamilySensor&) = delete;

  bool is_of_type(DomainType type) const override { return type == Family::SENSOR_TYPE || Sensor::is_of_type(type); }

  // The typed value is a new object already: the sensor keeps it.
  ReturnCode set_state(const IDeviceState* state) override {
    std::unique_ptr<State> typed;
    const ReturnCode code = type_state(state, typed);
    if (code == RETURN_CODE_SUCCESS) {
      take_state(std::move(typed));
    }
    return code;
  }

  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override {
    std::unique_ptr<Configuration> typed;
    const ReturnCode code = type_configuration(configuration, typed);
    if (code == RETURN_CODE_SUCCESS) {
      take_configuration(std::move(typed));
    }
    return code;
  }

  // A value of the family's own class is what set_* would copy: kept.
  ReturnCode adopt_state(std::unique_ptr<SensorState> state) override {
    if (!is_exactly<State>(state.get(), Family::STATE_TYPE)) {
      return set_state(state.get());
    }
    take_state(std::move(state));
    return RETURN_CODE_SUCCESS;
  }

  ReturnCode adopt_configuration(std::unique_ptr<SensorConfiguration> configuration) override {
    if (!is_exactly<Configuration>(configuration.get(), Family::CONFIGURATION_TYPE)) {
      return set_configuration(configuration.get());
    }
    take_configuration(std::move(configuration));
    return RETURN_CODE_SUCCESS;
  }

  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override {
    std::unique_ptr<State> typed;
    if (type_state(state, typed) != RETURN_CODE_SUCCESS) {
      BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_WRONG_PARAMETER);
      return;
    }
    Sensor::update_state(typed.get(), connection_type, callback, use_delta);
  }

  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override {
    std::unique_ptr<Configuration> typed;
    if (type_configuration(configuration, typed) != RETURN_CODE_SUCCESS) {
      BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_WRONG_PARAMETER);
      return;
    }
    Sensor::update_configuration(typed.get(), connection_type, callback, use_delta);
  }

  ReturnCode update_state_internal(const IDeviceState* state) override {
    std::unique_ptr<State> typed;
    const ReturnCode code = type_state(state, typed);
    return code != RETURN_CODE_SUCCESS ? code : Sensor::update_state_internal(typed.get());
  }

  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override {
    std::unique_ptr<Configuration> typed;
    const ReturnCode code = type_configuration(configuration, typed);
    return code != RETURN_CODE_SUCCESS ? code : Sensor::update_configuration_internal(typed.get());
  }

  // Through the five-value constructor, with the same parent.
  FamilySensor* clone() const override {
    auto* copy = new FamilySensor(get_identifier(), get_sensor_type(), get_state(), get_configuration(),
                                  get_device_software_update());
    copy->set_sensor_sub_type(Family::adjust_sub_type(Construction::CLONE, copy->get_sensor_sub_type()));
    copy->set_parent(get_parent());
    return copy;
  }

  // Sensor's delta converted into the family's sensor (so its sub type is
  // derived again from the delta's type text: -1 when it holds none).
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override {
    const std::unique_ptr<IDomainObject> delta = Sensor::get_deltas(other);
    return std::make_unique<FamilySensor>(dynamic_cast<const Sensor*>(delta.get()));
  }

  // other is this family's sensor and both deltas are empty. Sensor's
  // deltas are asked directly: converting them into the family's sensor
  // copies everything and changes no emptiness.
  bool equals(const IDomainObject& other) const override {
    const auto* sensor = dynamic_cast<const FamilySensor*>(&other);
    if (sensor == nullptr) {
      return false;
    }
    return Sensor::get_deltas(sensor)->is_empty() && sensor->Sensor::get_deltas(this)->is_empty();
  }

 private:
  void set_type_text_unclassified() {
    const SensorSubType kept = get_sensor_sub_type();
    set_sensor_type(&Family::default_type());
    set_sensor_sub_type(kept);
  }

  // Whether given is of the class Typed itself (not one derived from it) and
  // of kind family_type: what typing would store as an exact copy.
  template <typename Typed, typename Base>
  static bool is_exactly(const Base* given, DomainType family_type) {
    return given != nullptr && typeid(*given) == typeid(Typed) && given->get_type() == family_type;
  }

  static ReturnCode type_state(const IDeviceState* state, std::unique_ptr<State>& typed) {
    return get_typed_domain_object<State, SensorState>(state, DOMAIN_TYPE_SENSOR_STATE, Family::STATE_TYPE, typed);
  }

  static ReturnCode type_configuration(const IDeviceConfiguration* configuration,
                                       std::unique_ptr<Configuration>& typed) {
    return get_typed_domain_object<Configuration, SensorConfiguration>(
        configuration, DOMAIN_TYPE_SENSOR_CONFIGURATION, Family::CONFIGURATION_TYPE, typed);
  }
};

// Made in the source of each family, where the family's sensor is
// instantiated.
template <typename Family>
const clip::String FamilySensor<Family>::DEFAULT_SENSOR_TYPE(Family::default_type());

}  // namespace zubsdk
