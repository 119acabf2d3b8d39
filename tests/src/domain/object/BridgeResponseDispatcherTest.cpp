/*
 * Checks how a bridge response reaches its callback in the two forms of dispatch. The form with
 * only a return code answers before it returns, on the caller's thread, with an error made from
 * that code. The form with response and error lists delivers them on another thread, so these
 * tests wait for the dispatcher to become idle before they read the results or let the callback go
 * out of scope. Missing callbacks, callbacks that keep the objects and many senders at once are
 * covered as well.
 */
#include "src/domain/object/BridgeResponseDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "src/domain/object/BridgeResponseCallbackLambda.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"

namespace {

using namespace zubsdk;
using std::chrono::seconds;

// Stands for a bridge: never dereferenced, only handed through.
alignas(16) char dispatcher_bridge_storage[16];
// A distinct non-null address, so the tests can tell that the same bridge pointer arrives at the
// callback.
IBridge* const SOME_BRIDGE = reinterpret_cast<IBridge*>(dispatcher_bridge_storage);

// Both locals are gone when this returns, yet the tests read the integer later, so the response
// has to hold a copy of its own. The list owns the response made with new.
zubsdk_lib::UniqueVectorPtr<const ClipResponse> one_response(int32_t value) {
  clip::String name("/lights/1/state/bri");
  clip::Integer integer(value);
  zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses;
  responses.push_back(new ClipResponse(&name, &integer));
  return responses;
}

// The code serves as a mark: a test that passes 404 can recognise its own error when it arrives.
zubsdk_lib::UniqueVectorPtr<const Error> one_error(uint32_t code) {
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
  errors.push_back(new HttpError(code, "error text"));
  return errors;
}

// Without lists the dispatcher makes the single error itself, an SDKError that repeats the return
// code and carries a fixed text.
TEST(BridgeResponseDispatcherTest, ImmediateFormAnswersOnTheCallersThreadWithOneSdkError) {
  zub_test::ResponseRecorder recorder;
  BridgeResponseDispatcher::dispatch(&recorder, SOME_BRIDGE, RETURN_CODE_BUSY);
  ASSERT_EQ(1u, recorder.count());  // before dispatch returned
  const auto event = recorder.events()[0];
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  EXPECT_EQ(SOME_BRIDGE, event.value.bridge);
  EXPECT_EQ(RETURN_CODE_BUSY, event.value.code);
  EXPECT_TRUE(event.value.responses.empty());
  ASSERT_EQ(1u, event.value.errors.size());
  // Gives null if the error is of another kind, which the next assertion reports before the
  // pointer is used.
  const auto* error = dynamic_cast<const SDKError*>(event.value.errors[0].get());
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(RETURN_CODE_BUSY, error->get_code());
  EXPECT_STREQ("Invalid method call!", error->get_message());

  BridgeResponseDispatcher::dispatch(nullptr, SOME_BRIDGE, RETURN_CODE_BUSY);  // nothing happens
}

TEST(BridgeResponseDispatcherTest, DetachedFormDeliversTheListsOnAnotherThread) {
  zub_test::ResponseRecorder recorder;
  BridgeResponseDispatcher::dispatch(&recorder, SOME_BRIDGE, RETURN_CODE_SUCCESS, one_response(42), one_error(404));
  ASSERT_TRUE(recorder.wait_for_count(1, seconds(10)));
  // The recorder wakes the test from inside the callback, when the delivery may still be in
  // flight. Waiting for idle lets the delivery finish before the in-flight count is read and the
  // recorder is destroyed.
  ASSERT_TRUE(BridgeResponseDispatcher::wait_until_idle(seconds(10)));
  const auto event = recorder.events()[0];
  EXPECT_NE(std::this_thread::get_id(), event.thread);
  EXPECT_EQ(SOME_BRIDGE, event.value.bridge);
  EXPECT_EQ(RETURN_CODE_SUCCESS, event.value.code);
  ASSERT_EQ(1u, event.value.responses.size());
  EXPECT_EQ(42, event.value.responses[0]->get_integer_value()->get());
  ASSERT_EQ(1u, event.value.errors.size());
  EXPECT_EQ(404u, dynamic_cast<const HttpError&>(*event.value.errors[0]).get_code());
  EXPECT_EQ(0u, BridgeResponseDispatcher::get_deliveries_in_flight());
}

TEST(BridgeResponseDispatcherTest, DetachedFormWithoutCallbackLogsAndFreesTheLists) {
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_WARNING);
  // Under ASan a list left behind fails the run with a leak report.
  BridgeResponseDispatcher::dispatch(nullptr, SOME_BRIDGE, RETURN_CODE_SUCCESS, one_response(1), one_error(500));
  ASSERT_TRUE(BridgeResponseDispatcher::wait_until_idle(seconds(10)));
  // Exactly one line at warning level or above is allowed. The space at the end of the expected
  // text is part of the message.
  ASSERT_EQ(1u, capture.lines().size());
  EXPECT_EQ("WARNING", capture.lines()[0].level);
  EXPECT_EQ("Bridge: no callback defined ", capture.lines()[0].message);
}

TEST(BridgeResponseDispatcherTest, ALambdaCallbackMayKeepWhatItIsGiven) {
  std::vector<std::unique_ptr<const ClipResponse>> kept;
  zub_test::EventRecorder<ReturnCode> calls;
  BridgeResponseCallbackLambda callback([&](IBridge*, ReturnCode code,
                                            zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                                            zubsdk_lib::UniqueVectorPtr<const Error>) {
    // Take the objects out of the list: the list then deletes nothing.
    while (!responses.empty()) {
      // Ownership passes to the unique_ptr here, and the erase only drops the pointer from the
      // list. If the erase deleted the object, the read at the end of the test would hit freed
      // memory.
      kept.emplace_back(responses[0]);
      responses.erase(responses.begin());
    }
    // Recorded last on purpose: this wakes the test thread, which then reads kept without a lock
    // of its own.
    calls.record(code);
  });
  BridgeResponseDispatcher::dispatch(&callback, nullptr, RETURN_CODE_ERROR, one_response(7), one_error(1));
  ASSERT_TRUE(calls.wait_for_count(1, seconds(10)));
  // The callback and the variables it captures by reference are locals, so the delivery must be
  // over before they go out of scope.
  ASSERT_TRUE(BridgeResponseDispatcher::wait_until_idle(seconds(10)));
  ASSERT_EQ(1u, kept.size());
  EXPECT_EQ(7, kept[0]->get_integer_value()->get());
}

// Sends 800 deliveries from eight threads and checks that none is lost, doubled or mixed up with
// another one's lists.
TEST(BridgeResponseDispatcherTest, ManyDetachedDeliveriesFromManyThreadsAllArrive) {
  constexpr int THREADS = 8;
  constexpr int PER_THREAD = 100;
  zub_test::ResponseRecorder recorder;
  std::vector<std::thread> senders;
  for (int t = 0; t < THREADS; ++t) {
    // The thread number is captured by value because the loop changes it while earlier threads are
    // running.
    senders.emplace_back([&recorder, t] {
      for (int i = 0; i < PER_THREAD; ++i) {
        // Unique across all threads: thread 3 at step 7 sends 307, with return code -307. The
        // values run from 0 to 799.
        const int32_t value = t * PER_THREAD + i;
        BridgeResponseDispatcher::dispatch(&recorder, SOME_BRIDGE, static_cast<ReturnCode>(-value),
                                           one_response(value), one_error(static_cast<uint32_t>(value)));
      }
    });
  }
  for (std::thread& sender : senders) {
    sender.join();
  }
  // Idle proves completeness only because the senders were joined first; otherwise a later
  // dispatch could still add a delivery.
  ASSERT_TRUE(BridgeResponseDispatcher::wait_until_idle(seconds(60)));
  EXPECT_EQ(0u, BridgeResponseDispatcher::get_deliveries_in_flight());
  const auto events = recorder.events();
  ASSERT_EQ(static_cast<size_t>(THREADS * PER_THREAD), events.size());
  std::set<int32_t> seen;
  for (const auto& event : events) {
    const int32_t value = event.value.responses.at(0)->get_integer_value()->get();
    EXPECT_EQ(-value, event.value.code);  // each result with its own lists
    seen.insert(value);
  }
  // The event count alone would miss one lost delivery balanced by a doubled one. 800 distinct
  // values rule that out.
  EXPECT_EQ(static_cast<size_t>(THREADS * PER_THREAD), seen.size());
}

}  // namespace
