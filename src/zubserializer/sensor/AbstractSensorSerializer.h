// AbstractSensorSerializer writes a sensor, a sensor state or a sensor
// configuration as CLIP JSON. Each family serializer derives from it and puts
// its state and configuration serializers in place in its constructor; a
// family's serializer writes that family's sensors, states and
// configurations alike.
//
// A sensor's members come in this order: "type" (ALL and CREATE),
// "swupdate" (ALL, when the software update writes something), "state",
// then at the sensor level "name" (every option) and, under ALL and CREATE,
// "modelid", "manufacturername", "uniqueid", "swversion", "recycle", and
// last "config". "state" and "config" are written when their serializer gave
// something, and under ALL always (an empty object standing for none).
//
// A state or configuration on its own is written for the sub type of its
// parent sensor, as an object holding "state" (or the sensor-level texts and
// "config"). One whose parent is no sensor is written for sub type -1, the
// one that asks the least of a bridge: no "battery" under UPDATE and never
// "usertest" or "ledindication".
//
// The serializer hands the sub type to its state and configuration
// serializers before each use and they keep it, so one serializer object
// serves one thread at a time; the provider makes one per use.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/Sensor.h"
#include "src/zubserializer/IZubSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorConfigurationSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorStateSerializer.h"

namespace zubsdk {

class AbstractSensorSerializer : public IZubSerializer {
 public:
  ~AbstractSensorSerializer() override;

  // A new object node for a sensor (203), a sensor state (303) or a sensor
  // configuration (403), owned by the caller; null for anything else.
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The sensor-level members: "type" under ALL and CREATE, "swupdate" under
  // ALL. A new object node (empty for a null sensor).
  std::unique_ptr<zubsdk_lib::JSONNode> serialize_sensor(const Sensor* sensor, SerializeOption option) const;
  // Adds "state" to node (see above); nothing for a null state or node.
  void serialize_sensor_state(zubsdk_lib::JSONNode* node, const SensorState* state, SensorSubType sub_type,
                              SerializeOption option) const;
  // Adds "name", the ALL/CREATE texts and "config" to node (see above);
  // nothing for a null configuration or node.
  void serialize_sensor_config(zubsdk_lib::JSONNode* node, const SensorConfiguration* configuration,
                               SensorSubType sub_type, SerializeOption option) const;

  // The sub-serializers (owned by this serializer), or null.
  AbstractSensorStateSerializer* get_state_serializer() const { return _state_serializer.get(); }
  AbstractSensorConfigurationSerializer* get_config_serializer() const { return _config_serializer.get(); }

 protected:
  AbstractSensorSerializer();

  void set_state_serializer(std::unique_ptr<AbstractSensorStateSerializer> serializer) {
    _state_serializer = std::move(serializer);
  }
  void set_config_serializer(std::unique_ptr<AbstractSensorConfigurationSerializer> serializer) {
    _config_serializer = std::move(serializer);
  }

 private:
  std::unique_ptr<AbstractSensorStateSerializer> _state_serializer;
  std::unique_ptr<AbstractSensorConfigurationSerializer> _config_serializer;
};

}  // namespace zubsdk
