// The C++ side of YQDClipTypesWrapper.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDClipTypesWrapper.h"

#include <memory>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "support/std/Vector.h"

@interface YQDClipTypesWrapper ()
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
@end
