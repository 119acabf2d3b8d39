// DaylightSensorSerializer writes daylight sensors, their states and their configurations
// (AbstractSensorSerializer.h) with the family's writers below. Each key is
// written only when present. One thread at a time.
#pragma once

#include <memory>

#include "src/zubserializer/sensor/AbstractSensorConfigurationSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorStateSerializer.h"

namespace zubsdk {

// The framework's state JSON, then for a DaylightSensorState "daylight" whatever the option.
// Null when nothing was written, except under ALL (an object, maybe empty).
class DaylightSensorStateSerializer : public AbstractSensorStateSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

// The framework's configuration JSON, then for a DaylightSensorConfiguration
// "long", "lat", "sunriseoffset", "sunsetoffset" whatever the option; "configured" under ALL only. Null when nothing at
// all was written.
class DaylightSensorConfigurationSerializer : public AbstractSensorConfigurationSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class DaylightSensorSerializer : public AbstractSensorSerializer {
 public:
  // Makes its state serializer (sub type 0) and configuration serializer
  // (sub type -1).
  DaylightSensorSerializer();
  ~DaylightSensorSerializer() override;
};

}  // namespace zubsdk
