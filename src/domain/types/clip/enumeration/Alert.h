// clip::Alert is the alert effect of a light or group state. Its NONE member
// is the alert text "none" (number 1), not the unset state: there is no member
// 0.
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

enum AlertType : int32_t {
  ALERT_TYPE_NONE = 1,
  ALERT_TYPE_SELECT = 2,
  ALERT_TYPE_LSELECT = 3,
};

class Alert : public Enumeration<AlertType> {
 public:
  static const Alert NONE;  // "none"
  static const Alert SELECT;  // "select"
  static const Alert LSELECT;  // "lselect"

  // Unset, number 0.
  constexpr Alert() : Enumeration() {}
  // Set to value.
  constexpr explicit Alert(AlertType value) : Enumeration(value) {}

  Alert* clone() const override { return new Alert(*this); }

  static const EnumerationTable<Alert>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
