/*
 * Picks the entry for a light by model id and then by software version. set_lights copies the
 * entries and builds a sorted index of pointers into that copy, which get_light then only reads.
 */
#include "src/knowledgebase/LightsKnowledgeBase.h"

#include <algorithm>
#include <string_view>

#include "src/Sdk.h"

namespace zubsdk {

LightsKnowledgeBase::LightsKnowledgeBase(const zubsdk_lib::Vector<Gamut>& gamuts,
                                         const zubsdk_lib::Vector<LightInfo>& lights)
    : _gamuts(gamuts) {
  set_lights(lights);
}

void LightsKnowledgeBase::set_lights(const zubsdk_lib::Vector<LightInfo>& lights) {
  // The index goes first because its pointers refer to the list replaced next.
  _index.clear();
  _lights = lights;
  for (const LightInfo& light : _lights) {
    _index[light.get_model_id()].push_back(VersionedLight{&light, parse_swversion(light.get_sw_version())});
  }
  for (auto& [model_id, entries] : _index) {
    // Stable, so that the backward search in get_light meets the later of two equal versions
    // first.
    std::stable_sort(entries.begin(), entries.end(), [](const VersionedLight& a, const VersionedLight& b) {
      return compare_swversion(a.version, b.version) < 0;
    });
  }
}

const LightInfo* LightsKnowledgeBase::get_light(const char* model_id, const char* sw_version) const {
  if (model_id == nullptr || *model_id == '\0') {
    model_id = DEFAULT_MODEL_ID;
    sw_version = DEFAULT_SW_VERSION;
  }
  const auto found = _index.find(std::string_view(model_id));
  if (found == _index.end() || found->second.empty()) {
    return nullptr;
  }
  const std::vector<VersionedLight>& entries = found->second;
  if (sw_version == nullptr || *sw_version == '\0') {
    return entries.front().light;
  }
  const std::vector<std::uint64_t> wanted = parse_swversion(sw_version);
  // Searches from the newest: with versions 1, 5, 5 and 9, a wanted 7 passes over 9 and yields the
  // second 5.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (compare_swversion(entry->version, wanted) <= 0) {
      return entry->light;
    }
  }
  return entries.front().light;
}

}  // namespace zubsdk
