// The C++ side of YQDClipCondition.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/rule/YQDClipCondition.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/ClipCondition.h"
#include "src/domain/types/ClipConditionAttribute.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"

namespace zubsdk {
class ClipConditionBuilder;
}

@interface YQDClipCondition ()
- (id)initWithCppClipCondition:(std::shared_ptr<zubsdk::ClipCondition>)condition withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no condition.
- (std::shared_ptr<zubsdk::ClipCondition>)cppClipCondition;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDClipCondition*)wrapClipCondition:(zubsdk::ClipCondition*)condition
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable;
// nil for a null array; otherwise wrappers of copies of the conditions, in
// order, each with parent. Every element owns its copy whatever disposable
// says (nobody else could free it), so reading a rule's list never leaks.
+ (NSMutableArray*)wrapClipConditionArray:(const zubsdk::clip::Array<zubsdk::ClipCondition>*)conditions
                               withParent:(YQDDomainObject*)parent
                               disposable:(BOOL)disposable;
// Null for nil; otherwise a new array the caller owns with a copy of each
// element's core condition, in order; unset until the first copy goes in
// (so @[] gives an unset array).
+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipCondition>>)unwrapClipConditionArray:(NSArray*)conditions;

// The steps of the general initialiser, on a builder borrowed for the call.
+ (void)performForDevice:(YQDDevice*)device onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performForResource:(YQDBridgeResource*)resource onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performEqualTo:(YQDClipConditionAttribute)attribute
                 value:(NSNumber*)value
             onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performGreaterThan:(YQDClipConditionAttribute)attribute
                     value:(NSNumber*)value
                 onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performLessThan:(YQDClipConditionAttribute)attribute
                  value:(NSNumber*)value
              onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performHasChanged:(YQDClipConditionAttribute)attribute onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performHasChangedLongerThan:(YQDClipConditionAttribute)attribute
                              value:(YQDTimePattern*)value
                          onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performHasNotChangedFor:(YQDClipConditionAttribute)attribute
                          value:(YQDTimePattern*)value
                      onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performHasChangedAtLeastOnceDuring:(YQDClipConditionAttribute)attribute
                                     value:(YQDTimePattern*)value
                                 onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performIsIn:(YQDClipConditionAttribute)attribute
              value:(YQDTimePattern*)value
          onBuilder:(zubsdk::ClipConditionBuilder*)builder;
+ (void)performIsNotIn:(YQDClipConditionAttribute)attribute
                 value:(YQDTimePattern*)value
             onBuilder:(zubsdk::ClipConditionBuilder*)builder;
@end

@interface YQDClipConditionAttributeWrapper ()
// The value whose record has the same path text; -1 for none (null included).
+ (YQDClipConditionAttribute)wrapClipConditionAttribute:(const zubsdk::ClipConditionAttribute*)attribute;
// A copy of the value's record; outside 0 to 31 the record with data type 0
// and path "unknownattribute".
+ (zubsdk::ClipConditionAttribute)unwrapClipConditionAttribute:(YQDClipConditionAttribute)attribute;
@end

@interface YQDClipConditionOperatorWrapper ()
+ (YQDClipConditionOperator)wrapClipOperator:(const zubsdk::clip::ClipConditionOperator*)clipOperator;
// Null for -1; a new unset operator for 0; a new operator of that number for
// 1 to 9; null, with an error line, for any other number (it has no text a
// bridge would take).
+ (std::unique_ptr<zubsdk::clip::ClipConditionOperator>)unwrapClipOperator:(YQDClipConditionOperator)clipOperator;
@end
