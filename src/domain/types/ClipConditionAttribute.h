// A ClipConditionAttribute names the resource attribute a rule condition
// watches: the kind of value it carries and the tail of the condition address
// after the resource part ("state/buttonevent" in
// "/sensors/7/state/buttonevent").
//
// A plain record, copied by value. The path is not owned: it points at a text
// that lives for the whole run (the constants of ClipConditionAttributes, or
// another static text such as "unknown").
#pragma once

#include <cstdint>

namespace zubsdk {

// Kinds of value a condition attribute carries (ClipConditionAttribute::value_type).
enum ClipConditionAttributeValueType : int32_t {
  CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_UNKNOWN = 0,
  CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_BOOLEAN = 1,
  CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_INTEGER = 2,
  CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_DATE_TIME = 3,
};

struct ClipConditionAttribute {
  int32_t value_type;  // a ClipConditionAttributeValueType
  const char* path;    // not owned; static text
};

}  // namespace zubsdk
