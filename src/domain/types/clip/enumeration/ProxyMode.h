// clip::ProxyMode is how a group chooses its proxy light. "none" is NONE's
// text both ways, so a stored snapshot reads back as it was written.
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

enum ProxyModeType : int32_t {
  PROXY_MODE_TYPE_NONE = 0,
  PROXY_MODE_TYPE_AUTO = 1,
  PROXY_MODE_TYPE_MANUAL = 2,
};

class ProxyMode : public Enumeration<ProxyModeType> {
 public:
  static const ProxyMode NONE;  // "none"
  static const ProxyMode AUTO;  // "auto"
  static const ProxyMode MANUAL;  // "manual"

  // Unset, number 0.
  constexpr ProxyMode() : Enumeration() {}
  // Set to value.
  constexpr explicit ProxyMode(ProxyModeType value) : Enumeration(value) {}

  ProxyMode* clone() const override { return new ProxyMode(*this); }

  static const EnumerationTable<ProxyMode>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
