// The device-search adapter: what it reports for a bridge wrapper that is
// alive or gone, and, from a core thread, that a bridge wrapper's last
// release never happens there.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "objc/support/ObjcTest.h"
#include "src/bridgeprovider/BridgeProvider.h"
#include "src/domain/object/error/SDKError.h"
#import "wrappers/objc/bridge/FoundDevicesCallback.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {
std::atomic<int> g_found_devices_deallocs{0};
std::thread::id g_found_devices_dealloc_thread;
}  // namespace

// A bridge wrapper that notes the thread of its end.
@interface ZubThreadNotingBridge : YQDBridge
@end

@implementation ZubThreadNotingBridge
- (void)dealloc {
  g_found_devices_dealloc_thread = std::this_thread::get_id();
  ++g_found_devices_deallocs;
  [super dealloc];
}
@end

// Counts the search reports and the bridge each named.
@interface ZubFinishCounter : NSObject <YQDFindNewDevicesCallback> {
 @public
  int finished;
  int found;
  YQDBridge* lastBridge;  // not retained; compared only
}
@end

@implementation ZubFinishCounter
- (void)bridge:(YQDBridge*)bridge didFindDevices:(NSArray*)devices errors:(NSArray*)errors {
  (void)devices;
  (void)errors;
  lastBridge = bridge;
  ++found;
}
- (void)bridge:(YQDBridge*)bridge didFinishSearch:(NSArray*)errors {
  (void)errors;
  lastBridge = bridge;
  ++finished;
}
@end

namespace {

class FoundDevicesCallbackTest : public zub_test::ObjcTest {};

std::shared_ptr<zubsdk::IBridge> found_devices_core_bridge() {
  return std::shared_ptr<zubsdk::IBridge>(zubsdk::BridgeProvider::get_bridge());
}

zubsdk_lib::UniqueVectorPtr<zubsdk::Error> found_devices_errors() {
  zubsdk_lib::UniqueVectorPtr<zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE, "Invalid method call!"));
  return errors;
}

TEST_F(FoundDevicesCallbackTest, AReportReachesTheObserverOnlyWhileTheBridgeWrapperLives) {
  ZubFinishCounter* observer = [[ZubFinishCounter alloc] init];
  YQDBridge* bridge = [[YQDBridge alloc] initWithCppBridge:found_devices_core_bridge()];
  auto* adapter = new zubsdk_ios::FoundDevicesCallback(bridge);
  adapter->set_observer(observer);

  adapter->on_device_search_finished(nullptr, found_devices_errors());
  adapter->on_devices_found(nullptr, {}, found_devices_errors());
  EXPECT_EQ(observer->finished, 0);
  zubsdk_ios::drain_main();
  EXPECT_EQ(observer->finished, 1);
  EXPECT_EQ(observer->found, 1);
  EXPECT_EQ(observer->lastBridge, bridge);

  [bridge release];
  adapter->on_device_search_finished(nullptr, found_devices_errors());
  adapter->on_devices_found(nullptr, {}, found_devices_errors());
  zubsdk_ios::drain_main();
  EXPECT_EQ(observer->finished, 1);
  EXPECT_EQ(observer->found, 1);
  delete adapter;
  [observer release];
}

TEST_F(FoundDevicesCallbackTest, ABridgeWrapperReleasedWhileACoreThreadReportsEndsOnTheMainQueue) {
  constexpr int REPORTS = 50;
  ZubFinishCounter* observer = [[ZubFinishCounter alloc] init];
  const int deallocs_before = g_found_devices_deallocs.load();
  YQDBridge* bridge = [[ZubThreadNotingBridge alloc] initWithCppBridge:found_devices_core_bridge()];
  zubsdk_ios::FoundDevicesCallback* adapter = [bridge cppFoundDevicesCallback];
  adapter->set_observer(observer);
  // Keeps the adapter (deleted with the core bridge, which only the wrapper
  // holds) until the thread is done.
  [bridge retain];
  std::thread core([adapter] {
    @autoreleasepool {
      for (int i = 0; i < REPORTS; ++i) {
        adapter->on_device_search_finished(nullptr, found_devices_errors());
      }
    }
  });
  [bridge release];  // while the core thread reports
  core.join();
  [bridge release];  // the posted reports hold the only references now
  EXPECT_EQ(g_found_devices_deallocs.load(), deallocs_before);
  zubsdk_ios::drain_main();
  EXPECT_EQ(observer->finished, REPORTS);
  EXPECT_EQ(g_found_devices_deallocs.load(), deallocs_before + 1);
  EXPECT_EQ(g_found_devices_dealloc_thread, std::this_thread::get_id());
  [observer release];
}

}  // namespace
