// AbstractSensorStateParser reads the "state" object of a sensor, or the
// answer to a state change, into a state of the parser's family. It reads the
// key every sensor state has, "lastupdated" (a UTC date; null or "none" an
// unset date), in both tables; a family's parser adds its own keys with
// add_key and makes its state in create_sensor_state_object. Parsing and
// clearing as SensorPartParser.h says. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/SensorState.h"
#include "src/zubparser/sensor/SensorPartParser.h"

namespace zubsdk {

class AbstractSensorStateParser : public SensorPartParser {
 public:
  ~AbstractSensorStateParser() override;

  // A new state of the family from the values last read, owned by the
  // caller.
  virtual std::unique_ptr<SensorState> create_sensor_state_object() const = 0;

 protected:
  AbstractSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);

  const clip::Date* last_updated() const { return _last_updated.get(); }

 private:
  std::unique_ptr<IDomainObject> create_object() const final;

  parser_util::Storage<clip::Date> _last_updated;
};

}  // namespace zubsdk
