#import <Foundation/Foundation.h>

#include "objc/support/ObjcTest.h"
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
  EXPECT_EQ(zubsdk_ios::live_wrappers(), _wrappers_at_start) << "wrappers left alive or freed twice";
  EXPECT_EQ(zubsdk_ios::live_adapters(), _adapters_at_start) << "adapters left alive or freed twice";
}

}  // namespace zub_test
