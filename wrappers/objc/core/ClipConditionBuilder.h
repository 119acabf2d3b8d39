// Composes rule conditions from a target and a test. First a device or a
// bridge resource is chosen as the target, which fixes the first part of
// every condition address; then each test call appends one condition whose
// address is that target path, "/" and the attribute path; build hands the
// collected conditions out as a new array. The one caller is the Objective-C
// rule-condition wrapper, which makes one builder per condition.
//
// Every operation but build returns the builder, for chaining. A refused call
// logs an error line (core component) and changes nothing, except that a
// refused for_device or for_resource empties the address while the previous
// device or resource stays. Callers learn of refusals only from the size of
// the array build answers.
//
// Value tests and has_changed need an address; the time tests do not check
// it, so with the bridge as target (whose path is empty) they give
// "/config/localtime" and the like. Value tests accept an unset value object
// and write its stored number; the Objective-C side never makes one.
//
// Ownership: the builder owns the collected conditions and its copy of the
// target device or resource. The bridge as target is referenced, never
// copied or deleted: it must outlive the builder and every condition built
// with it (the conditions refer to it as well). Arguments are borrowed for
// the call. build answers a new set array the caller owns (set also when
// empty); the target stays for further tests.
//
// Not locked: one thread at a time.
#pragma once

#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/ClipConditionAttribute.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"
#include "src/domain/types/timepattern/ITimePattern.h"
#include "support/std/Vector.h"

#include <string>

namespace zubsdk {

class ClipConditionBuilder {
 public:
  // No conditions, no target.
  ClipConditionBuilder();
  ~ClipConditionBuilder();
  ClipConditionBuilder(const ClipConditionBuilder&) = delete;
  ClipConditionBuilder& operator=(const ClipConditionBuilder&) = delete;

  // The device's path becomes the address ("" for the bridge and for a
  // device without identifier); the device is copied, the bridge referenced.
  ClipConditionBuilder* for_device(const IDevice* device);
  // The resource's path becomes the address; the resource is copied.
  ClipConditionBuilder* for_resource(const IBridgeResource* resource);

  // Value tests (EQ, GT, LT); a null value is refused.
  template <typename T>
  ClipConditionBuilder* equal_to(const ClipConditionAttribute& attribute, const T* value);
  ClipConditionBuilder* greater_than(const ClipConditionAttribute& attribute, const clip::Integer* value);
  ClipConditionBuilder* less_than(const ClipConditionAttribute& attribute, const clip::Integer* value);
  // DX, no value.
  ClipConditionBuilder* has_changed(const ClipConditionAttribute& attribute);

  // Time tests (DDX, STABLE, NOT_STABLE, IN, NOT_IN) with the pattern's text
  // as value and no attribute, device or resource; a null pattern is refused.
  ClipConditionBuilder* has_changed_longer_than(const ClipConditionAttribute& attribute,
                                                const ITimePattern* timer_pattern);
  ClipConditionBuilder* has_not_changed_for(const ClipConditionAttribute& attribute,
                                            const ITimePattern* timer_pattern);
  ClipConditionBuilder* has_changed_at_least_once_during(const ClipConditionAttribute& attribute,
                                                         const ITimePattern* timer_pattern);
  ClipConditionBuilder* is_in(const ClipConditionAttribute& attribute, const ITimePattern* timer_pattern);
  ClipConditionBuilder* is_not_in(const ClipConditionAttribute& attribute, const ITimePattern* timer_pattern);

  // A new set array of copies of the collected conditions, in order; the
  // list is emptied, the target stays. The caller owns the array.
  clip::Array<ClipCondition>* build();

 private:
  template <typename T>
  ClipConditionBuilder* value_test(const char* operation, const ClipConditionAttribute& attribute, const T* value,
                                   const clip::ClipConditionOperator& condition_operator);
  ClipConditionBuilder* time_test(const char* operation, const ClipConditionAttribute& attribute,
                                  const ITimePattern* timer_pattern,
                                  const clip::ClipConditionOperator& condition_operator);
  // Appends a condition of the attribute, the value's JSON text (none for
  // null), the operator and the target.
  template <typename T>
  void construct_condition(const ClipConditionAttribute& attribute, const T* value,
                           const clip::ClipConditionOperator& condition_operator);
  void clean_up_conditions();
  void clean_up_internal_device_resource();

  zubsdk_lib::Vector<ClipCondition*> _conditions;  // owned
  std::string _address;                            // "" when no target path
  const IDevice* _device = nullptr;  // owned copy, or the bridge referenced (_device_is_bridge)
  bool _device_is_bridge = false;
  IBridgeResource* _resource = nullptr;  // owned copy
};

extern template ClipConditionBuilder* ClipConditionBuilder::equal_to<clip::Integer>(const ClipConditionAttribute&,
                                                                                     const clip::Integer*);
extern template ClipConditionBuilder* ClipConditionBuilder::equal_to<clip::Boolean>(const ClipConditionAttribute&,
                                                                                     const clip::Boolean*);

}  // namespace zubsdk
