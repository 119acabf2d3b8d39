#include "src/domain/object/device/sensor/SensorUtil.h"

namespace zubsdk {

namespace {

struct SubTypeWord {
  const char* word;
  SensorSubType sub_type;
};

// In search order; a later hit overrides an earlier one.
constexpr SubTypeWord SUB_TYPE_WORDS[] = {
    {"CLIP", SENSOR_SUB_TYPE_CLIP},
    {"ZLL", SENSOR_SUB_TYPE_ZLL},
    {"ZGP", SENSOR_SUB_TYPE_ZGP},
};

}  // namespace

SensorSubType SensorUtil::get_sensor_sub_type(std::string type) {
  SensorSubType result = SENSOR_SUB_TYPE_UNKNOWN;
  for (const SubTypeWord& row : SUB_TYPE_WORDS) {
    if (type.find(row.word) != std::string::npos) {
      result = row.sub_type;
    }
  }
  return result;
}

}  // namespace zubsdk
