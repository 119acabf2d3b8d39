/*
 * Builds and answers for a sensor that stands in for several member sensors of one device. The
 * constructor hands the members to CompoundDevice, then picks a main member and copies that
 * member's descriptive values into a configuration of its own, which get_name later reads. Both
 * bases implement much of the same interface, so the overrides here settle which one answers:
 * state, configuration and software-update calls go to CompoundDevice, identifier merging to
 * Sensor. Cloning and deltas go back through the same constructor, so their configuration is
 * derived afresh from the members passed in.
 */
#include "src/domain/object/device/sensor/CompoundSensor.h"

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"

namespace zubsdk {

namespace {

// Null-tolerant at each step: a null device, a device that is not a sensor and a sensor without a
// sensor configuration all give null, so callers test only the result.
const SensorConfiguration* sensor_configuration_of(const IDevice* device) {
  const auto* sensor = dynamic_cast<const Sensor*>(device);
  return sensor == nullptr ? nullptr : dynamic_cast<const SensorConfiguration*>(sensor->get_configuration());
}

}  // namespace

CompoundSensor::CompoundSensor() : Sensor(DOMAIN_TYPE_COMPOUND_SENSOR) {}

CompoundSensor::CompoundSensor(const char* name, DomainType type, const zubsdk_lib::Vector<IDevice*>& members,
                               bool complete)
    : CompoundDevice(members, complete), Sensor(type) {
  if (name != nullptr) {
    const clip::String identifier(name);
    set_identifier(&identifier);
  }
  // The CompoundDevice base is already built here, so members() can be searched. Without members
  // main is null, the helper passes that on as a null configuration, and the early return below
  // also keeps main->get_name() from dereferencing null.
  const IDevice* main = find_main_member();
  const SensorConfiguration* main_configuration = sensor_configuration_of(main);
  if (main_configuration == nullptr) {
    return;
  }
  _configuration = std::make_unique<SensorConfiguration>();
  // Needs the identifier set above; taken earlier, the unique id would miss the name given to the
  // constructor.
  _configuration->set_unique_id(get_identifier());
  _configuration->set_model_id(main_configuration->get_model_id());
  _configuration->set_manufacturer_name(main_configuration->get_manufacturer_name());
  _configuration->set_sw_version(main_configuration->get_sw_version());
  _configuration->set_name(main->get_name());
  _configuration->set_parent(this);
}

CompoundSensor::~CompoundSensor() { end_fetch(); }

// Asks the catalogue with the first member's model id only, then returns the first member of the
// kind it names. With three members and a catalogue naming the second one's kind, the result is
// members()[1]; if no member has that kind, it is members()[0].
const IDevice* CompoundSensor::find_main_member() const {
  if (members().empty()) {
    return nullptr;
  }
  const IDevice* first = members()[0];
  const SensorConfiguration* configuration = sensor_configuration_of(first);
  const clip::String* model_id = configuration == nullptr ? nullptr : configuration->get_model_id();
  const auto* catalogue = dynamic_cast<const SensorsKnowledgeBase*>(
      KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_SENSORS));
  // The null test must precede the comparison, which dereferences model_id. The catalogue pointer
  // is null when the cast fails, and that too falls back to the first member.
  if (model_id == nullptr || *model_id == clip::None() || catalogue == nullptr) {
    return first;
  }
  const DomainType main_type = catalogue->get_main_compound_sensor_type(model_id->get(), nullptr);
  if (main_type == DOMAIN_TYPE_COMPOUND_SENSOR) {
    return first;
  }
  for (const IDevice* member : members()) {
    if (member->is_of_type(main_type)) {
      return member;
    }
  }
  return first;
}

bool CompoundSensor::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_COMPOUND_SENSOR || type == get_type() || Sensor::is_of_type(type) ||
         CompoundDevice::is_of_type(type);
}

CompoundSensor* CompoundSensor::clone() const {
  const clip::String* identifier = get_identifier();
  const bool named = identifier != nullptr && !(*identifier == clip::None());
  // An unset identifier goes in as a null name, since there is no text to pass.
  auto* copy = new CompoundSensor(named ? identifier->get() : nullptr, get_type(), get_devices_internal(),
                                  is_complete());
  copy->set_identifier(identifier);  // keeps an unset identifier unset
  // A copy claims a known count only when the original knows its count.
  if (has_known_device_count()) {
    copy->set_known_device_count(get_known_device_count());
  }
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> CompoundSensor::get_deltas(const IDomainObject* other) const {
  const auto* compound = dynamic_cast<const CompoundSensor*>(other);
  if (compound == nullptr) {
    return std::make_unique<CompoundSensor>();
  }
  // The delta carries other's kind only when it differs: 256 against 257 gives 257, while 257
  // against 257 gives the neutral 256. Likewise complete is true only when other is complete and
  // this compound is not.
  const DomainType type = compound->get_type() != get_type() ? compound->get_type() : DOMAIN_TYPE_COMPOUND_SENSOR;
  const bool complete = compound->is_complete() != is_complete() && compound->is_complete();

  const zubsdk_lib::Vector<IDevice*> mine = get_devices_internal();
  const zubsdk_lib::Vector<IDevice*> theirs = compound->get_devices_internal();
  // Owns the member deltas until the function returns. The members vector below holds plain
  // pointers to them, so this must outlive the constructor call that copies them.
  zubsdk_lib::UniqueVectorPtr<IDevice> member_deltas;
  zubsdk_lib::Vector<IDevice*> members = mine;
  if (mine.size() == theirs.size()) {
    members.clear();
    for (decltype(mine.size()) i = 0; i < mine.size(); ++i) {
      std::unique_ptr<IDomainObject> delta = mine[i]->get_deltas(theirs[i]);
      auto* device = dynamic_cast<IDevice*>(delta.get());
      if (device != nullptr) {
        // Ownership moves to member_deltas only after the cast succeeded; a delta that is not a
        // device stays with the unique_ptr, is deleted and adds no member.
        delta.release();
        member_deltas.push_back(device);
        members.push_back(device);
      }
    }
  }

  auto delta = std::make_unique<CompoundSensor>(nullptr, type, members, complete);
  if (!clip::is_equal(get_identifier(), compound->get_identifier())) {
    delta->set_identifier(compound->get_identifier());
  }
  // A count known only here is not reported: unknown against 3 gives 3, but 3 against unknown
  // leaves the delta's count unset.
  if (compound->has_known_device_count() &&
      (!has_known_device_count() || compound->get_known_device_count() != get_known_device_count())) {
    delta->set_known_device_count(compound->get_known_device_count());
  }
  return delta;
}

bool CompoundSensor::is_empty() const {
  const DeviceSoftwareUpdate* software_update = get_device_software_update();
  return DomainObject::is_empty() && get_sensor_type() == nullptr &&
         (software_update == nullptr || software_update->is_empty()) && CompoundDevice::is_empty();
}

bool CompoundSensor::equals(const IDomainObject& other) const {
  if (dynamic_cast<const CompoundSensor*>(&other) == nullptr) {
    return false;
  }
  // Both directions are needed because a delta holds other's values. If only this compound has an
  // identifier, the first delta holds none, and the reverse one reveals the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

void CompoundSensor::fetch(BridgeConnectionType /*connection_type*/, IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
}

void CompoundSensor::fetch(IBridge* bridge, BridgeConnectionType /*connection_type*/,
                           IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_NOT_SUPPORTED);
}

const clip::String* CompoundSensor::get_name() const {
  return _configuration == nullptr ? nullptr : _configuration->get_name();
}

ReturnCode CompoundSensor::set_state(const IDeviceState* state) {
  // Checked before any member is touched, so a refused state leaves all of them as they were. Null
  // passes on purpose, as the request to clear.
  if (state != nullptr && !state->is_of_type(DOMAIN_TYPE_SENSOR_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return CompoundDevice::set_state(state);
}

ReturnCode CompoundSensor::set_configuration(const IDeviceConfiguration* configuration) {
  if (configuration != nullptr && !configuration->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return CompoundDevice::set_configuration(configuration);
}

const DeviceSoftwareUpdate* CompoundSensor::get_device_software_update() const {
  return CompoundDevice::get_device_software_update();
}

void CompoundSensor::set_device_software_update(const DeviceSoftwareUpdate* software_update) {
  CompoundDevice::set_device_software_update(software_update);
}

void CompoundSensor::update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                                  IBridgeResponseCallback* callback, bool use_delta) {
  CompoundDevice::update_state(state, connection_type, callback, use_delta);
}

void CompoundSensor::update_configuration(const IDeviceConfiguration* configuration,
                                          BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                          bool use_delta) {
  CompoundDevice::update_configuration(configuration, connection_type, callback, use_delta);
}

ReturnCode CompoundSensor::update_state_internal(const IDeviceState* state) {
  return CompoundDevice::update_state_internal(state);
}

ReturnCode CompoundSensor::update_configuration_internal(const IDeviceConfiguration* configuration) {
  return CompoundDevice::update_configuration_internal(configuration);
}

ReturnCode CompoundSensor::update_internal(const IDomainObject* other) { return Sensor::update_internal(other); }

ReturnCode CompoundSensor::replace_internal(const IDomainObject* other) {
  // Not the device's replace: that would clear every member's state and
  // write this compound's own configuration into each member.
  const ReturnCode code = Sensor::update_internal(other);
  // A refused merge returns before the members are replaced, so they stay in place.
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  return CompoundDevice::update_internal(other);
}

ReturnCode CompoundSensor::remove_sensor(const clip::String* identifier) {
  // The compound's own configuration is not rebuilt afterwards, so get_name keeps its answer even
  // when the main member is the one removed.
  return remove_device(DOMAIN_TYPE_SENSOR, identifier);
}

}  // namespace zubsdk
