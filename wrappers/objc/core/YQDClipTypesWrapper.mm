#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

#include <ctime>

#include "support/date/Date.h"
#include "support/logging/Log.h"

namespace {

// The UTF-8 form of text, kept alive by the current autorelease pool; null
// for nil and for a text that has no UTF-8 form.
const char* clip_types_borrowed_utf8(NSString* text) {
  if (text == nil) {
    return nullptr;
  }
  // GNUstep raises instead of answering NULL when the text has no UTF-8
  // form; the binding raises nothing, so ask first.
  if (![text canBeConvertedToEncoding:NSUTF8StringEncoding]) {
    return nullptr;
  }
  [[text retain] autorelease];
  return [text cStringUsingEncoding:NSUTF8StringEncoding];
}

}  // namespace

@implementation YQDNumberPair

@synthesize value1 = _value1;
@synthesize value2 = _value2;

+ (YQDNumberPair*)withValue1:(NSNumber*)value1 value2:(NSNumber*)value2 {
  return [[[self alloc] initWithValue1:value1 value2:value2] autorelease];
}

- (id)initWithValue1:(NSNumber*)value1 value2:(NSNumber*)value2 {
  self = [super init];
  if (self != nil) {
    [self setValue1:value1];
    [self setValue2:value2];
  }
  return self;
}

- (void)dealloc {
  [_value1 release];
  [_value2 release];
  [super dealloc];
}

- (NSString*)description {
  return [NSString stringWithFormat:@"%@, %@", _value1, _value2];
}

- (BOOL)isEqual:(id)other {
  if (other == self) {
    return YES;
  }
  return [other isKindOfClass:[YQDNumberPair class]] && [self isEqualToCLNumberPair:other];
}

- (BOOL)isEqualToCLNumberPair:(YQDNumberPair*)other {
  if (other == nil) {
    return NO;
  }
  NSNumber* other1 = [other value1];
  NSNumber* other2 = [other value2];
  const BOOL first = (_value1 == nil && other1 == nil) ||
                     (_value1 != nil && other1 != nil && [_value1 isEqualToNumber:other1]);
  const BOOL second = (_value2 == nil && other2 == nil) ||
                      (_value2 != nil && other2 != nil && [_value2 isEqualToNumber:other2]);
  return first && second;
}

- (NSUInteger)hash {
  // Unsigned, so the arithmetic wraps.
  return 31u * [_value1 hash] + [_value2 hash] + 961u;
}

@end

@implementation YQDClipTypesWrapper

+ (NSString*)wrapClipString:(zubsdk::clip::String*)value {
  if (value == nullptr || *value == zubsdk::clip::None() || value->get() == nullptr) {
    return nil;
  }
  return [NSString stringWithUTF8String:value->get()];
}

+ (NSNumber*)wrapClipInteger:(zubsdk::clip::Integer*)value {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nil;
  }
  return [NSNumber numberWithInteger:value->get()];
}

+ (NSNumber*)wrapClipBool:(zubsdk::clip::Boolean*)value {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nil;
  }
  return [NSNumber numberWithBool:value->get() ? YES : NO];
}

+ (NSNumber*)wrapClipDouble:(zubsdk::clip::Double*)value {
  return [self wrapClipDoubleToNSNumber:value];
}

+ (NSNumber*)wrapClipDoubleToNSNumber:(const zubsdk::clip::Double*)value {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nil;
  }
  return [NSNumber numberWithDouble:value->get()];
}

+ (YQDNumberPair*)wrapClipDoublePair:(zubsdk::clip::DoublePair*)value {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nil;
  }
  const zubsdk_lib::Vector<zubsdk::clip::Double*> components = value->get();
  NSNumber* first = components.size() > 0 ? [self wrapClipDoubleToNSNumber:components[0]] : nil;
  NSNumber* second = components.size() > 1 ? [self wrapClipDoubleToNSNumber:components[1]] : nil;
  return [YQDNumberPair withValue1:first value2:second];
}

+ (NSDate*)wrapClipDate:(zubsdk::clip::Date*)value {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nil;
  }
  return [NSDate dateWithTimeIntervalSince1970:static_cast<double>(value->get().get_time_ms()) / 1000.0];
}

+ (NSMutableArray*)wrapClipStringArray:(const zubsdk::clip::Array<zubsdk::clip::String>*)value {
  if (value == nullptr) {
    return nil;
  }
  return [self wrapClipStringArrayWithVector:value->get()];
}

+ (NSMutableArray*)wrapClipStringArrayWithVector:(const zubsdk_lib::Vector<zubsdk::clip::String*>&)vector {
  NSMutableArray* list = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(vector.size())];
  for (zubsdk::clip::String* element : vector) {
    NSString* text = [self wrapClipString:element];
    if (text != nil) {
      [list addObject:text];
    }
  }
  return list;
}

+ (NSString*)wrapString:(const char*)text {
  if (text == nullptr) {
    return nil;
  }
  return [NSString stringWithCString:text encoding:NSUTF8StringEncoding];
}

+ (NSMutableArray*)wrapStringArrayWithVector:(const zubsdk_lib::Vector<const char*>&)vector {
  NSMutableArray* list = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(vector.size())];
  for (const char* element : vector) {
    NSString* text = [self wrapString:element];
    if (text != nil) {
      [list addObject:text];
    }
  }
  return list;
}

+ (NSMutableArray*)wrapIntArrayWithVector:(const zubsdk_lib::Vector<int>&)vector {
  NSMutableArray* list = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(vector.size())];
  for (int element : vector) {
    [list addObject:[NSNumber numberWithInt:element]];
  }
  return list;
}

+ (std::unique_ptr<zubsdk::clip::String>)unwrapClipString:(NSString*)text {
  const char* utf8 = clip_types_borrowed_utf8(text);
  if (utf8 == nullptr) {
    return nullptr;
  }
  return std::make_unique<zubsdk::clip::String>(utf8);
}

+ (std::unique_ptr<zubsdk::clip::Integer>)unwrapClipInteger:(NSNumber*)number {
  if (number == nil) {
    return nullptr;
  }
  return std::make_unique<zubsdk::clip::Integer>([number intValue]);
}

+ (std::unique_ptr<zubsdk::clip::Boolean>)unwrapClipBool:(NSNumber*)number {
  if (number == nil) {
    return nullptr;
  }
  return std::make_unique<zubsdk::clip::Boolean>([number boolValue] ? true : false);
}

+ (std::unique_ptr<zubsdk::clip::Double>)unwrapClipDouble:(NSNumber*)number {
  if (number == nil) {
    return nullptr;
  }
  return std::make_unique<zubsdk::clip::Double>([number doubleValue]);
}

+ (std::unique_ptr<zubsdk::clip::DoublePair>)unwrapClipDoublePair:(YQDNumberPair*)pair {
  if (pair == nil) {
    return nullptr;
  }
  // A message to nil answers 0.0.
  return std::make_unique<zubsdk::clip::DoublePair>([[pair value1] doubleValue], [[pair value2] doubleValue]);
}

+ (std::unique_ptr<zubsdk::clip::Date>)unwrapClipDate:(NSDate*)date withTimeZone:(NSString*)abbreviation {
  if (date == nil) {
    return nullptr;
  }
  NSTimeZone* zone = [NSTimeZone timeZoneWithAbbreviation:(abbreviation != nil ? abbreviation : @"UTC")];
  if (zone == nil) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_WARNING << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << "YQDClipTypesWrapper: unknown time zone abbreviation "
                         << std::string(clip_types_borrowed_utf8(abbreviation) ?: "(not UTF-8)")
                         << ", the date is read in UTC" << zubsdk_lib::log::endl;
    zone = [NSTimeZone timeZoneForSecondsFromGMT:0];
  }
  // The core's fields are Gregorian, whatever the user's calendar is.
  NSCalendar* calendar = [[[NSCalendar alloc] initWithCalendarIdentifier:NSGregorianCalendar] autorelease];
  [calendar setTimeZone:zone];
  const NSUInteger units = NSYearCalendarUnit | NSMonthCalendarUnit | NSDayCalendarUnit | NSHourCalendarUnit |
                           NSMinuteCalendarUnit | NSSecondCalendarUnit;
  NSDateComponents* parts = [calendar components:units fromDate:date];
  std::tm fields{};
  fields.tm_year = static_cast<int>([parts year]) - 1900;
  fields.tm_mon = static_cast<int>([parts month]) - 1;
  fields.tm_mday = static_cast<int>([parts day]);
  fields.tm_hour = static_cast<int>([parts hour]);
  fields.tm_min = static_cast<int>([parts minute]);
  fields.tm_sec = static_cast<int>([parts second]);
  zubsdk_lib::Date core_date;
  core_date.set_time(zubsdk_lib::Date::to_time(fields));
  return std::make_unique<zubsdk::clip::Date>(core_date);
}

+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::clip::String>>)unwrapClipStringArray:(NSArray*)list {
  if (list == nil) {
    return nullptr;
  }
  auto array = std::make_unique<zubsdk::clip::Array<zubsdk::clip::String>>();
  for (NSUInteger i = 0; i < [list count]; ++i) {
    std::unique_ptr<zubsdk::clip::String> element = [self unwrapClipString:[list objectAtIndex:i]];
    if (element) {
      array->add(element.get());  // stores its own copy
    }
  }
  return array;
}

+ (const char*)unwrapString:(NSString*)text {
  return clip_types_borrowed_utf8(text);
}

+ (zubsdk_lib::Vector<const char*>)unwrapStringArray:(NSArray*)list {
  zubsdk_lib::Vector<const char*> texts;
  const NSUInteger count = [list count];
  for (NSUInteger i = 0; i < count; ++i) {
    const char* text = clip_types_borrowed_utf8([list objectAtIndex:i]);
    if (text != nullptr) {
      texts.push_back(text);
    }
  }
  return texts;
}

@end
