// main() of every Objective-C test executable: GoogleTest inside an
// autorelease pool, with the storage location set once for the process.
// A test that needs a process without storage location re-runs its own
// executable with ZUB_OBJC_TEST_WITHOUT_STORAGE set (zub_test::rerun_self).
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZUB_OBJC_TEST_HAS_LSAN 1
#endif
#endif

#include "src/persistence/Persistence.h"

namespace {

class ObjcStorageEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { zubsdk::Persistence::set_storage_location(":memory:", "objc-test-device"); }
};

// GNUstep base makes some objects once, on a class's first use, and keeps
// them where the leak checker cannot see them (NSArray's first use leaves one
// such 24-byte block). The classes the binding uses are used once here, with
// leak checking off, so that a leak reported later is a test's own.
void warm_up_foundation() {
#ifdef ZUB_OBJC_TEST_HAS_LSAN
  __lsan_disable();
#endif
  @autoreleasepool {
    NSArray* list = [NSArray arrayWithObjects:@"a", @"b", nil];
    NSMutableArray* growing = [NSMutableArray arrayWithArray:list];
    [growing addObject:[NSString stringWithFormat:@"%d-%@", 7, [list componentsJoinedByString:@","]]];
    NSDictionary* map = [NSDictionary dictionaryWithObject:growing forKey:@"k"];
    NSMutableDictionary* mutable_map = [NSMutableDictionary dictionaryWithDictionary:map];
    [mutable_map setObject:[NSNumber numberWithDouble:2.5] forKey:@"d"];
    [mutable_map setObject:@(YES) forKey:@"b"];
    [mutable_map setObject:[NSData dataWithBytes:"x" length:1] forKey:@"x"];
    (void)[[mutable_map description] length];
    // Time zones and the calendar keep their tables once made.
    NSCalendar* calendar = [[[NSCalendar alloc] initWithCalendarIdentifier:NSGregorianCalendar] autorelease];
    for (NSString* zone in [NSArray arrayWithObjects:@"UTC", @"CET", @"QQZ", nil]) {
      NSTimeZone* found = [NSTimeZone timeZoneWithAbbreviation:zone];
      [calendar setTimeZone:(found != nil ? found : [NSTimeZone timeZoneForSecondsFromGMT:0])];
      (void)[calendar components:NSYearCalendarUnit | NSSecondCalendarUnit
                        fromDate:[NSDate dateWithTimeIntervalSince1970:0]];
    }
  }
#ifdef ZUB_OBJC_TEST_HAS_LSAN
  __lsan_enable();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  int result = 0;
  warm_up_foundation();
  @autoreleasepool {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("ZUB_OBJC_TEST_WITHOUT_STORAGE") == nullptr) {
      ::testing::AddGlobalTestEnvironment(new ObjcStorageEnvironment());
    }
    result = RUN_ALL_TESTS();
  }
  return result;
}
