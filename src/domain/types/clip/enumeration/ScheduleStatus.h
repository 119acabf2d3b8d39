// clip::ScheduleStatus is the status of a schedule. ERRORS is the singular
// text "error"; "none" is NONE's text both ways, so a stored snapshot reads
// back as it was written.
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

enum ScheduleStatusType : int32_t {
  SCHEDULE_STATUS_TYPE_NONE = 0,
  SCHEDULE_STATUS_TYPE_ENABLED = 1,
  SCHEDULE_STATUS_TYPE_DISABLED = 2,
  SCHEDULE_STATUS_TYPE_ERRORS = 3,
};

class ScheduleStatus : public Enumeration<ScheduleStatusType> {
 public:
  static const ScheduleStatus NONE;  // "none"
  static const ScheduleStatus ENABLED;  // "enabled"
  static const ScheduleStatus DISABLED;  // "disabled"
  static const ScheduleStatus ERRORS;  // "error"

  // Unset, number 0.
  constexpr ScheduleStatus() : Enumeration() {}
  // Set to value.
  constexpr explicit ScheduleStatus(ScheduleStatusType value) : Enumeration(value) {}

  ScheduleStatus* clone() const override { return new ScheduleStatus(*this); }

  static const EnumerationTable<ScheduleStatus>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
