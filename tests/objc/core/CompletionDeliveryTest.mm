// Delivery of core results to completion blocks: on the main queue, after
// the starting call returned, once per core call, in the order the core
// called the adapters, with arrays that outlive the core's lists.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "objc/core/DestroyedBridgeOperations.h"
#include "objc/support/CountingDomainObject.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/types/clip/String.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zubsdk_ios::BridgeResponseCallbackCompletionHandler;

// The resource name of the core response a wrapper holds.
std::string delivered_resource_name(id wrapper) {
  const auto* response = dynamic_cast<const zubsdk::ClipResponse*>([wrapper cppDomainObject].get());
  return response == nullptr || response->get_resource_name() == nullptr ? std::string("<none>")
                                                                          : response->get_resource_name()->get();
}

class CompletionDeliveryTest : public zub_test::ObjcTest {};

zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> refusal_errors() {
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_NULL_PARAMETER, "Invalid method call!"));
  return errors;
}

TEST_F(CompletionDeliveryTest, ARefusalAnsweredAtOnceReachesTheBlockLaterOnTheMainQueueOnce) {
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  zub_test::started_and_returned(^{
    // The core answers a refusal on the caller's thread, before returning.
    BridgeResponseCallbackCompletionHandler* adapter = zubsdk_ios::make_completion_adapter(handler);
    (*adapter)(nullptr, zubsdk::RETURN_CODE_NULL_PARAMETER, {}, refusal_errors());
  });
  EXPECT_TRUE(recorded.calls().empty());
  EXPECT_EQ(zubsdk_ios::drain_main(), 1u);
  EXPECT_EQ(zubsdk_ios::drain_main(), 0u);
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].start_returned);
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  EXPECT_EQ(calls[0].code, static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER));
  EXPECT_EQ([calls[0].responses count], 0u);
  ASSERT_EQ([calls[0].errors count], 1u);
  EXPECT_EQ([[calls[0].errors objectAtIndex:0] domainType], static_cast<int>(zubsdk::DOMAIN_TYPE_SDK_ERROR));
}

TEST_F(CompletionDeliveryTest, ANilBlockGivesNoAdapter) {
  const int64_t adapters = zubsdk_ios::live_adapters();
  EXPECT_EQ(zubsdk_ios::make_completion_adapter(nil), nullptr);
  EXPECT_EQ(zubsdk_ios::live_adapters(), adapters);
}

TEST_F(CompletionDeliveryTest, TheArraysOutliveTheCoreListsInsideAndAfterTheBlock) {
  zub_test::RecordedCompletion recorded;
  zub_test::RecordedCompletion* recorder = &recorded;
  __block std::string seen_inside;
  BridgeResponseCallbackCompletionHandler* adapter =
      zubsdk_ios::make_completion_adapter(^(NSArray* responses, NSArray*, int) {
        seen_inside = delivered_resource_name([responses objectAtIndex:1]);
        recorder->block()(responses, nil, 0);
      });
  zub_test::core_thread(1, [adapter](size_t) {
    zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses;
    zubsdk::clip::String first("/lights/1/state/on");
    zubsdk::clip::String second("/lights/2/state/on");
    responses.push_back(new zubsdk::ClipResponse(&first));
    responses.push_back(new zubsdk::ClipResponse(&second));
    (*adapter)(nullptr, zubsdk::RETURN_CODE_SUCCESS, std::move(responses), {});
    // The core frees its lists when the call returns.
  });
  zubsdk_ios::drain_main();
  EXPECT_EQ(seen_inside, "/lights/2/state/on");
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ([calls[0].responses count], 2u);
  EXPECT_EQ(delivered_resource_name([calls[0].responses objectAtIndex:0]), "/lights/1/state/on");
}

TEST_F(CompletionDeliveryTest, ObjectsCapturedByTheBlockAreReleasedAfterDelivery) {
  const int64_t wrappers = zubsdk_ios::live_wrappers();
  YQDObject* captured = [[YQDObject alloc] init];
  __block bool ran = false;
  BridgeResponseCallbackCompletionHandler* adapter = zubsdk_ios::make_completion_adapter(^(NSArray*, NSArray*, int) {
    ran = [captured disposable] == NO;
  });
  [captured release];
  EXPECT_EQ(zubsdk_ios::live_wrappers(), wrappers + 1) << "the adapter's copy of the block holds it";
  (*adapter)(nullptr, zubsdk::RETURN_CODE_SUCCESS, {}, {});
  zubsdk_ios::drain_main();
  EXPECT_TRUE(ran);
  EXPECT_EQ(zubsdk_ios::live_wrappers(), wrappers);
}

// Four core threads call 1,000 adapters between them while the main queue
// drains: every block runs once, in the order the adapters were called.
TEST_F(CompletionDeliveryTest, FourCoreThreadsDeliverEachBlockOnceInCallOrder) {
  constexpr size_t kAdapters = 1000;
  std::vector<size_t> delivered;  // main queue only
  std::vector<size_t>* delivered_list = &delivered;
  std::mutex call_order_mutex;  // makes the ticket order the order of the adapter calls
  size_t next_ticket = 0;       // guarded by call_order_mutex
  std::atomic<size_t> calls_made{0};

  std::thread core([&] {
    zub_test::core_thread(4, [&](size_t) {
      for (size_t i = 0; i < kAdapters / 4; ++i) {
        std::lock_guard<std::mutex> lock(call_order_mutex);
        const size_t ticket = next_ticket++;
        std::vector<size_t>* list = delivered_list;
        BridgeResponseCallbackCompletionHandler* adapter =
            zubsdk_ios::make_completion_adapter(^(NSArray* responses, NSArray* errors, int code) {
              EXPECT_EQ([responses count], 0u);
              EXPECT_EQ([errors count], 1u);
              EXPECT_EQ(code, static_cast<int>(ticket % 7));
              list->push_back(ticket);
            });
        (*adapter)(nullptr, static_cast<zubsdk::ReturnCode>(ticket % 7), {}, refusal_errors());
        ++calls_made;
      }
    });
  });
  const bool all = zubsdk_ios::drain_main_until([&] { return delivered.size() == kAdapters; },
                                                std::chrono::milliseconds(60000));
  core.join();
  zubsdk_ios::drain_main();
  EXPECT_TRUE(all);
  EXPECT_EQ(calls_made.load(), kAdapters);
  ASSERT_EQ(delivered.size(), kAdapters);
  for (size_t i = 0; i < kAdapters; ++i) {
    ASSERT_EQ(delivered[i], i) << "out of call order at " << i;
  }
}

// A core bridge destroyed with operations queued still answers each one:
// every block runs once and no adapter is left behind (a missed call would
// leak its adapter, a second one would delete it twice).
TEST_F(CompletionDeliveryTest, ABridgeDestroyedWithQueuedOperationsDeliversEachBlockOnce) {
  const int64_t adapters = zubsdk_ios::live_adapters();
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  constexpr size_t kOperations = 3;
  ASSERT_TRUE(zub_test::queue_then_destroy_bridge(kOperations, [handler] {
    return zubsdk_ios::make_completion_adapter(handler);
  }));
  EXPECT_TRUE(zubsdk_ios::drain_main_until([&] { return recorded.calls().size() >= kOperations; },
                                           std::chrono::milliseconds(30000)));
  zubsdk_ios::drain_main();
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  EXPECT_EQ(calls.size(), kOperations);
  for (const zub_test::CompletionCall& call : calls) {
    EXPECT_NE(call.code, static_cast<int>(zubsdk::RETURN_CODE_SUCCESS));
  }
  EXPECT_EQ(zubsdk_ios::live_adapters(), adapters);
}

}  // namespace
