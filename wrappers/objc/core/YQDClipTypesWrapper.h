// The one set of conversions between the core's nullable CLIP values and
// Foundation objects, and YQDNumberPair, the Objective-C form of a pair of
// doubles (an xy colour point).
//
// Core to Objective-C: a null pointer and an unset value both give nil.
// Objective-C to core: nil gives no value (a null owning pointer); any other
// object gives a new, set core value that the caller owns. List conversions
// leave out an element that converts to nil, keeping the order of the rest.
// Texts cross as UTF-8; a text without a UTF-8 form (a lone surrogate)
// converts like nil.
//
// unwrapString: and unwrapStringArray: answer borrowed texts that live until
// the current autorelease pool drains: hand them only to calls that copy them.
// Class methods only; callable from any thread inside an autorelease pool.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

// Two numbers, either of which may be nil. Equal when both components match
// (both nil, or equal numbers).
@interface YQDNumberPair : YQDObject {
  NSNumber* _value1;
  NSNumber* _value2;
}

@property(nonatomic, retain, nullable) NSNumber* value1;
@property(nonatomic, retain, nullable) NSNumber* value2;

+ (YQDNumberPair*)withValue1:(nullable NSNumber*)value1 value2:(nullable NSNumber*)value2;
- (instancetype)initWithValue1:(nullable NSNumber*)value1 value2:(nullable NSNumber*)value2 NS_DESIGNATED_INITIALIZER;
- (BOOL)isEqualToCLNumberPair:(nullable YQDNumberPair*)other;
@end

// The conversions are class methods of the binding (YQDClipTypesWrapper+Private.h):
// no instances are made.
@interface YQDClipTypesWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
