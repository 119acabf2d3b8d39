// clip::RuleStatus is the status of a rule. ERRORS is the singular text
// "error"; "none" is NONE's text both ways, so a stored snapshot reads back
// as it was written.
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

enum RuleStatusType : int32_t {
  RULE_STATUS_TYPE_NONE = 0,
  RULE_STATUS_TYPE_ENABLED = 1,
  RULE_STATUS_TYPE_DISABLED = 2,
  RULE_STATUS_TYPE_LOOP_ERROR = 3,
  RULE_STATUS_TYPE_RESOURCE_DELETED = 4,
  RULE_STATUS_TYPE_ERRORS = 5,
};

class RuleStatus : public Enumeration<RuleStatusType> {
 public:
  static const RuleStatus NONE;  // "none"
  static const RuleStatus ENABLED;  // "enabled"
  static const RuleStatus DISABLED;  // "disabled"
  static const RuleStatus LOOP_ERROR;  // "looperror"
  static const RuleStatus RESOURCE_DELETED;  // "resourcedeleted"
  static const RuleStatus ERRORS;  // "error"

  // Unset, number 0.
  constexpr RuleStatus() : Enumeration() {}
  // Set to value.
  constexpr explicit RuleStatus(RuleStatusType value) : Enumeration(value) {}

  RuleStatus* clone() const override { return new RuleStatus(*this); }

  static const EnumerationTable<RuleStatus>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
