// YQDBridgeDiscovery against the core's discovery, its list search pointed
// at a loopback list server; the guard keeps every search on loopback.
#import <Foundation/Foundation.h>

#include <Block.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "objc/support/ObjcTest.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryList.h"
#import "wrappers/objc/discovery/YQDBridgeDiscovery+Private.h"
#import "wrappers/objc/discovery/YQDBridgeDiscoveryResult+Private.h"
#import "wrappers/objc/discovery/YQDBridgeDiscoveryReturnCodeWrapper+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

static const auto* const OBJC_DISCOVERY_GUARD = zub_test::DiscoveryTestGuard::install();

namespace {

constexpr int OBJC_DISCOVERY_NUPNP = 4;

// What the handlers of a test received, in order, and on which thread.
struct DiscoveryDeliveries {
  struct Delivery {
    int code;
    std::vector<std::pair<std::string, std::string>> results;  // unique id, ip address (sorted by id)
    bool on_test_thread;
  };
  std::vector<Delivery> deliveries;

  YQDBridgeDiscoveryCompletionHandler handler() {
    const std::thread::id test_thread = std::this_thread::get_id();
    DiscoveryDeliveries* self = this;
    YQDBridgeDiscoveryCompletionHandler copied = Block_copy(^(NSDictionary* results, int code) {
      Delivery delivery{code, {}, std::this_thread::get_id() == test_thread};
      NSArray* keys = [[results allKeys] sortedArrayUsingSelector:@selector(compare:)];
      for (NSString* key in keys) {
        YQDBridgeDiscoveryResult* result = [results objectForKey:key];
        delivery.results.emplace_back([key UTF8String],
                                      [result ipAddress] != nil ? [[result ipAddress] UTF8String] : "<nil>");
      }
      self->deliveries.push_back(delivery);
    });
    handlers.push_back(copied);
    return copied;
  }

  ~DiscoveryDeliveries() {
    for (YQDBridgeDiscoveryCompletionHandler copied : handlers) {
      Block_release(copied);
    }
  }
  std::vector<YQDBridgeDiscoveryCompletionHandler> handlers;  // released with this object

  // Drains the main queue until count deliveries came.
  bool wait_for(size_t count) {
    return zubsdk_ios::drain_main_until([&] { return deliveries.size() >= count; }, std::chrono::seconds(30));
  }
};

class BridgeDiscoveryTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    zub_test::ObjcTest::SetUp();
    zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(list.base_url().c_str());
  }
  void TearDown() override {
    list.release();
    zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(
        zub_test::DiscoveryTestGuard::closed_discovery_url().c_str());
    zub_test::ObjcTest::TearDown();
  }

  zub_test::FakeDiscoveryList list;
};

TEST_F(BridgeDiscoveryTest, ReturnCodesCrossUnchanged) {
  for (int code : {0, -5, -303, -401, -402, -101}) {
    EXPECT_EQ([YQDBridgeDiscoveryReturnCodeWrapper wrap:static_cast<zubsdk::BridgeDiscoveryReturnCode>(code)], code);
  }
}

// A result made with a bare init (unavailable to the compiler, reachable by
// selector) holds no core result: it answers nil and describes itself (it
// once dereferenced a box it did not have), and takes a result later.
TEST_F(BridgeDiscoveryTest, AResultMadeWithABareInitAnswersNil) {
  YQDBridgeDiscoveryResult* result = [[YQDBridgeDiscoveryResult alloc] performSelector:@selector(init)];
  EXPECT_EQ([result ipAddress], nil);
  EXPECT_EQ([result uniqueId], nil);
  EXPECT_NE([result description], nil);
  EXPECT_EQ([result cppBridgeDiscoveryResult], nullptr);
  [result setCppBridgeDiscoveryResult:std::make_shared<zubsdk::BridgeDiscoveryResult>("00AA11FFFE000001", "192.0.2.7",
                                                                                     "1.50.0")];
  EXPECT_STREQ([[result ipAddress] UTF8String], "192.0.2.7");
  EXPECT_STREQ([[result uniqueId] UTF8String], "00AA11FFFE000001");
  [result release];
}

TEST_F(BridgeDiscoveryTest, NoMethodAnswersOnTheMainQueueAndLeavesNoSearch) {
  YQDBridgeDiscovery* discovery = [[YQDBridgeDiscovery alloc] init];
  DiscoveryDeliveries got;
  [discovery search:0 withCompletionHandler:got.handler()];
  EXPECT_TRUE(got.deliveries.empty());  // never before search returns
  ASSERT_TRUE(got.wait_for(1));
  EXPECT_EQ(got.deliveries[0].code, -401);
  EXPECT_TRUE(got.deliveries[0].results.empty());
  EXPECT_FALSE([discovery isSearching]);
  [discovery release];
}

TEST_F(BridgeDiscoveryTest, SecondSearchIsBusyAtOnceAndTheFirstReportsOnTheMainQueue) {
  list.hold();
  YQDBridgeDiscovery* discovery = [[YQDBridgeDiscovery alloc] init];
  DiscoveryDeliveries first;
  DiscoveryDeliveries second;
  [discovery search:OBJC_DISCOVERY_NUPNP withCompletionHandler:first.handler()];
  EXPECT_TRUE([discovery isSearching]);
  [discovery search:OBJC_DISCOVERY_NUPNP withCompletionHandler:second.handler()];
  ASSERT_EQ(second.deliveries.size(), 1u);  // synchronous, on this thread
  EXPECT_EQ(second.deliveries[0].code, -5);
  EXPECT_TRUE(second.deliveries[0].results.empty());
  EXPECT_TRUE(first.deliveries.empty());

  list.release();
  ASSERT_TRUE(first.wait_for(1));
  EXPECT_TRUE(first.deliveries[0].on_test_thread);  // the main queue's drainer
  EXPECT_NE(first.deliveries[0].code, -5);
  EXPECT_FALSE([discovery isSearching]);
  EXPECT_EQ(second.deliveries.size(), 1u);
  [discovery release];
}

TEST_F(BridgeDiscoveryTest, StopReportsOnceWithTheStoppedCode) {
  list.hold();
  YQDBridgeDiscovery* discovery = [[YQDBridgeDiscovery alloc] init];
  DiscoveryDeliveries got;
  [discovery search:OBJC_DISCOVERY_NUPNP withCompletionHandler:got.handler()];
  ASSERT_TRUE(list.wait_for_requests(1));
  [discovery stop];
  ASSERT_TRUE(got.wait_for(1));
  EXPECT_EQ(got.deliveries[0].code, -303);
  zubsdk_ios::drain_main();
  EXPECT_EQ(got.deliveries.size(), 1u);
  EXPECT_FALSE([discovery isSearching]);
  [discovery release];
}

TEST_F(BridgeDiscoveryTest, ReportKeysByUniqueIdLaterWinsAndDropsResultsWithoutId) {
  YQDBridgeDiscovery* discovery = [[YQDBridgeDiscovery alloc] init];
  DiscoveryDeliveries got;
  [discovery search:0 withCompletionHandler:got.handler()];
  ASSERT_TRUE(got.wait_for(1));
  // The latest search's callback, called again as the core would report.
  std::shared_ptr<zubsdk::BridgeDiscoveryCallbackLambda> callback = [discovery cppBridgeDiscoveryCallback];
  ASSERT_NE(callback, nullptr);
  zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results;
  results.push_back(new zubsdk::BridgeDiscoveryResult("024619FFFE000001", "127.0.0.2", "1.0"));
  results.push_back(new zubsdk::BridgeDiscoveryResult("024619FFFE000002", "127.0.0.3", "1.0"));
  results.push_back(new zubsdk::BridgeDiscoveryResult("", "127.0.0.4", "1.0"));
  results.push_back(new zubsdk::BridgeDiscoveryResult("024619FFFE000001", "127.0.0.5", "1.0"));
  (*callback)(std::move(results), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_TRUE(got.wait_for(2));
  EXPECT_EQ(got.deliveries[1].code, 0);
  const std::vector<std::pair<std::string, std::string>> expected = {{"024619FFFE000001", "127.0.0.5"},
                                                                     {"024619FFFE000002", "127.0.0.3"}};
  EXPECT_EQ(got.deliveries[1].results, expected);
  [discovery release];
}

// Records the thread its dealloc ran on.
std::atomic<bool> objc_discovery_dealloc_ran{false};
std::thread::id objc_discovery_dealloc_thread;

}  // namespace

@interface ZubRecordingDiscovery : YQDBridgeDiscovery
@end

@implementation ZubRecordingDiscovery
- (void)dealloc {
  objc_discovery_dealloc_thread = std::this_thread::get_id();
  objc_discovery_dealloc_ran = true;
  [super dealloc];
}
@end

namespace {

TEST_F(BridgeDiscoveryTest, ReleasedMidSearchDeliversNothing) {
  list.hold();
  objc_discovery_dealloc_ran = false;
  ZubRecordingDiscovery* discovery = [[ZubRecordingDiscovery alloc] init];
  DiscoveryDeliveries got;
  [discovery search:OBJC_DISCOVERY_NUPNP withCompletionHandler:got.handler()];
  ASSERT_TRUE(list.wait_for_requests(1));
  [discovery release];  // stops and joins the search: its report finds the object gone
  EXPECT_TRUE(objc_discovery_dealloc_ran.load());
  EXPECT_EQ(objc_discovery_dealloc_thread, std::this_thread::get_id());
  list.release();
  zubsdk_ios::drain_main();
  EXPECT_TRUE(got.deliveries.empty());
}

TEST_F(BridgeDiscoveryTest, ManySearchesEndIdle) {
  YQDBridgeDiscovery* discovery = [[YQDBridgeDiscovery alloc] init];
  DiscoveryDeliveries got;
  for (int i = 0; i < 100; ++i) {
    [discovery search:(i % 2 == 0 ? 0 : OBJC_DISCOVERY_NUPNP) withCompletionHandler:got.handler()];
    ASSERT_TRUE(got.wait_for(static_cast<size_t>(i + 1)));
    EXPECT_FALSE([discovery isSearching]);
  }
  EXPECT_EQ(got.deliveries.size(), 100u);
  [discovery release];
}

}  // namespace
