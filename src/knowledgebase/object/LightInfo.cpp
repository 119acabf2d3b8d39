/*
 * Builds light entries whose model data and icon images sit in two parts apart from what
 * DeviceInfo holds, and finds a parameter range by scanning the model's list.
 */
#include "src/knowledgebase/object/LightInfo.h"

#include <cstring>
#include <utility>

namespace zubsdk {

LightInfo::LightInfo() : DeviceInfo(DEVICE_INFO_TYPE_LIGHT) {}

LightInfo::LightInfo(std::string product_name, Manufacturer manufacturer,
                     zubsdk_lib::Vector<std::string> supported_features, std::string friendly_name, Gamut gamut,
                     std::string model_id, std::string sw_version, std::string light_type,
                     zubsdk_lib::Vector<ParameterRange> param_ranges, zubsdk_lib::Vector<Image> images)
    : DeviceInfo(DEVICE_INFO_TYPE_LIGHT, std::move(product_name), std::move(manufacturer),
                 std::move(supported_features), std::move(friendly_name)),
      _model(Model{std::move(gamut), std::move(model_id), std::move(sw_version), std::move(light_type),
                   std::move(param_ranges)}),
      _images(std::move(images)) {}

// Copies through the concrete type, so the gamut, ranges and images come along; a copy made as a
// DeviceInfo would lose them.
LightInfo* LightInfo::clone() const { return new LightInfo(*this); }

const ParameterRange* LightInfo::get_param_range(const char* name) const {
  if (name == nullptr) {
    return nullptr;
  }
  // strcmp compares case-sensitively: "Brightness" does not find "brightness".
  for (const ParameterRange& range : _model->param_ranges) {
    if (std::strcmp(range.get_param_name(), name) == 0) {
      return &range;
    }
  }
  return nullptr;
}

}  // namespace zubsdk
