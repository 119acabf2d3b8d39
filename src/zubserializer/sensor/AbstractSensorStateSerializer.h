// AbstractSensorStateSerializer writes what every sensor state has: under
// SERIALIZE_OPTION_ALL an object with "lastupdated" (when present); under
// every other option nothing (the bridge sets the time). A family's state
// serializer calls it first and adds its own keys.
//
// It keeps the sub type of the sensor it writes for (set by the sensor
// serializer; 0 at first), so one serializer object serves one thread at a
// time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/SensorSubType.h"
#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class AbstractSensorStateSerializer : public IZubSerializer {
 public:
  ~AbstractSensorStateSerializer() override;

  // Null unless object is a sensor state (303); under ALL an object node,
  // empty when the state has no time; null under the other options.
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  void set_sensor_sub_type(SensorSubType sub_type) { _sensor_sub_type = sub_type; }
  SensorSubType get_sensor_sub_type() const { return _sensor_sub_type; }

 protected:
  AbstractSensorStateSerializer();

 private:
  SensorSubType _sensor_sub_type = SENSOR_SUB_TYPE_CLIP;
};

}  // namespace zubsdk
