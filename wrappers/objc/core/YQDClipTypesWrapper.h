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

#import "wrappers/objc/core/YQDObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "support/std/Vector.h"
#endif

// Two numbers, either of which may be nil. Equal when both components match
// (both nil, or equal numbers).
@interface YQDNumberPair : YQDObject {
  NSNumber* _value1;
  NSNumber* _value2;
}

@property(nonatomic, retain) NSNumber* value1;
@property(nonatomic, retain) NSNumber* value2;

+ (YQDNumberPair*)withValue1:(NSNumber*)value1 value2:(NSNumber*)value2;
- (id)initWithValue1:(NSNumber*)value1 value2:(NSNumber*)value2;
- (BOOL)isEqualToCLNumberPair:(YQDNumberPair*)other;

@end

@interface YQDClipTypesWrapper : NSObject
#ifdef __cplusplus
+ (NSString*)wrapClipString:(zubsdk::clip::String*)value;
+ (NSNumber*)wrapClipInteger:(zubsdk::clip::Integer*)value;
+ (NSNumber*)wrapClipBool:(zubsdk::clip::Boolean*)value;
+ (NSNumber*)wrapClipDouble:(zubsdk::clip::Double*)value;
+ (NSNumber*)wrapClipDoubleToNSNumber:(const zubsdk::clip::Double*)value;
// A present pair whose unset component reads nil.
+ (YQDNumberPair*)wrapClipDoublePair:(zubsdk::clip::DoublePair*)value;
// The date's whole milliseconds; the sub-millisecond part is dropped.
+ (NSDate*)wrapClipDate:(zubsdk::clip::Date*)value;
// nil only for a null pointer: an unset array gives an empty array.
+ (NSMutableArray*)wrapClipStringArray:(const zubsdk::clip::Array<zubsdk::clip::String>*)value;
+ (NSMutableArray*)wrapClipStringArrayWithVector:(const zubsdk_lib::Vector<zubsdk::clip::String*>&)vector;
+ (NSString*)wrapString:(const char*)text;
+ (NSMutableArray*)wrapStringArrayWithVector:(const zubsdk_lib::Vector<const char*>&)vector;
+ (NSMutableArray*)wrapIntArrayWithVector:(const zubsdk_lib::Vector<int>&)vector;

+ (std::unique_ptr<zubsdk::clip::String>)unwrapClipString:(NSString*)text;
+ (std::unique_ptr<zubsdk::clip::Integer>)unwrapClipInteger:(NSNumber*)number;
+ (std::unique_ptr<zubsdk::clip::Boolean>)unwrapClipBool:(NSNumber*)number;
+ (std::unique_ptr<zubsdk::clip::Double>)unwrapClipDouble:(NSNumber*)number;
// A nil component reads 0.0.
+ (std::unique_ptr<zubsdk::clip::DoublePair>)unwrapClipDoublePair:(YQDNumberPair*)pair;
// The wall-clock time of date in the zone named by abbreviation (nil: UTC),
// read in the Gregorian calendar to the whole second, becomes the UTC fields
// of the core date. An abbreviation the platform does not know is taken as
// UTC, with a warning naming it.
+ (std::unique_ptr<zubsdk::clip::Date>)unwrapClipDate:(NSDate*)date withTimeZone:(NSString*)abbreviation;
// An empty list gives an array that is still unset.
+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::clip::String>>)unwrapClipStringArray:(NSArray*)list;
// Borrowed until the current autorelease pool drains; null for nil.
+ (const char*)unwrapString:(NSString*)text;
// Borrowed texts as above; nil gives an empty vector.
+ (zubsdk_lib::Vector<const char*>)unwrapStringArray:(NSArray*)list;
#endif
@end
