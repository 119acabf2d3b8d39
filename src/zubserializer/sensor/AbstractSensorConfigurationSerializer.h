// AbstractSensorConfigurationSerializer writes what every sensor
// configuration has, in this order, each only when present:
//   "on"             every option
//   "reachable"      ALL only (the bridge reports it)
//   "battery"        ALL, CREATE, or UPDATE of a CLIP sensor (others report
//                    their own battery)
//   "alert"          every option
//   "usertest"       ALL or UPDATE, of a ZLL sensor only
//   "ledindication"  ALL or UPDATE, of a ZLL sensor only
//   "url"            every option
// "pending" is never written (the bridge keeps it); name, model id and the
// other device texts, and "recycle", belong to the sensor level
// (AbstractSensorSerializer). Null when nothing was written. A family's
// configuration serializer calls it first and adds its own keys, making a
// node of its own when this gave none.
//
// It keeps the sub type of the sensor it writes for (set by the sensor
// serializer; -1 at first), so one serializer object serves one thread at a
// time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/SensorSubType.h"
#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class AbstractSensorConfigurationSerializer : public IZubSerializer {
 public:
  ~AbstractSensorConfigurationSerializer() override;

  // Null unless object is a sensor configuration (403) and something above
  // was written; the caller owns the node.
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  void set_sensor_sub_type(SensorSubType sub_type) { _sensor_sub_type = sub_type; }
  SensorSubType get_sensor_sub_type() const { return _sensor_sub_type; }

 protected:
  AbstractSensorConfigurationSerializer();

 private:
  SensorSubType _sensor_sub_type = SENSOR_SUB_TYPE_UNKNOWN;
};

}  // namespace zubsdk
