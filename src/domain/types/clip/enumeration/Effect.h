// clip::Effect is the dynamic effect of a light or group state.
//
// Members are static constant objects (set, with the member's number), built
// by constant initialisation: they may be used from other static initialisers
// and from any thread. Never hand them out or change them: hand out clones,
// as the JSON reader does. get_table() lists every member with its number,
// name and CLIP text, for reading and writing JSON.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum EffectType : int32_t {
  EFFECT_TYPE_NONE = 0,
  EFFECT_TYPE_COLOR_LOOP = 1,
};

class Effect : public Enumeration<EffectType> {
 public:
  static const Effect NONE;  // "none"
  static const Effect COLOR_LOOP;  // "colorloop"

  // Unset, number 0.
  constexpr Effect() : Enumeration() {}
  // Set to value.
  constexpr explicit Effect(EffectType value) : Enumeration(value) {}

  Effect* clone() const override { return new Effect(*this); }

  static const EnumerationTable<Effect>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
