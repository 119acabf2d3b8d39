// CompoundSensor stands for one physical sensor device that the bridge lists
// as several sensors, one per quantity it measures (a motion sensor that also
// reports light level and temperature). It holds the member sensors, answers
// as a sensor itself, and describes the device with a configuration of its
// own taken from its main member. The sensor-list grouping makes them; the
// bridge state keeps them in place of their members.
//
// DOMAIN_TYPE_COMPOUND_SENSOR (any compound sensor) or 257 (the catalogue's
// presence, light-level and temperature device). It is a CompoundDevice and a
// Sensor, one device and one domain object: every operation both bases
// implement is answered here, by the base named below. The Sensor part holds
// the identifier (the members' hardware-address text) and nothing else: no type
// text, state or configuration; its sub type stays -1.
//
// - get_state: always null; set_state, set_configuration and the internal
//   updates go to every member (CompoundDevice's); RETURN_CODE_WRONG_PARAMETER
//   for a state or configuration that is not a sensor's.
// - get_configuration and get_name: the compound's own configuration, built
//   once by the constructor from the main member; set_configuration does not
//   change it.
// - The software-update data is the first member's; setting it sets every
//   member's.
// - update_state, update_configuration and fetch are refused with
//   RETURN_CODE_NOT_SUPPORTED through the callback on the caller's thread:
//   writes go to the members.
// - update_internal is Sensor's (identifier, software-update data to every
//   member); replace_internal also takes other's members.
// - Equality and deltas look at identifier, kind and members only.
//
// Ownership: members (each with the compound as parent) and the configuration
// (parent: the compound) are owned. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "support/std/Vector.h"

namespace zubsdk {

class CompoundSensor : public CompoundDevice, public Sensor {
 public:
  // DOMAIN_TYPE_COMPOUND_SENSOR, no members, not complete, no known count, no
  // configuration.
  CompoundSensor();
  // Copies of members (each parented here), complete as given, no known
  // count; the identifier is name (none when null) and the kind type. The
  // configuration comes from the main member: the first member of the kind
  // the catalogue names for the first member's model id, else the first
  // member. It gets the main member's name, model id, manufacturer name and
  // software version, and the compound's identifier as unique id; none when
  // the main member has no sensor configuration.
  CompoundSensor(const char* name, DomainType type, const zubsdk_lib::Vector<IDevice*>& members, bool complete);

  ~CompoundSensor() override;

  CompoundSensor& operator=(const CompoundSensor&) = delete;

  // 256, the compound's own kind, Sensor's chain (203, 22, 1) and 23.
  bool is_of_type(DomainType type) const override;

  // Members and identifier rebuilt through the constructor (so the
  // configuration too); the known count is taken only when the original's is
  // known; same parent.
  CompoundSensor* clone() const override;

  // A new CompoundSensor() holding other's identifier, kind, complete flag and
  // known count where they differ, and, when both have as many members, the
  // members' deltas index by index; with differing member counts this
  // compound's own members, so that a change of membership never gives an
  // empty delta. Empty when other is not a compound sensor.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no type text, software-update data absent or empty, and
  // every member empty.
  bool is_empty() const override;

  // other is a compound sensor and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // Refused: RETURN_CODE_NOT_SUPPORTED through the callback on the caller's
  // thread.
  void fetch(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;
  void fetch(IBridge* bridge, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;

  const clip::String* get_name() const override;
  // Always null: a compound has no state of its own.
  const SensorState* get_state() const override { return nullptr; }
  const SensorConfiguration* get_configuration() const override { return _configuration.get(); }

  // RETURN_CODE_WRONG_PARAMETER for a state that is not a sensor's; otherwise
  // every member gets a copy (null clears every member's); 0.
  ReturnCode set_state(const IDeviceState* state) override;
  // The same with configurations; the compound's own stays.
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;

  const DeviceSoftwareUpdate* get_device_software_update() const override;
  void set_device_software_update(const DeviceSoftwareUpdate* software_update) override;

  // Refused: -4 through the callback on the caller's thread; nothing is sent.
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // Handed to every member; 0.
  ReturnCode update_state_internal(const IDeviceState* state) override;
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  // Sensor's merge: RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind; the identifier when
  // other has one and other's software-update data to every member. Members,
  // flags and configuration stay.
  ReturnCode update_internal(const IDomainObject* other) override;
  // The merge above, then other's members, complete flag and known count
  // (copies); the members keep the states and configurations they come with.
  ReturnCode replace_internal(const IDomainObject* other) override;

  // Removes and deletes the sensor member with that identifier (or unique
  // id) and clears complete; 0, or RETURN_CODE_ITEM_NOT_FOUND when there is
  // none.
  ReturnCode remove_sensor(const clip::String* identifier);

 private:
  // The main member, or null without members.
  const IDevice* find_main_member() const;

  std::unique_ptr<SensorConfiguration> _configuration;  // parent: this compound
};

}  // namespace zubsdk
