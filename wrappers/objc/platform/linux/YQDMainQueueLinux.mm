#import "wrappers/objc/platform/YQDMainQueue.h"

#include <chrono>
#include <cmath>

#include "wrappers/objc/platform/MainQueue.h"

namespace {

using YQDClock = std::chrono::steady_clock;

// Now plus seconds, kept within what the clock can hold.
YQDClock::time_point yqd_deadline_after(NSTimeInterval seconds) {
  const YQDClock::time_point now = YQDClock::now();
  if (std::isnan(seconds) || seconds <= 0.0) {
    return now;
  }
  const double room = std::chrono::duration<double>(YQDClock::time_point::max() - now).count();
  if (seconds >= room) {
    return YQDClock::time_point::max();
  }
  return now + std::chrono::duration_cast<YQDClock::duration>(std::chrono::duration<double>(seconds));
}

// One item in a pool of its own, the item's captures released inside it.
bool yqd_run_one(YQDClock::time_point deadline) {
  @autoreleasepool {
    return zubsdk_ios::run_one_main_item(deadline);
  }
}

}  // namespace

@implementation YQDMainQueue

+ (void)runUntilDate:(NSDate*)limitDate {
  const YQDClock::time_point deadline = yqd_deadline_after(limitDate == nil ? 0.0 : [limitDate timeIntervalSinceNow]);
  while (yqd_run_one(deadline)) {
  }
}

+ (BOOL)drainUntil:(BOOL (^)(void))condition timeout:(NSTimeInterval)timeout {
  const YQDClock::time_point deadline = yqd_deadline_after(timeout);
  const auto done = [condition] {
    @autoreleasepool {
      return condition != nil && condition();
    }
  };
  while (!done()) {
    if (!yqd_run_one(deadline)) {
      return done() ? YES : NO;
    }
  }
  return YES;
}

+ (NSUInteger)drain {
  NSUInteger ran = 0;
  while (yqd_run_one(YQDClock::now())) {
    ++ran;
  }
  return ran;
}

@end
