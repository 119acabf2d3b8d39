// The lights part of the catalogue: the colour gamuts and the light-model
// entries, both in catalogue order, and an index from model id to that
// model's entries ordered by software version.
//
// A model may have several entries, each applying from its software version
// on; get_light picks the one for a given light. Entries with an empty
// version are a model's fallback, older than any numbered version.
//
// Threads: built and joined (set_lights) on one thread while the catalogue
// is parsed, read-only afterwards; then any thread may read it without a
// lock. Pointers handed out stay valid until set_lights or destruction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "support/std/Vector.h"

namespace zubsdk {

class LightsKnowledgeBase : public IKnowledgeBase {
 public:
  // The entry that stands for a light whose model id is unknown to the
  // caller (null or empty).
  static constexpr const char DEFAULT_MODEL_ID[] = "DEF001";
  static constexpr const char DEFAULT_SW_VERSION[] = "00000001";

  LightsKnowledgeBase(const zubsdk_lib::Vector<Gamut>& gamuts, const zubsdk_lib::Vector<LightInfo>& lights);
  // The index points into this object's own list.
  LightsKnowledgeBase(const LightsKnowledgeBase&) = delete;
  LightsKnowledgeBase& operator=(const LightsKnowledgeBase&) = delete;

  // Replaces the entries by a copy of lights and rebuilds the index. Earlier
  // pointers from get_light and get_lights become invalid.
  void set_lights(const zubsdk_lib::Vector<LightInfo>& lights);

  const zubsdk_lib::Vector<Gamut>& get_gamuts() const { return _gamuts; }
  const zubsdk_lib::Vector<LightInfo>& get_lights() const { return _lights; }

  // The entry for a light of model_id running sw_version, owned by this part
  // (callers that keep it clone it); null when the model id has no entry.
  // - A null or empty model_id selects the default entry (DEFAULT_MODEL_ID,
  //   DEFAULT_SW_VERSION), whatever sw_version says.
  // - A null or empty sw_version selects the model's oldest entry.
  // - Otherwise the newest entry not newer than sw_version (compared with
  //   compare_swversion; of equal versions the later in catalogue order),
  //   or the oldest when every entry is newer.
  const LightInfo* get_light(const char* model_id, const char* sw_version) const;

 private:
  struct VersionedLight {
    const LightInfo* light;
    std::vector<std::uint64_t> version;  // parse_swversion of the light's version
  };

  zubsdk_lib::Vector<Gamut> _gamuts;
  zubsdk_lib::Vector<LightInfo> _lights;
  // Per model id, pointers into _lights from the oldest to the newest version;
  // equal versions keep catalogue order. std::less<> finds C strings without
  // building a std::string.
  std::map<std::string, std::vector<VersionedLight>, std::less<>> _index;
};

}  // namespace zubsdk
