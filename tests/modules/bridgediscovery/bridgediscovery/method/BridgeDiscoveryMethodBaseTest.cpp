// The thread-running base of the UPnP and IP-scan methods, with a minimal
// subclass that searches until stopped or released.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodBase.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"

namespace {

using zub_test::DiscoveryCallbackRecorder;

const auto* const METHOD_BASE_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

// Finds one bridge once released, or stops early.
class WaitingMethod : public zubsdk::BridgeDiscoveryMethodBase {
 public:
  ~WaitingMethod() override { stop(); }

  int get_type() const override { return TYPE_IPSCAN; }

  // Notifies under the lock: the method may be destroyed on a delivery
  // thread as soon as the lock is let go.
  void release() {
    std::lock_guard<std::mutex> lock(_mutex);
    _released = true;
    _condition.notify_all();
  }

 protected:
  void thread_search(zubsdk::IBridgeDiscoveryCallback* callback) override {
    {
      std::unique_lock<std::mutex> lock(_mutex);
      _condition.wait(lock, [this] { return _released || get_state() == STATE_STOPPING; });
    }
    zubsdk_lib::Vector<zubsdk::BridgeDiscoveryResult*> results;
    results.push_back(new zubsdk::BridgeDiscoveryResult("AAAAAAFFFE000004", "127.0.0.2", "1.40.0"));
    finish_search(callback, results);
  }

 private:
  bool _released = false;  // guarded by _mutex
};

TEST(BridgeDiscoveryMethodBaseTest, SearchesOnItsThreadRefusesASecondSearchAndEndsStoppedWhenStopped) {
  WaitingMethod method;
  DiscoveryCallbackRecorder first;
  DiscoveryCallbackRecorder second;
  method.search(&first);
  EXPECT_TRUE(method.is_searching());
  method.search(&second);
  ASSERT_EQ(second.calls().size(), 1u);
  EXPECT_EQ(second.calls()[0].code, zubsdk::RETURN_CODE_BUSY);
  EXPECT_TRUE(second.calls()[0].on_making_thread);
  method.search(nullptr);  // logged only

  method.stop();
  EXPECT_FALSE(method.is_searching());
  ASSERT_TRUE(first.wait_for_calls(1));
  EXPECT_EQ(first.calls()[0].code, zubsdk::RETURN_CODE_STOPPED);
  EXPECT_EQ(first.calls()[0].results, std::vector<std::string>{"AAAAAAFFFE000004@127.0.0.2#1.40.0"});
  EXPECT_FALSE(first.calls()[0].on_making_thread);

  // A new search clears the stop; released, it ends normally.
  DiscoveryCallbackRecorder third;
  method.search(&third);
  method.release();
  ASSERT_TRUE(third.wait_for_calls(1));
  EXPECT_EQ(third.calls()[0].code, zubsdk::RETURN_CODE_SUCCESS);
}

TEST(BridgeDiscoveryMethodBaseTest, TheMethodMayBeDestroyedFromInsideItsCallback) {
  auto method = std::make_unique<WaitingMethod>();
  DiscoveryCallbackRecorder recorder;
  recorder.set_hook([&method] { method.reset(); });
  method->search(&recorder);
  method->release();
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(method, nullptr);
  EXPECT_EQ(recorder.calls()[0].code, zubsdk::RETURN_CODE_SUCCESS);
}

}  // namespace
