// AbstractSensorConfigurationParser reads the "config" object of a sensor, or
// the answer to a configuration change, into a configuration of the parser's
// family. It reads the keys every sensor configuration has: "on",
// "reachable", "usertest", "ledindication" (booleans), "battery" (a number),
// "alert" (an alert text), "url" (a string) and "pending" (an array of
// strings), all in the object table and all but "pending" in the response
// table. A family's parser adds its own keys with add_key and makes its
// configuration in create_sensor_configuration_object, with name, model id,
// software version, manufacturer name, unique id and recycle absent (they
// are the sensor's own keys; the sensor parser sets them). Parsing and
// clearing as SensorPartParser.h says. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/zubparser/sensor/SensorPartParser.h"

namespace zubsdk {

class AbstractSensorConfigurationParser : public SensorPartParser {
 public:
  ~AbstractSensorConfigurationParser() override;

  // A new configuration of the family from the values last read, owned by
  // the caller.
  virtual std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const = 0;

 protected:
  AbstractSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);

  // The values last read (null while absent), owned by the parser.
  const clip::Boolean* on() const { return _on.get(); }
  const clip::Boolean* reachable() const { return _reachable.get(); }
  const clip::Integer* battery() const { return _battery.get(); }
  const clip::Alert* alert() const { return _alert.get(); }
  const clip::Boolean* usertest() const { return _usertest.get(); }
  const clip::String* url() const { return _url.get(); }
  const SensorConfiguration::Pending* pending() const { return _pending.get(); }
  const clip::Boolean* led_indication() const { return _led_indication.get(); }

 private:
  std::unique_ptr<IDomainObject> create_object() const final;

  parser_util::Storage<clip::Boolean> _on;
  parser_util::Storage<clip::Boolean> _reachable;
  parser_util::Storage<clip::Integer> _battery;
  parser_util::Storage<clip::Alert> _alert;
  parser_util::Storage<clip::Boolean> _usertest;
  parser_util::Storage<clip::String> _url;
  parser_util::Storage<SensorConfiguration::Pending> _pending;
  parser_util::Storage<clip::Boolean> _led_indication;
};

}  // namespace zubsdk
