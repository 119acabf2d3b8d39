// GeofenceSensorSerializer writes geofence sensors, their states and their configurations
// (AbstractSensorSerializer.h) with the family's writers below. Each key is
// written only when present. One thread at a time.
#pragma once

#include <memory>

#include "src/zubserializer/sensor/AbstractSensorConfigurationSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorStateSerializer.h"

namespace zubsdk {

// The framework's state JSON, then for a GeofenceSensorState "presence" whatever the option.
// Null when nothing was written, except under ALL (an object, maybe empty).
class GeofenceSensorStateSerializer : public AbstractSensorStateSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

// The framework's configuration JSON, then for a GeofenceSensorConfiguration
// "radius", "device" whatever the option. Null when nothing at all was written.
class GeofenceSensorConfigurationSerializer : public AbstractSensorConfigurationSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class GeofenceSensorSerializer : public AbstractSensorSerializer {
 public:
  // Makes its state serializer (sub type 0) and configuration serializer
  // (sub type -1).
  GeofenceSensorSerializer();
  ~GeofenceSensorSerializer() override;
};

}  // namespace zubsdk
