// AbstractSensorParser reads one sensor of a bridge's "sensors" object (the
// member's name is the sensor's identifier) into a sensor of the parser's
// family, and the answer to a change of a sensor's own values (a rename).
// Each family parser derives from it, puts its state and configuration
// parsers in place in its constructor, and makes its sensor in
// create_sensor_object.
//
// The sensor's own keys: "name", "type", "modelid", "manufacturername",
// "uniqueid", "swversion" (strings) and "recycle" (a boolean), read into the
// parser's storage in both tables. Name, model id, manufacturer name, unique
// id, software version and recycle go to the configuration read from
// "config"; a sensor without "config" has no configuration, so they are
// dropped (a bridge always sends "config").
//
// parse: a new result; storage cleared; error entries end it with only them.
// Then the keys, the identifier (the node's name, when not empty), the
// sensor; its state from "state" (first object of the state parser's
// result, through the sensor's set_state), its configuration from "config"
// (the same, with the six values above), its software update from
// "swupdate" (the software-update parser); the errors of those reads are
// appended, and the sensor is delivered with what could be read.
//
// parse_response: the answer walk with the response table, key depth 2
// (/sensors/5/name gives "name") and the identifier of the first path that
// gives a key; unmatched success members kept as string responses. When it
// gave at least one response, a sensor of the family with that identifier
// (no type unless the answer named one) gets the state and configuration
// read from the same answer by the state and configuration parsers
// (configurations receiving the six values above) and is appended after the
// responses. An error-only answer gives the errors and no sensor.
//
// One thread at a time (see IZubParser.h); every parse starts with cleared
// storage, so one parser may read a whole collection.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/Sensor.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

class AbstractSensorParser : public ZubParser {
 public:
  ~AbstractSensorParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;

  // A new sensor of the family from the identifier and type text last read,
  // without state or configuration, owned by the caller; null when the
  // family cannot make one.
  virtual std::unique_ptr<Sensor> create_sensor_object() const = 0;

  // The sub-parsers (owned by this parser), or null.
  AbstractSensorStateParser* get_state_parser() const { return _state_parser.get(); }
  AbstractSensorConfigurationParser* get_config_parser() const { return _config_parser.get(); }

 protected:
  // Makes the error and software-update parsers with both values.
  AbstractSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);

  // Replace (and delete) the sub-parsers held.
  void set_state_parser(std::unique_ptr<AbstractSensorStateParser> parser) { _state_parser = std::move(parser); }
  void set_config_parser(std::unique_ptr<AbstractSensorConfigurationParser> parser) {
    _config_parser = std::move(parser);
  }

  // The values last read (null while absent), owned by the parser.
  const clip::String* identifier() const { return _identifier.get(); }
  const clip::String* sensor_type() const { return _type.get(); }

 private:
  void clear_values();
  // Gives configuration the six values of the sensor level (absent ones
  // clear what it held).
  void fill_configuration(SensorConfiguration* configuration) const;
  void read_state(const zubsdk_lib::JSONNode& state, Sensor* sensor, ParseResult* result);
  void read_configuration(const zubsdk_lib::JSONNode& config, Sensor* sensor, ParseResult* result);
  void read_software_update(const zubsdk_lib::JSONNode& software_update, Sensor* sensor, ParseResult* result);

  std::unique_ptr<AbstractSensorStateParser> _state_parser;
  std::unique_ptr<AbstractSensorConfigurationParser> _config_parser;
  std::unique_ptr<IZubParser> _software_update_parser;

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;

  parser_util::Storage<clip::String> _identifier;
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _type;
  parser_util::Storage<clip::String> _model_id;
  parser_util::Storage<clip::String> _manufacturer_name;
  parser_util::Storage<clip::String> _unique_id;
  parser_util::Storage<clip::String> _sw_version;
  parser_util::Storage<clip::Boolean> _recycle;
};

}  // namespace zubsdk
