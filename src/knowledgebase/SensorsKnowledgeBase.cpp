/*
 * Answers questions about compound sensors from one comparison of the model id, with no stored
 * state. A null or different id gets the general answer instead of an error.
 */
#include "src/knowledgebase/SensorsKnowledgeBase.h"

#include <cstring>

namespace zubsdk {

namespace {

// The null test must come first, since strcmp may not be given a null pointer.
bool is_compound_presence_sensor(const char* model_id) {
  return model_id != nullptr && std::strcmp(model_id, SensorsKnowledgeBase::COMPOUND_PRESENCE_SENSOR_MODEL_ID) == 0;
}

}  // namespace

ReturnCode SensorsKnowledgeBase::is_compound(const char* model_id, const char* /*manufacturer_name*/) const {
  return is_compound_presence_sensor(model_id) ? RETURN_CODE_SUCCESS : RETURN_CODE_UNKNOWN;
}

int SensorsKnowledgeBase::get_compound_element_count(const char* /*model_id*/,
                                                     const char* /*manufacturer_name*/) const {
  // Returned without looking at the model, so the count is no evidence that a model is compound;
  // is_compound tells that.
  return 3;
}

DomainType SensorsKnowledgeBase::resolve_domain_type(const char* model_id, const char* /*manufacturer_name*/) const {
  return is_compound_presence_sensor(model_id) ? DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR
                                               : DOMAIN_TYPE_COMPOUND_SENSOR;
}

DomainType SensorsKnowledgeBase::get_main_compound_sensor_type(const char* model_id,
                                                               const char* /*manufacturer_name*/) const {
  return is_compound_presence_sensor(model_id) ? DOMAIN_TYPE_PRESENCE_SENSOR : DOMAIN_TYPE_COMPOUND_SENSOR;
}

}  // namespace zubsdk
