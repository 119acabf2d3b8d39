// clip::ClipConditionOperator is the operator of a rule condition. "none" is
// NONE's text both ways, so a stored snapshot reads back as it was written.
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

enum ClipConditionOperatorType : int32_t {
  CLIP_CONDITION_OPERATOR_TYPE_NONE = 0,
  CLIP_CONDITION_OPERATOR_TYPE_EQ = 1,
  CLIP_CONDITION_OPERATOR_TYPE_GT = 2,
  CLIP_CONDITION_OPERATOR_TYPE_LT = 3,
  CLIP_CONDITION_OPERATOR_TYPE_DX = 4,
  CLIP_CONDITION_OPERATOR_TYPE_DDX = 5,
  CLIP_CONDITION_OPERATOR_TYPE_STABLE = 6,
  CLIP_CONDITION_OPERATOR_TYPE_NOT_STABLE = 7,
  CLIP_CONDITION_OPERATOR_TYPE_IN = 8,
  CLIP_CONDITION_OPERATOR_TYPE_NOT_IN = 9,
};

class ClipConditionOperator : public Enumeration<ClipConditionOperatorType> {
 public:
  static const ClipConditionOperator NONE;  // "none"
  static const ClipConditionOperator EQ;  // "eq"
  static const ClipConditionOperator GT;  // "gt"
  static const ClipConditionOperator LT;  // "lt"
  static const ClipConditionOperator DX;  // "dx"
  static const ClipConditionOperator DDX;  // "ddx"
  static const ClipConditionOperator STABLE;  // "stable"
  static const ClipConditionOperator NOT_STABLE;  // "not stable"
  static const ClipConditionOperator IN;  // "in"
  static const ClipConditionOperator NOT_IN;  // "not in"

  // Unset, number 0.
  constexpr ClipConditionOperator() : Enumeration() {}
  // Set to value.
  constexpr explicit ClipConditionOperator(ClipConditionOperatorType value) : Enumeration(value) {}

  ClipConditionOperator* clone() const override { return new ClipConditionOperator(*this); }

  static const EnumerationTable<ClipConditionOperator>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
