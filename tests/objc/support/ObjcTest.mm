#import <Foundation/Foundation.h>

#include "objc/support/ObjcTest.h"

#include <chrono>
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zub_test {

void ObjcTest::SetUp() {
  _pool = [[NSAutoreleasePool alloc] init];
  _wrappers_at_start = zubsdk_ios::live_wrappers();
  _adapters_at_start = zubsdk_ios::live_adapters();
}

void ObjcTest::TearDown() {
  zubsdk_ios::drain_main();
  [static_cast<NSAutoreleasePool*>(_pool) drain];
  _pool = nullptr;
  // Work an SDK thread posts after that drain (a connection event on its way
  // holds its bridge wrapper until it is delivered) ends within the wait; a
  // wrapper left alive or freed twice does not.
  const auto settled = [this] {
    return zubsdk_ios::live_wrappers() == _wrappers_at_start && zubsdk_ios::live_adapters() == _adapters_at_start;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!settled() && std::chrono::steady_clock::now() < deadline) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    zubsdk_ios::drain_main_until(settled, std::chrono::milliseconds(100));
    [pool drain];
  }
  EXPECT_EQ(zubsdk_ios::live_wrappers(), _wrappers_at_start) << "wrappers left alive or freed twice";
  EXPECT_EQ(zubsdk_ios::live_adapters(), _adapters_at_start) << "adapters left alive or freed twice";
}

}  // namespace zub_test
