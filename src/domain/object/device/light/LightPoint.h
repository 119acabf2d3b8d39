// LightPoint is one light of a bridge (DOMAIN_TYPE_LIGHT): its identifier (the
// bridge's light id), a copy of its model's catalogue entry (LightInfo), its
// LightState, its LightConfiguration and its software-update data. The
// bridge state keeps one per light; applications read copies and ask them to
// change state or configuration.
//
// The light type (LightType) is fixed when the light is built, from the
// state it gets. It never follows later changes of the state; only a delta
// carries another light's type.
//
// Writes: update_state and update_configuration never change the light; they
// hand the wish (or its delta against what the light holds) to the bridge,
// which queues a CLIP update, and every outcome reaches the callback (see
// IDevice.h). The bridge's confirmation comes back through
// update_state_internal and update_configuration_internal, which change only
// what the light already holds.
//
// Ownership: the info, state and configuration are owned; the state and the
// configuration always have the light as parent. Getters return the held
// pointers. Equality, deltas and emptiness ignore the info and the light
// type. Not locked.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/knowledgebase/object/LightInfo.h"

namespace zubsdk {

// What a light can do, by which of ct, hue and brightness the state it was
// built with holds (an unset value counts as held).
enum LightType : int32_t {
  LIGHT_TYPE_NO_STATE = 0,               // built without a state
  LIGHT_TYPE_ON_OFF = 1,                 // none of ct, hue and brightness
  LIGHT_TYPE_DIMMABLE = 2,               // brightness, but neither ct nor hue
  LIGHT_TYPE_COLOR = 3,                  // hue, but no ct
  LIGHT_TYPE_COLOR_TEMPERATURE = 4,      // ct, but no hue
  LIGHT_TYPE_COLOR_AND_TEMPERATURE = 5,  // ct and hue
};

class LightPoint : public Device {
 public:
  // No identifier, default software-update data (so not empty), no info,
  // state or configuration, LIGHT_TYPE_NO_STATE.
  LightPoint();
  // Copies of everything given (null: none); the light type comes from
  // state. A state or configuration of the wrong kind is logged and left
  // out, as set_state and set_configuration do.
  LightPoint(const clip::String* identifier, const LightInfo* info, const LightState* state,
             const LightConfiguration* configuration, const DeviceSoftwareUpdate* software_update);
  // The same as LightPoint(identifier, nullptr, state, nullptr, nullptr),
  // taking state (null: none) over instead of copying it.
  LightPoint(const clip::String* identifier, std::unique_ptr<LightState> state);
  // The same as LightPoint(identifier, info, state, configuration, nullptr),
  // taking info, state and configuration (null: none) over instead of
  // copying them.
  LightPoint(const clip::String* identifier, std::unique_ptr<LightInfo> info, std::unique_ptr<LightState> state,
             std::unique_ptr<LightConfiguration> configuration);

  ~LightPoint() override;

  LightPoint& operator=(const LightPoint&) = delete;

  // The catalogue entry held by the light (a copy it owns), or null.
  const LightInfo* get_info() const override { return _info.get(); }
  const LightState* get_state() const override { return _state.get(); }
  const LightConfiguration* get_configuration() const override { return _configuration.get(); }
  int32_t get_light_type() const { return _light_type; }

  // Stores a copy with the light as parent (null clears). Anything but a
  // light state logs "LightPoint: state doesn't have the correct type" and
  // answers RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, changing nothing.
  ReturnCode set_state(const IDeviceState* state) override;
  // The same for a light configuration ("LightPoint: configuration doesn't
  // have the correct type").
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;

  // The configuration's values, or null without a configuration.
  const clip::String* get_name() const override;
  const clip::String* get_model_id() const;
  const clip::String* get_sw_version() const;
  const clip::String* get_manufacturer_name() const;

  // Asks the bridge to write state to the light: with use_delta and a held
  // state, only where the wish differs from it; otherwise the whole wish.
  // Refusals on the caller's thread: null logs "LightPoint: state is null"
  // and answers RETURN_CODE_NULL_PARAMETER; no bridge
  // RETURN_CODE_BRIDGE_NOT_SET; a wish that is not a light state
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE; then the bridge's own refusals. The
  // queued item keeps its own copy. An empty delta is still handed on.
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  // The same for a configuration ("LightPoint: config is null").
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // Merges a confirmed state into the held one (LightState::update_internal:
  // only what the held state has). RETURN_CODE_NULL_PARAMETER for null,
  // RETURN_CODE_WRONG_PARAMETER for anything but a light state; otherwise 0,
  // also when the light holds no state (nothing changes then).
  ReturnCode update_state_internal(const IDeviceState* state) override;
  // The same for a configuration (DeviceConfiguration's merge).
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  // 202, else Device's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of the parts, the light type derived again from the state, and
  // the same parent.
  LightPoint* clone() const override;

  // A new LightPoint holding what other has differently: identifier,
  // software-update delta, light type, the state's and the configuration's
  // deltas (a copy of other's where this light has none); the parent is this
  // light's parent. Never the info. A plain LightPoint() when other is not a
  // light.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // Device's answer, and the state and configuration absent or empty.
  bool is_empty() const override;

  // other is a light and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // A quick test that allocates nothing: true when other is of exactly this
  // class, as this object is, and every value get_deltas (with the state, configuration and
  // software-update data each absent in both or of the same values) compares is equal
  // (null where this one has null): then the delta is empty either way.
  // False says nothing; compare through get_deltas then.
  bool has_same_values(const IDomainObject& other) const;

  // Device's merge (identifier, software-update data),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a light, then
  // other's info (none clears). State, configuration and light type stay. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // For compound lights: kind type, a copy of identifier and info, no
  // software-update data, state or configuration, LIGHT_TYPE_NO_STATE.
  LightPoint(DomainType type, const clip::String* identifier, const LightInfo* info);

  // Compound lights derive their light type from their members.
  void set_light_type(int32_t light_type) { _light_type = light_type; }

 private:
  std::unique_ptr<LightInfo> _info;
  std::unique_ptr<LightState> _state;                  // parent: this light
  std::unique_ptr<LightConfiguration> _configuration;  // parent: this light
  int32_t _light_type = LIGHT_TYPE_NO_STATE;
};

}  // namespace zubsdk
