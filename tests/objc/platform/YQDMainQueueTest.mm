// YQDMainQueue, the Objective-C face of the main queue: runs work posted
// from any thread, in order, each item in an autorelease pool of its own;
// runUntilDate: and drainUntil:timeout: wait for work and return at their
// limits.
#import "wrappers/objc/platform/YQDMainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {
std::atomic<int> g_main_queue_probes_alive{0};
}

// Counts its live instances.
@interface ZubMainQueueProbe : NSObject
@end

@implementation ZubMainQueueProbe
- (id)init {
  self = [super init];
  if (self != nil) {
    g_main_queue_probes_alive += 1;
  }
  return self;
}
- (void)dealloc {
  g_main_queue_probes_alive -= 1;
  [super dealloc];
}
@end

namespace {

using zubsdk_ios::post_to_main;

class YQDMainQueueTest : public zub_test::ObjcTest {};

TEST_F(YQDMainQueueTest, DrainRunsItemsInOrderWithWhatTheyPostAndCountsThem) {
  std::vector<std::string> events;
  post_to_main([&events] {
    events.push_back("first begins");
    post_to_main([&events] { events.push_back("posted by first"); });
    events.push_back("first ends");
  });
  post_to_main([&events] { events.push_back("second"); });
  EXPECT_TRUE(events.empty()) << "work ran before a drain";

  EXPECT_EQ([YQDMainQueue drain], 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"first begins", "first ends", "second", "posted by first"}));
  EXPECT_EQ([YQDMainQueue drain], 0u);
}

TEST_F(YQDMainQueueTest, EachItemRunsInAPoolOfItsOwn) {
  int alive_in_second = -1;
  post_to_main([] { [[[ZubMainQueueProbe alloc] init] autorelease]; });
  post_to_main([&alive_in_second] { alive_in_second = g_main_queue_probes_alive.load(); });
  EXPECT_EQ([YQDMainQueue drain], 2u);
  EXPECT_EQ(alive_in_second, 0) << "an item's autoreleased object outlived its item";
  EXPECT_EQ(g_main_queue_probes_alive.load(), 0);
}

TEST_F(YQDMainQueueTest, DrainUntilWaitsForWorkPostedByAnotherThread) {
  bool done = false;
  bool* done_pointer = &done;
  std::thread poster([done_pointer] { post_to_main([done_pointer] { *done_pointer = true; }); });
  EXPECT_TRUE([YQDMainQueue drainUntil:^BOOL {
    return *done_pointer ? YES : NO;
  }
                               timeout:30]);
  poster.join();
}

TEST_F(YQDMainQueueTest, DrainUntilAnswersNoAtItsTimeOutAndForNoCondition) {
  int ran = 0;
  post_to_main([&ran] { ++ran; });
  EXPECT_FALSE([YQDMainQueue drainUntil:^BOOL {
    return NO;
  }
                                timeout:0.02]);
  EXPECT_EQ(ran, 1) << "queued work did not run before the time-out";
  EXPECT_FALSE([YQDMainQueue drainUntil:nil timeout:0]);
}

TEST_F(YQDMainQueueTest, DrainUntilAsksBeforeTheFirstItem) {
  int ran = 0;
  post_to_main([&ran] { ++ran; });
  EXPECT_TRUE([YQDMainQueue drainUntil:^BOOL {
    return YES;
  }
                               timeout:30]);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ([YQDMainQueue drain], 1u);
}

TEST_F(YQDMainQueueTest, RunUntilAPastDateRunsWhatIsQueuedAndReturns) {
  int ran = 0;
  post_to_main([&ran] {
    ++ran;
    post_to_main([&ran] { ++ran; });
  });
  [YQDMainQueue runUntilDate:[NSDate dateWithTimeIntervalSinceNow:-1]];
  EXPECT_EQ(ran, 2);
  post_to_main([&ran] { ++ran; });
  [YQDMainQueue runUntilDate:nil];
  EXPECT_EQ(ran, 3);
}

TEST_F(YQDMainQueueTest, RunUntilAFutureDateReturnsOnceItHasPassed) {
  int ran = 0;
  post_to_main([&ran] { ++ran; });
  [YQDMainQueue runUntilDate:[NSDate dateWithTimeIntervalSinceNow:0.02]];
  EXPECT_EQ(ran, 1);
}

}  // namespace
