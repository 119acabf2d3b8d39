// The C++ side of YQDRule.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/rule/YQDRule.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"

@interface YQDRule ()
- (id)initWithCppRule:(std::shared_ptr<zubsdk::Rule>)rule withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no rule.
- (std::shared_ptr<zubsdk::Rule>)cppRule;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDRule*)wrapRule:(zubsdk::Rule*)rule withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;
@end

@interface YQDRuleStatusWrapper ()
// -1 for null, 0 for unset, else the status's number.
+ (int)wrapRuleStatus:(const zubsdk::clip::RuleStatus*)status;
// Null for -1, a new unset status for 0, else a new status of that number,
// unchecked.
+ (std::unique_ptr<zubsdk::clip::RuleStatus>)unwrapRuleStatus:(int)status;
@end
