#import "wrappers/objc/core/YQDObject.h"

#include "wrappers/objc/platform/LiveCounters.h"

@implementation YQDObject

@synthesize disposable = _disposable;

- (id)init {
  self = [super init];
  if (self != nil) {
    zubsdk_ios::count_wrapper_created();
  }
  return self;
}

- (void)dealloc {
  zubsdk_ios::count_wrapper_destroyed();
  [super dealloc];
}

- (NSString*)describeWithProperties:(NSArray*)properties {
  NSMutableString* text = [NSMutableString string];
  NSArray* masked = [self maskedDescriptionKeys];
  const NSUInteger count = [properties count];
  for (NSUInteger i = 0; i < count; ++i) {
    NSString* key = [properties objectAtIndex:i];
    id value = [self valueForKey:key];
    if ([masked containsObject:key]) {
      const BOOL has_content = value != nil && [[value description] length] > 0;
      [text appendFormat:@"%@ = %@; ", key, has_content ? @"<set>" : @"<none>"];
    } else {
      [text appendFormat:@"%@ = %@; ", key, value];
    }
  }
  return [NSString stringWithFormat:@"<%@:0x%lx; %@/>", NSStringFromClass([self class]),
                                    (unsigned long)(uintptr_t)self, text];
}

- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray array];
}

- (NSArray*)maskedDescriptionKeys {
  return [NSArray array];
}

- (NSString*)description {
  return [self describeWithProperties:[self propertiesForDescription]];
}

@end
