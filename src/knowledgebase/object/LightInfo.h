// A LightInfo is the catalogue's record of one light model from one software
// version on: its gamut, type ("EXTENDED_COLOR", "COLOR_TEMPERATURE",
// "COLOR", "DIMMABLE"), parameter ranges and icon images, besides what every
// DeviceInfo holds. Ownership and threads as for DeviceInfo.
#pragma once

#include <string>

#include "src/knowledgebase/object/DeviceInfo.h"
#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/Image.h"
#include "src/knowledgebase/object/ParameterRange.h"
#include "support/std/Vector.h"

namespace zubsdk {

class LightInfo : public DeviceInfo {
 public:
  // A light entry with empty texts, an empty gamut and empty lists.
  LightInfo();
  LightInfo(std::string product_name, Manufacturer manufacturer, zubsdk_lib::Vector<std::string> supported_features,
            std::string friendly_name, Gamut gamut, std::string model_id, std::string sw_version,
            std::string light_type, zubsdk_lib::Vector<ParameterRange> param_ranges,
            zubsdk_lib::Vector<Image> images);
  LightInfo(const LightInfo& other) = default;
  LightInfo& operator=(const LightInfo& other) = default;

  // A new LightInfo copy; the caller deletes it.
  LightInfo* clone() const override;

  // Empty (no identifier, no points) for models without a colour gamut.
  const Gamut& get_gamut() const { return _model->gamut; }
  const zubsdk_lib::Vector<ParameterRange>& get_param_ranges() const { return _model->param_ranges; }
  const zubsdk_lib::Vector<Image>& get_images() const { return _images.get(); }
  const char* get_model_id() const { return _model->model_id.c_str(); }
  // The first software version this entry applies to; may be "".
  const char* get_sw_version() const { return _model->sw_version.c_str(); }
  const char* get_light_type() const { return _model->light_type.c_str(); }

  // The first range named exactly name, owned by the entry; null when there
  // is none or name is null.
  const ParameterRange* get_param_range(const char* name) const;
  void set_images(const zubsdk_lib::Vector<Image>& images) {
    _images = zubsdk_lib::CopyOnWrite<zubsdk_lib::Vector<Image>>(images);
  }

 private:
  struct Model {
    Gamut gamut;
    std::string model_id;
    std::string sw_version;
    std::string light_type;
    zubsdk_lib::Vector<ParameterRange> param_ranges;
  };

  // Shared with copies part by part, as the base's parts are.
  zubsdk_lib::CopyOnWrite<Model> _model;  // set at construction only
  zubsdk_lib::CopyOnWrite<zubsdk_lib::Vector<Image>> _images;
};

}  // namespace zubsdk
