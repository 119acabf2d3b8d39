// The sensors part of the catalogue: the fixed rules about the one compound
// sensor model the library knows, a presence sensor that also measures light
// level and temperature. It holds no data. Model ids are compared exactly,
// letter case included; the manufacturer name is accepted for the callers'
// sake but never consulted. Safe to call from any thread.
#pragma once

#include "src/domain/types/DomainType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/knowledgebase/IKnowledgeBase.h"

namespace zubsdk {

class SensorsKnowledgeBase : public IKnowledgeBase {
 public:
  // The model id of the compound presence, light-level and temperature sensor.
  static constexpr const char COMPOUND_PRESENCE_SENSOR_MODEL_ID[] = "KVT904";

  // RETURN_CODE_SUCCESS for the compound sensor model, RETURN_CODE_UNKNOWN
  // for any other model id (null included).
  ReturnCode is_compound(const char* model_id, const char* manufacturer_name) const;
  // The number of sensors a compound sensor is made of: presence, light level
  // and temperature. The same for every model.
  int get_compound_element_count(const char* model_id, const char* manufacturer_name) const;
  // DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR for the compound
  // sensor model, otherwise DOMAIN_TYPE_COMPOUND_SENSOR.
  DomainType resolve_domain_type(const char* model_id, const char* manufacturer_name) const;
  // DOMAIN_TYPE_PRESENCE_SENSOR for the compound sensor model, otherwise
  // DOMAIN_TYPE_COMPOUND_SENSOR.
  DomainType get_main_compound_sensor_type(const char* model_id, const char* manufacturer_name) const;
};

}  // namespace zubsdk
