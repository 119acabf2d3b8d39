// Sensor is one sensor of a bridge (DOMAIN_TYPE_SENSOR): its identifier (the
// bridge's sensor id), its CLIP type text (for example "CLIPGenericFlag") with
// the sub type derived from it, its SensorState, its SensorConfiguration and
// its software-update data. A plain Sensor stands for a sensor the model has no
// family for; each family (FamilySensor.h) derives from it.
//
// The sub type follows the type text whenever a text is stored through
// set_sensor_type (SensorUtil); clearing the text leaves the sub type, and
// update_internal, which takes another sensor's text only when none is held,
// leaves it too.
//
// Writes: update_state and update_configuration never change the sensor; they
// hand the wish (or its delta against what the sensor holds) to the bridge,
// and every outcome reaches the callback (see IDevice.h). The bridge's
// confirmation comes back through update_state_internal and
// update_configuration_internal, which merge into what the sensor holds and
// answer 0 whatever the merge answered; a sensor holding no state (or
// configuration) stays without.
//
// Ownership: type text, state, configuration and software-update data are
// owned; the state and configuration always have the sensor as parent (the
// JSON writer finds the sub type through it). Getters return the held
// pointers. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/object/device/sensor/SensorSubType.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class Sensor : public Device {
 public:
  // No identifier, type text, state or configuration; sub type -1; the
  // default software-update data of sub type -1 (NOT_UPDATABLE).
  Sensor();
  // Copies of what is given (null: none); the sub type comes from type and
  // the software-update data is the default one of that sub type. A state or
  // configuration of the wrong kind is logged and left out.
  Sensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
         const SensorConfiguration* configuration);
  // The same with a copy of software_update instead of the default (none
  // when null).
  Sensor(const clip::String* identifier, const clip::String* type, const SensorState* state,
         const SensorConfiguration* configuration, const DeviceSoftwareUpdate* software_update);
  // Copies of other's identifier, type text (the sub type derived again),
  // state, configuration and software-update data; DOMAIN_TYPE_SENSOR. A null
  // other gives an empty sensor without software-update data.
  explicit Sensor(const Sensor* other);

  ~Sensor() override;

  Sensor& operator=(const Sensor&) = delete;

  // Stores a copy of type (null clears). A set text also sets the sub type
  // it names; null and an unset text leave the sub type as it was.
  void set_sensor_type(const clip::String* type);
  const clip::String* get_sensor_type() const { return _sensor_type.get(); }
  SensorSubType get_sensor_sub_type() const { return _sensor_sub_type; }

  // New software-update data for a sensor of sub_type: update state
  // NOT_UPDATABLE, UNKNOWN for a ZLL sensor; no last install.
  static std::unique_ptr<DeviceSoftwareUpdate> create_default_sw_update(SensorSubType sub_type);

  // The configuration's name, or null without configuration.
  const clip::String* get_name() const override;
  const SensorState* get_state() const override { return _state.get(); }
  const SensorConfiguration* get_configuration() const override { return _configuration.get(); }

  // Stores a copy with the sensor as parent (null clears). Anything but a
  // sensor state logs "Sensor: state doesn't have the correct type" and
  // answers RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, changing nothing.
  ReturnCode set_state(const IDeviceState* state) override;
  // The same for a sensor configuration ("Sensor: configuration doesn't have
  // the correct type").
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;

  // set_state and set_configuration for a new object of the caller's (a
  // reader's): the same outcome, but a value the sensor would store as an
  // exact copy is kept as it is instead of copied.
  virtual ReturnCode adopt_state(std::unique_ptr<SensorState> state) { return set_state(state.get()); }
  virtual ReturnCode adopt_configuration(std::unique_ptr<SensorConfiguration> configuration) {
    return set_configuration(configuration.get());
  }

  // Asks the bridge to write state to the sensor: with use_delta and a held
  // state, only where the wish differs from it; otherwise the whole wish.
  // Refusals on the caller's thread: null logs "Sensor: state is null" and
  // answers RETURN_CODE_NULL_PARAMETER; no bridge RETURN_CODE_BRIDGE_NOT_SET;
  // anything but a sensor state RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE; then
  // the bridge's own refusals. The queued item keeps its own copy. An empty
  // delta is still handed on.
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  // The same for a configuration ("Sensor: config is null").
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // Merges state into the held state when state is a sensor state; 0 always
  // (also for null, and when the sensor holds no state: nothing changes).
  ReturnCode update_state_internal(const IDeviceState* state) override;
  // The same for a configuration.
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  // 203, else Device's answer.
  bool is_of_type(DomainType type) const override;

  // Through the five-value constructor (the sub type derived again from the
  // type text), with the same parent.
  Sensor* clone() const override;

  // A new Sensor() holding what other has differently: identifier, the
  // software-update delta (other's data where this sensor has none), type
  // text (and other's sub type where it differs), the configuration's and
  // the state's deltas (copies of other's where this sensor has none). A
  // plain Sensor() when other is not a sensor.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // Device's answer, no type text, and the state and configuration absent or
  // empty.
  bool is_empty() const override;

  // other is a sensor and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // Device's merge (RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind; identifier,
  // software-update data wholesale); then, when the sensor holds no type text,
  // other's text (the sub type stays). State and configuration stay. A refused
  // merge changes nothing.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // The constructors above with another kind (families, compound sensors).
  explicit Sensor(DomainType type);
  Sensor(DomainType type, const clip::String* identifier, const clip::String* type_text, const SensorState* state,
         const SensorConfiguration* configuration);
  Sensor(DomainType type, const clip::String* identifier, const clip::String* type_text, const SensorState* state,
         const SensorConfiguration* configuration, const DeviceSoftwareUpdate* software_update);
  Sensor(DomainType type, const Sensor* other);

  // Sets the sub type without looking at the type text (a family's default).
  void set_sensor_sub_type(SensorSubType sub_type) { _sensor_sub_type = sub_type; }

  // set_state and set_configuration for a value a family has typed already:
  // a new object of its own, which the sensor keeps instead of copying it
  // once more. Null clears.
  void take_state(std::unique_ptr<SensorState> state);
  void take_configuration(std::unique_ptr<SensorConfiguration> configuration);

  // The typing of a family: given is null (out stays null, 0), of kind
  // base_type (out becomes a new Typed converted from it), of kind
  // family_type (out becomes a copy), or anything else
  // (RETURN_CODE_WRONG_PARAMETER, out null).
  template <typename Typed, typename Base>
  static ReturnCode get_typed_domain_object(const IDomainObject* given, DomainType base_type,
                                            DomainType family_type, std::unique_ptr<Typed>& out) {
    out.reset();
    if (given == nullptr) {
      return RETURN_CODE_SUCCESS;
    }
    if (given->get_type() == base_type) {
      const auto* base = dynamic_cast<const Base*>(given);
      if (base == nullptr) {
        return RETURN_CODE_WRONG_PARAMETER;
      }
      out = std::make_unique<Typed>(base);
      return RETURN_CODE_SUCCESS;
    }
    if (given->get_type() == family_type) {
      const auto* typed = dynamic_cast<const Typed*>(given);
      if (typed == nullptr) {
        return RETURN_CODE_WRONG_PARAMETER;
      }
      out.reset(typed->clone());
      return RETURN_CODE_SUCCESS;
    }
    return RETURN_CODE_WRONG_PARAMETER;
  }

 private:
  clip::Held<clip::String> _sensor_type;
  SensorSubType _sensor_sub_type = SENSOR_SUB_TYPE_UNKNOWN;
  std::unique_ptr<SensorState> _state;                  // parent: this sensor
  std::unique_ptr<SensorConfiguration> _configuration;  // parent: this sensor
};

}  // namespace zubsdk
