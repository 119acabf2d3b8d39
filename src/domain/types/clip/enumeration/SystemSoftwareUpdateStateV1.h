// clip::SystemSoftwareUpdateStateV1 is the software-update state of a first-
// generation bridge. Travels as a JSON number.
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

enum SystemSoftwareUpdateStateV1Type : int32_t {
  SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_NO_UPDATE_AVAILABLE = 0,
  SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_DOWNLOADING_UPDATES = 1,
  SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_READY_FOR_INSTALL = 2,
  SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_INSTALLING_UPDATES = 3,
};

class SystemSoftwareUpdateStateV1 : public Enumeration<SystemSoftwareUpdateStateV1Type> {
 public:
  static const SystemSoftwareUpdateStateV1 NO_UPDATE_AVAILABLE;
  static const SystemSoftwareUpdateStateV1 DOWNLOADING_UPDATES;
  static const SystemSoftwareUpdateStateV1 READY_FOR_INSTALL;
  static const SystemSoftwareUpdateStateV1 INSTALLING_UPDATES;

  // Unset, number 0.
  constexpr SystemSoftwareUpdateStateV1() : Enumeration() {}
  // Set to value.
  constexpr explicit SystemSoftwareUpdateStateV1(SystemSoftwareUpdateStateV1Type value) : Enumeration(value) {}

  SystemSoftwareUpdateStateV1* clone() const override { return new SystemSoftwareUpdateStateV1(*this); }

  static const EnumerationTable<SystemSoftwareUpdateStateV1>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
