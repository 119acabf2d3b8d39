// Small compound-light fixtures shared by the compound-light tests: lights
// with chosen identifiers and light types, light sources and luminaires built
// from them, and the identifier lists the operations answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "support/std/UniqueVectorPtr.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {
namespace compound {

// A group with identifier id and name "group <id>", nothing else.
inline std::unique_ptr<zubsdk::Group> group(const char* id) {
  const zubsdk::clip::String identifier(id);
  auto made = std::make_unique<zubsdk::Group>(&identifier);
  const zubsdk::clip::String name((std::string("group ") + id).c_str());
  made->set_name(&name);
  return made;
}

// A sample light with identifier id; variant picks its other values.
inline std::unique_ptr<zubsdk::LightPoint> light(const char* id, int variant = 0) {
  std::unique_ptr<zubsdk::LightPoint> made = ModelSamples::light_point(variant);
  const zubsdk::clip::String identifier(id);
  made->set_identifier(&identifier);
  return made;
}

// A light of identifier id whose state gives the light type (2 brightness
// only, 3 hue, 4 ct, 5 hue and ct).
inline std::unique_ptr<zubsdk::LightPoint> light_of_type(const char* id, int light_type) {
  const zubsdk::clip::Integer value(100);
  zubsdk::LightState state;
  state.set_brightness(&value);
  if (light_type == 3 || light_type == 5) {
    state.set_hue(&value);
  }
  if (light_type == 4 || light_type == 5) {
    state.set_ct(&value);
  }
  const zubsdk::clip::String identifier(id);
  return std::make_unique<zubsdk::LightPoint>(&identifier, nullptr, &state,
                                              ModelSamples::light_configuration().get(), nullptr);
}

template <typename D>
zubsdk_lib::Vector<zubsdk::IDevice*> members_of(const std::vector<std::unique_ptr<D>>& devices) {
  zubsdk_lib::Vector<zubsdk::IDevice*> members;
  for (const auto& device : devices) {
    members.push_back(device.get());
  }
  return members;
}

// A complete light source from group group_id with the given lights.
inline std::unique_ptr<zubsdk::LightSource> light_source(const char* group_id,
                                                        const std::vector<std::unique_ptr<zubsdk::LightPoint>>& lights) {
  return std::make_unique<zubsdk::LightSource>(nullptr, group(group_id).get(), members_of(lights), true);
}

// A complete light source from group group_id with lights of these ids.
inline std::unique_ptr<zubsdk::LightSource> light_source_of(const char* group_id, const std::vector<const char*>& ids) {
  std::vector<std::unique_ptr<zubsdk::LightPoint>> lights;
  for (const char* id : ids) {
    lights.push_back(light(id));
  }
  return light_source(group_id, lights);
}

// A complete luminaire from group group_id with the given light sources.
inline std::unique_ptr<zubsdk::MultiSourceLuminaire> luminaire(
    const char* group_id, const std::vector<std::unique_ptr<zubsdk::LightSource>>& sources) {
  return std::make_unique<zubsdk::MultiSourceLuminaire>(nullptr, group(group_id).get(), members_of(sources), true);
}

// The texts of an identifier list.
inline std::vector<std::string> texts(const zubsdk_lib::UniqueVectorPtr<zubsdk::clip::String>& identifiers) {
  std::vector<std::string> result;
  for (const zubsdk::clip::String* identifier : identifiers) {
    result.emplace_back(identifier->get());
  }
  return result;
}

// The texts of a light-identifier array (null: none).
inline std::vector<std::string> texts(const zubsdk::clip::Array<zubsdk::clip::String>* identifiers) {
  std::vector<std::string> result;
  if (identifiers != nullptr) {
    for (const zubsdk::clip::String* identifier : identifiers->get()) {
      result.emplace_back(identifier->get());
    }
  }
  return result;
}

}  // namespace compound
}  // namespace zub_test
