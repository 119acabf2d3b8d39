// PresenceSensorSerializer writes presence sensors, their states and their configurations
// (AbstractSensorSerializer.h) with the family's writers below. Each key is
// written only when present. One thread at a time.
#pragma once

#include <memory>

#include "src/zubserializer/sensor/AbstractSensorConfigurationSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorSerializer.h"
#include "src/zubserializer/sensor/AbstractSensorStateSerializer.h"

namespace zubsdk {

// The framework's state JSON, then for a PresenceSensorState "presence" whatever the option.
// Null when nothing was written, except under ALL (an object, maybe empty).
class PresenceSensorStateSerializer : public AbstractSensorStateSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

// The framework's configuration JSON, then for a PresenceSensorConfiguration
// "sensitivity" whatever the option; "sensitivitymax" under ALL only. Null when nothing at all was written.
class PresenceSensorConfigurationSerializer : public AbstractSensorConfigurationSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class PresenceSensorSerializer : public AbstractSensorSerializer {
 public:
  // Makes its state serializer (sub type 0) and configuration serializer
  // (sub type -1).
  PresenceSensorSerializer();
  ~PresenceSensorSerializer() override;
};

}  // namespace zubsdk
