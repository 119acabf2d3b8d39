/*
 * Builds a sensor in layers: its own keys are read into storage, the family's factory makes the
 * sensor from that storage, and the sub-parsers then supply state, configuration and software
 * update. Both entry points share the storage, which therefore has to be cleared before a read and
 * left alone until the configuration has been filled from it. In parse, the errors of the
 * sub-parsers are gathered in the sensor's result without changing its success flag.
 */
#include "src/zubparser/sensor/AbstractSensorParser.h"

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ZubParserProvider.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

// Two segments, "sensors" and "5", stand before the key.
constexpr int KEY_DEPTH_AFTER_IDENTIFIER = 2;  // /sensors/5/name gives "name"

// The first object of a successful sub-parse, taken out of it; null
// otherwise. The sub-result keeps its errors.
std::unique_ptr<IDomainObject> take_first_object(ParseResult* sub_result) {
  // A failed sub-parse gives null even when it delivered an object; a successful one may have
  // delivered none.
  if (!sub_result->success || sub_result->get_domain_object_count() == 0) {
    return nullptr;
  }
  return sub_result->take_first_domain_object<IDomainObject>();
}

// Moves the errors of sub_result (only them) into result.
void append_errors(ParseResult&& sub_result, ParseResult* result) {
  // Empties the sub-result of objects first, since the append would otherwise carry them into the
  // result beside the sensor.
  sub_result.take<IDomainObject>();
  // The flag is kept across the append, so a failed state read does not turn the result of a
  // readable sensor into a failure.
  const bool success = result->success;
  result->append(std::move(sub_result));
  result->success = success;
}

}  // namespace

// The tables are given the addresses of storage members declared after them, which are not yet
// constructed at this point; nothing may read or write through those addresses here. The
// identifier has no table entry, because it comes from the node's name or the answer's path.
AbstractSensorParser::AbstractSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _software_update_parser(
          ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE, connection_type, version)),
      _key_table{
          {A::NAME, {pu::set_string, &_name}},           {A::TYPE, {pu::set_string, &_type}},
          {A::MODEL_ID, {pu::set_string, &_model_id}},   {A::MANUFACTURER_NAME, {pu::set_string, &_manufacturer_name}},
          {A::UNIQUE_ID, {pu::set_string, &_unique_id}}, {A::SW_VERSION, {pu::set_string, &_sw_version}},
          {A::RECYCLE, {pu::set_boolean, &_recycle}},
      },
      _response_key_table{
          {A::NAME, {pu::set_string_get_response, &_name}},
          {A::TYPE, {pu::set_string_get_response, &_type}},
          {A::MODEL_ID, {pu::set_string_get_response, &_model_id}},
          {A::MANUFACTURER_NAME, {pu::set_string_get_response, &_manufacturer_name}},
          {A::UNIQUE_ID, {pu::set_string_get_response, &_unique_id}},
          {A::SW_VERSION, {pu::set_string_get_response, &_sw_version}},
          {A::RECYCLE, {pu::set_boolean_get_response, &_recycle}},
      } {
  create_error_parser(connection_type, version);
}

AbstractSensorParser::~AbstractSensorParser() = default;

// Storage outlives a parse: without this, a sensor lacking "name" would take the name of the
// sensor read before it. The sub-parsers keep their values in storage of their own, which is not
// touched here.
void AbstractSensorParser::clear_values() {
  _identifier.reset();
  _name.reset();
  _type.reset();
  _model_id.reset();
  _manufacturer_name.reset();
  _unique_id.reset();
  _sw_version.reset();
  _recycle.reset();
}

void AbstractSensorParser::fill_configuration(SensorConfiguration* configuration) const {
  configuration->set_name(_name.get());
  configuration->set_model_id(_model_id.get());
  configuration->set_manufacturer_name(_manufacturer_name.get());
  configuration->set_unique_id(_unique_id.get());
  configuration->set_sw_version(_sw_version.get());
  configuration->set_recycle(_recycle.get());
}

void AbstractSensorParser::read_state(const zubsdk_lib::JSONNode& state, Sensor* sensor, ParseResult* result) {
  ParseResult state_result = _state_parser->parse(state);
  std::unique_ptr<IDomainObject> first = take_first_object(&state_result);
  // The family's typing decides; a refusal leaves none.
  if (auto* own = dynamic_cast<SensorState*>(first.get())) {
    // Released only once the cast has succeeded, so a refused object stays with first and is
    // deleted there.
    first.release();
    sensor->adopt_state(std::unique_ptr<SensorState>(own));
  } else if (const auto* typed = dynamic_cast<const IDeviceState*>(first.get())) {
    // On this path first keeps the ownership and deletes the object when the function returns.
    sensor->set_state(typed);
  }
  append_errors(std::move(state_result), result);
}

void AbstractSensorParser::read_configuration(const zubsdk_lib::JSONNode& config, Sensor* sensor, ParseResult* result) {
  ParseResult config_result = _config_parser->parse(config);
  std::unique_ptr<IDomainObject> first = take_first_object(&config_result);
  if (auto* typed = dynamic_cast<SensorConfiguration*>(first.get())) {
    // Filled before the sensor receives it, because these six values come from the sensor's level
    // and not from the "config" object.
    fill_configuration(typed);
    first.release();
    sensor->adopt_configuration(std::unique_ptr<SensorConfiguration>(typed));
  }
  append_errors(std::move(config_result), result);
}

void AbstractSensorParser::read_software_update(const zubsdk_lib::JSONNode& software_update, Sensor* sensor,
                                                ParseResult* result) {
  // Without a software-update parser the member is skipped and no error is added.
  if (_software_update_parser == nullptr) {
    return;
  }
  ParseResult update_result = _software_update_parser->parse(software_update);
  const std::unique_ptr<IDomainObject> first = take_first_object(&update_result);
  if (const auto* typed = dynamic_cast<const DeviceSoftwareUpdate*>(first.get())) {
    sensor->set_device_software_update(typed);
  }
  append_errors(std::move(update_result), result);
}

ParseResult AbstractSensorParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_values();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  // The keys and the identifier have to be in storage before create_sensor_object, which reads
  // them from there.
  pu::parse(_key_table, node);
  if (!node.get_name().empty()) {
    _identifier = std::make_unique<clip::String>(node.get_name().c_str());
  }
  std::unique_ptr<Sensor> sensor = create_sensor_object();
  if (sensor == nullptr) {
    return result;
  }
  // Members are looked up only in an object; for another kind of node the three parts stay null
  // and are skipped.
  const zubsdk_lib::JSONNode* state = node.is_object() ? node.find(A::STATE) : nullptr;
  // The constructor leaves the state and configuration parsers null until the family sets them,
  // hence the test here and for "config".
  if (_state_parser != nullptr && state != nullptr) {
    read_state(*state, sensor.get(), &result);
  }
  const zubsdk_lib::JSONNode* config = node.is_object() ? node.find(A::CONFIG) : nullptr;
  if (_config_parser != nullptr && config != nullptr) {
    read_configuration(*config, sensor.get(), &result);
  }
  const zubsdk_lib::JSONNode* software_update = node.is_object() ? node.find(A::SW_UPDATE) : nullptr;
  if (software_update != nullptr) {
    read_software_update(*software_update, sensor.get(), &result);
  }
  result.add_domain_object(std::move(sensor));
  return result;
}

ParseResult AbstractSensorParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_values();
  ParseResult result = pu::parse_response(&_response_key_table, get_error_parser(), node, KEY_DEPTH_AFTER_IDENTIFIER,
                                          &_identifier, true);
  std::unique_ptr<Sensor> sensor = create_sensor_object();
  // The objects counted here are the responses of the walk, as the sensor is added only at the
  // end. With none, the sensor just made is discarded.
  if (sensor == nullptr || result.get_domain_object_count() == 0) {
    return result;
  }
  if (_state_parser != nullptr) {
    // Walks the same answer again with the state parser's own keys. Only state objects are used;
    // its responses and errors are dropped with state_result.
    ParseResult state_result = _state_parser->parse_response(node);
    for (const IDomainObject* object : state_result.get_domain_objects()) {
      if (object->is_of_type(DOMAIN_TYPE_SENSOR_STATE)) {
        sensor->set_state(dynamic_cast<const IDeviceState*>(object));  // the last one wins
      }
    }
  }
  if (_config_parser != nullptr) {
    ParseResult config_result = _config_parser->parse_response(node);
    for (IDomainObject* object : config_result.get_domain_objects()) {
      auto* configuration = dynamic_cast<SensorConfiguration*>(object);
      if (configuration != nullptr && object->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION)) {
        // The first walk has already stored the sensor's own values: an answer confirming
        // /sensors/5/name has put the new name in _name, and it reaches the configuration here.
        fill_configuration(configuration);
        // config_result still owns the configuration and deletes it at the end of this block.
        sensor->set_configuration(configuration);
      }
    }
  }
  result.add_domain_object(std::move(sensor));
  return result;
}

}  // namespace zubsdk
