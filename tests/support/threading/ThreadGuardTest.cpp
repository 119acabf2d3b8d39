// The edge of every thread the support library starts: work that throws there
// is logged at error level as "<owner>: work ended by an exception: ..." and
// the thread goes on with the next piece of work (a plain Thread simply ends).
// One table row per kind of thread: each row runs a throwing piece of work on
// its thread, then a later piece, and the later piece must run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/chrono/Timer.h"
#include "support/network/http/curl/DeliveryPool.h"
#include "support/scheduler/Scheduler.h"
#include "support/threading/Thread.h"
#include "support/threading/ThreadGuard.h"
#include "support/threading/ThreadPool.h"
#include "test_support/EventRecorder.h"
#include "test_support/LogCapture.h"

namespace zub_test {
namespace {

using zubsdk_lib::log::LOG_COMPONENT_ALL;
using zubsdk_lib::log::LOG_LEVEL_ERROR;

constexpr std::chrono::milliseconds GUARD_WAIT(10000);

void throw_logic_error() { throw std::logic_error("boom"); }

struct ThreadEdgeRow {
  const char* owner;  // the class named in the error line
  // Runs throw_logic_error on the thread, then a later piece of work that
  // records into later; returns once later holds a record (or gave up).
  std::function<void(EventRecorder<int>& later)> drive;
};

const std::vector<ThreadEdgeRow>& thread_edge_rows() {
  static const std::vector<ThreadEdgeRow> rows = {
      {"Thread",
       [](EventRecorder<int>& later) {
         zubsdk_lib::Thread throwing(throw_logic_error);
         throwing.join();
         zubsdk_lib::Thread next([&later] { later.record(1); });
       }},
      {"Timer",
       [](EventRecorder<int>& later) {
         std::atomic<int> calls{0};
         zubsdk_lib::Timer timer(
             1,
             [&] {
               if (calls++ == 0) throw_logic_error();
               later.record(calls.load());
             },
             true, true);
         timer.start();
         later.wait_for_count(1, GUARD_WAIT);
         timer.stop();
       }},
      {"Scheduler",
       [](EventRecorder<int>& later) {
         zubsdk_lib::Scheduler scheduler(1);
         // Due at once and every tick: the throwing task runs first and again
         // at later ticks, the other one after it every time.
         zubsdk_lib::SchedulerTask throwing(1, 0, throw_logic_error);
         zubsdk_lib::SchedulerTask recording(2, 1, [&later] { later.record(2); });
         scheduler.add_task(throwing, 0);
         scheduler.add_task(recording);
         scheduler.start();
         later.wait_for_count(2, GUARD_WAIT);
         scheduler.stop();
       }},
      {"ThreadPool",
       [](EventRecorder<int>& later) {
         zubsdk_lib::ThreadPool pool(1, false);
         std::future<void> thrown = pool.add_task(throw_logic_error);
         std::future<void> next = pool.add_task([&later] { later.record(1); });
         later.wait_for_count(1, GUARD_WAIT);
         // The caller that waits still hears of the fault.
         EXPECT_THROW(thrown.get(), std::logic_error);
       }},
      {"ThreadPool",  // a borrowed worker, on the parent's thread
       [](EventRecorder<int>& later) {
         zubsdk_lib::ThreadPool parent(1, false);
         zubsdk_lib::ThreadPool borrowing(parent, 1, false);
         borrowing.add_task(throw_logic_error);
         borrowing.add_task([&later] { later.record(1); });
         later.wait_for_count(1, GUARD_WAIT);
         borrowing.close();
       }},
      {"CurlHttpClient",  // the curl client's delivery threads
       [](EventRecorder<int>& later) {
         zubsdk_lib::DeliveryPool pool;
         std::vector<std::function<void()>> batch = {throw_logic_error};
         pool.run_all(batch);
         pool.run([&later] { later.record(1); });
         later.wait_for_count(1, GUARD_WAIT);
       }},
  };
  return rows;
}

TEST(ThreadGuardTest, WorkThatThrowsIsLoggedAndTheThreadGoesOn) {
  for (const ThreadEdgeRow& row : thread_edge_rows()) {
    SCOPED_TRACE(row.owner);
    EventRecorder<int> later;
    LogCapture log(LOG_LEVEL_ERROR, LOG_COMPONENT_ALL);
    row.drive(later);
    EXPECT_GE(later.count(), 1u) << "the work after the throwing one ran";
    EXPECT_GE(log.count_containing(std::string(row.owner) + ": work ended by an exception: boom"), 1u);
  }
}

TEST(ThreadGuardTest, RunGuardedReportsWhetherTheWorkReturned) {
  LogCapture log(LOG_LEVEL_ERROR, LOG_COMPONENT_ALL);
  EXPECT_TRUE(zubsdk_lib::run_guarded("Owner", [] {}));
  EXPECT_FALSE(zubsdk_lib::run_guarded("Owner", throw_logic_error));
  EXPECT_FALSE(zubsdk_lib::run_guarded("Owner", [] { throw 7; }));
  const std::vector<std::string> messages = log.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Owner: work ended by an exception: boom");
  EXPECT_EQ(messages[1], "Owner: work ended by an exception: an exception that is not a std::exception");
}

}  // namespace
}  // namespace zub_test
