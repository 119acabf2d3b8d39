#include "src/zubparser/sensor/CompoundSensorUtils.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/types/ReturnCode.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

namespace {

// Vector grows by a fixed step; a member list may hold a whole bridge's
// sensors, so its room is doubled ahead of the append.
template <typename T>
void append_amortised(zubsdk_lib::Vector<T*>* vector, T* element) {
  if (vector->size() == vector->capacity()) {
    vector->reserve(vector->size() * 2 + 1);
  }
  vector->push_back(element);
}

bool sensor_utils_is_set(const clip::String* text) { return text != nullptr && !(*text == clip::None()); }

// The length of an address: eight hexadecimal pairs joined by seven colons.
constexpr std::size_t ADDRESS_LENGTH = 8 * 2 + 7;

bool is_hexadecimal_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the ADDRESS_LENGTH bytes at text are an address.
bool is_address_at(const char* text) {
  for (std::size_t i = 0; i < ADDRESS_LENGTH; ++i) {
    const bool fits = i % 3 == 2 ? text[i] == ':' : is_hexadecimal_digit(text[i]);
    if (!fits) return false;
  }
  return true;
}

// The address key in unique_id (the leftmost address in its first bytes),
// or "" when they hold none. Only those bytes are read: a long id is neither
// measured nor copied.
std::string find_address(const char* unique_id) {
  const std::size_t length = strnlen(unique_id, parser_util::MAX_PATTERN_INPUT_LENGTH);
  for (std::size_t start = 0; start + ADDRESS_LENGTH <= length; ++start) {
    if (is_address_at(unique_id + start)) return std::string(unique_id + start, ADDRESS_LENGTH);
  }
  return std::string();
}

const SensorsKnowledgeBase* sensor_catalogue() {
  return dynamic_cast<const SensorsKnowledgeBase*>(
      KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_SENSORS));
}

// The compound one entry becomes: complete unless a known compound model
// misses (or exceeds) its member count.
std::unique_ptr<CompoundSensor> make_compound(const CompoundSensorUtils::PotentialCompoundSensor& entry) {
  const bool complete = !entry.known_compound_model || entry.members.size() == entry.expected_count;
  auto compound = std::make_unique<CompoundSensor>(entry.key.c_str(), entry.type, entry.members, complete);
  compound->set_known_device_count(entry.expected_count);
  return compound;
}

}  // namespace

bool CompoundSensorUtils::check_and_process_sensors(IDomainObject* object, PotentialCompoundSensorMap* map) {
  auto* sensor = dynamic_cast<Sensor*>(object);
  if (sensor == nullptr || map == nullptr) {
    return false;
  }
  const auto* configuration = dynamic_cast<const SensorConfiguration*>(sensor->get_configuration());
  if (configuration == nullptr) {
    return false;
  }
  const clip::String* unique_id = configuration->get_unique_id();
  if (!sensor_utils_is_set(unique_id)) {
    return false;
  }
  std::string key = find_address(unique_id->get());
  if (key.empty()) {
    return false;
  }

  auto found = map->find(key);
  if (found != map->end()) {
    found->second.grouped = true;
    append_amortised<IDevice>(&found->second.members, sensor);
    return true;
  }

  PotentialCompoundSensor entry;
  entry.key = key;
  entry.members.push_back(sensor);
  const clip::String* model_id = configuration->get_model_id();
  const SensorsKnowledgeBase* catalogue = sensor_utils_is_set(model_id) ? sensor_catalogue() : nullptr;
  if (catalogue != nullptr) {
    const clip::String* sw_version = configuration->get_sw_version();
    const char* version = sensor_utils_is_set(sw_version) ? sw_version->get() : nullptr;
    if (catalogue->is_compound(model_id->get(), version) == RETURN_CODE_SUCCESS) {
      entry.grouped = true;
      entry.known_compound_model = true;
      const int count = catalogue->get_compound_element_count(model_id->get(), version);
      entry.expected_count = count > 0 ? static_cast<uint64_t>(count) : 0;
      entry.type = catalogue->resolve_domain_type(model_id->get(), version);
    }
  }
  map->emplace(std::move(key), std::move(entry));
  return true;
}

void CompoundSensorUtils::construct_compound_sensors(zubsdk_lib::Vector<IDomainObject*>* list) {
  if (list == nullptr) {
    return;
  }
  PotentialCompoundSensorMap map;

  // One stable pass: the elements not taken close up in their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    IDomainObject* element = (*list)[i];
    const bool taken = element != nullptr && element->is_of_type(DOMAIN_TYPE_SENSOR) &&
                       check_and_process_sensors(element, &map);
    if (!taken) {
      (*list)[kept++] = element;
    }
  }
  list->resize(kept);

  // Room for what comes back, so the appends below never reallocate.
  list->reserve(kept + map.size());

  for (auto& [key, entry] : map) {
    if (!entry.grouped) {
      list->push_back(entry.members[0]);
      continue;
    }
    list->push_back(make_compound(entry).release());
    for (IDevice* member : entry.members) {
      delete member;  // the compound holds copies
    }
  }
}

}  // namespace zubsdk
