// Tests of the request queue over stub items: executor lookup, ordering,
// removal, options, stop, and the rate-limit wait on a manual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/queue/FifoQueue.h"
#include "src/queue/QueueProvider.h"
#include "src/queue/SmartQueue.h"
#include "test_support/EventRecorder.h"
#include "test_support/Gate.h"
#include "test_support/ManualClock.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/queue/StubQueueItem.h"

namespace {

using namespace zubsdk;
using zub_test::EventRecorder;
using zub_test::Gate;
using zub_test::ManualClock;
using zub_test::StubQueueItem;

// Upper bound for waits on other threads. It is long so that a slow machine does not fail a test
// whose event is merely late.
constexpr std::chrono::seconds WAIT{30};

// A stub item that records its label into a shared list when it runs and may
// be held at a gate while running.
class OrderedItem : public StubQueueItem {
 public:
  // The recorder and the gate are borrowed and must outlive the item. The message count starts at
  // zero, so the rate limits play no part unless a test sets another count.
  OrderedItem(std::string label, EventRecorder<std::string>* runs, BridgeConnectionType allowed,
              Gate* gate = nullptr)
      : StubQueueItem(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, nullptr, allowed), _runs(runs), _gate(gate) {
    set_label(std::move(label));
    set_message_count({0, 0});
  }
  QueueItemExecutionResult execute() override {
    // Recorded before the gate, so a test that sees the label knows the item is running and, if it
    // has a gate, is held there or about to be.
    _runs->record(get_label());
    if (_gate != nullptr) {
      _gate->wait(WAIT);
    }
    // The base call comes last, so what it counts and signals about the execution shows only after
    // the gate has let the item through.
    return StubQueueItem::execute();
  }

 private:
  EventRecorder<std::string>* _runs;
  Gate* _gate;
};

// Returns the labels in the order in which the items began to run, since each one is recorded at
// the start of execute.
std::vector<std::string> labels(const EventRecorder<std::string>& runs) {
  std::vector<std::string> result;
  for (const auto& event : runs.events()) {
    result.push_back(event.value);
  }
  return result;
}

// The smart queue picks an executor by the first choice of a combined type, so LOCAL_REMOTE gives
// LOCAL and REMOTE_LOCAL gives REMOTE. The FIFO queue answers any of the five types with an
// executor of type NONE.
TEST(QueueTest, ExecutorLookupTable) {
  SmartQueue smart(nullptr);
  FifoQueue fifo(nullptr);
  struct Case {
    BridgeConnectionType asked;
    BridgeConnectionType smart;  // NONE: no executor
  };
  const Case cases[] = {
      {BRIDGE_CONNECTION_TYPE_NONE, BRIDGE_CONNECTION_TYPE_NONE},
      {BRIDGE_CONNECTION_TYPE_LOCAL, BRIDGE_CONNECTION_TYPE_LOCAL},
      {BRIDGE_CONNECTION_TYPE_REMOTE, BRIDGE_CONNECTION_TYPE_REMOTE},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, BRIDGE_CONNECTION_TYPE_LOCAL},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, BRIDGE_CONNECTION_TYPE_REMOTE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.asked));
    const QueueItemExecutor* executor = smart.get_queue_item_executor(c.asked);
    if (c.smart == BRIDGE_CONNECTION_TYPE_NONE) {
      EXPECT_EQ(nullptr, executor);
    } else {
      ASSERT_NE(nullptr, executor);
      EXPECT_EQ(c.smart, executor->connection_type);
    }
    const QueueItemExecutor* fifo_executor = fifo.get_queue_item_executor(c.asked);
    ASSERT_NE(nullptr, fifo_executor);
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_NONE, fifo_executor->connection_type);
  }
  // The list lookup takes exact types only.
  EXPECT_EQ(nullptr, smart.get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
  EXPECT_EQ(nullptr, smart.get_queue_items(BRIDGE_CONNECTION_TYPE_NONE));
  EXPECT_NE(nullptr, smart.get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL));
  // The FIFO list is filed under NONE alone. Asking for REMOTE finds no list, although the
  // executor lookup above does answer for REMOTE.
  EXPECT_NE(nullptr, fifo.get_queue_items(BRIDGE_CONNECTION_TYPE_NONE));
  EXPECT_EQ(nullptr, fifo.get_queue_items(BRIDGE_CONNECTION_TYPE_REMOTE));

  EXPECT_NE(nullptr, dynamic_cast<FifoQueue*>(QueueProvider::get_queue(nullptr, QUEUE_TYPE_FIFO).get()));
  EXPECT_NE(nullptr, dynamic_cast<SmartQueue*>(QueueProvider::get_queue(nullptr, QUEUE_TYPE_SMART).get()));
  // The value 2 matches neither queue type, and the provider answers with null instead of falling
  // back to one of them.
  EXPECT_EQ(nullptr, QueueProvider::get_queue(nullptr, static_cast<QueueType>(2)));
}

TEST(QueueTest, ItemsLandOnTheExecutorOfTheirTypesAndRunInPriorityOrderAfterResume) {
  EventRecorder<std::string> runs;
  SmartQueue queue(nullptr);
  // Paused before the first add, as otherwise the executors could take items before the lists are
  // inspected.
  queue.pause();
  auto seven = std::make_shared<OrderedItem>("seven", &runs, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  // A lower number runs sooner, so three with priority 3 goes ahead of seven with priority 7
  // although it is added later.
  seven->set_priority(7);
  auto three = std::make_shared<OrderedItem>("three", &runs, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  three->set_priority(3);
  auto remote = std::make_shared<OrderedItem>("remote", &runs, BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL);
  auto retry = std::make_shared<OrderedItem>("retry", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  retry->set_priority(7);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(seven));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(three));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(remote));
  // push_front means the front of the item's own priority, not of the list: retry with priority 7
  // lands behind three and ahead of seven.
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.push_front(retry, BRIDGE_CONNECTION_TYPE_LOCAL));

  const auto local = queue.get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL);
  ASSERT_NE(nullptr, local);
  ASSERT_EQ(3u, local->size());
  EXPECT_EQ(three, (*local)[0]);
  EXPECT_EQ(retry, (*local)[1]);  // a retry goes before its priority's other items
  EXPECT_EQ(seven, (*local)[2]);
  const auto remote_items = queue.get_queue_items(BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_EQ(1u, remote_items->size());
  EXPECT_EQ(remote, (*remote_items)[0]);
  EXPECT_EQ(0u, runs.count());  // paused

  queue.resume();
  // Four runs are expected, three on the LOCAL executor and one on the REMOTE one.
  ASSERT_TRUE(runs.wait_for_count(4, WAIT));
  std::vector<std::string> local_order;
  // The two executors work side by side, so the place of remote among the local labels is not
  // fixed. It is filtered out and only the local order is compared.
  for (const auto& label : labels(runs)) {
    if (label != "remote") {
      local_order.push_back(label);
    }
  }
  EXPECT_EQ((std::vector<std::string>{"three", "retry", "seven"}), local_order);
  // An item that allows two types ends up with the single type of the executor that took it:
  // REMOTE_LOCAL became REMOTE, and LOCAL_REMOTE became LOCAL.
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, remote->get_connection_type());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, three->get_connection_type());
  // The executor's cache type replaced the unset one.
  EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION, three->get_cache_type());
  queue.stop();
}

TEST(QueueTest, RemoveOfPendingExecutingAbsentAndStoppedItems) {
  EventRecorder<std::string> runs;
  Gate gate;
  SmartQueue queue(nullptr);
  auto running = std::make_shared<OrderedItem>("running", &runs, BRIDGE_CONNECTION_TYPE_LOCAL, &gate);
  auto pending = std::make_shared<OrderedItem>("pending", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  auto absent = std::make_shared<OrderedItem>("absent", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(running));
  // Once the label is recorded, running occupies the LOCAL executor and stays at the gate. The
  // item added next is therefore still pending when it is removed.
  ASSERT_TRUE(runs.wait_for_count(1, WAIT));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(pending));

  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, queue.remove(nullptr));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, queue.remove(absent));
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.remove(pending));
  EXPECT_EQ(1u, pending->get_cancel_count());
  // The first remove took the item off the list, so a second one finds nothing and does not cancel
  // it again.
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, queue.remove(pending));
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.remove(running));  // cancelled; its run goes on
  EXPECT_EQ(1u, running->get_cancel_count());
  // Removing an executing item cancels it but does not interrupt it; this stub ends only when its
  // gate opens.
  gate.open();
  ASSERT_TRUE(running->wait_for_execution());
  queue.stop();
  // On a stopped queue the answer is NOT_ALLOWED instead of ITEM_NOT_FOUND, so callers can tell a
  // stopped queue from an item that is gone.
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.remove(running));
  EXPECT_EQ((std::vector<std::string>{"running"}), labels(runs));
  // A remove that does not find its item must leave that item alone, without a cancellation.
  EXPECT_EQ(0u, absent->get_cancel_count());
}

TEST(QueueTest, OptionsPerConnectionType) {
  SmartQueue queue(nullptr);
  // These values differ from the defaults checked below, a cache type of AFTER_EXECUTION and
  // waiting for the response, so a change that reaches the wrong executor would show.
  const QueueOptions options(false, false, false, QUEUE_CACHE_TYPE_NONE);
  // The smart queue has no executor for NONE, so there is nothing to set the options on.
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, queue.set_queue_options(BRIDGE_CONNECTION_TYPE_NONE, options));
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.set_queue_options(BRIDGE_CONNECTION_TYPE_REMOTE, options));
  EXPECT_EQ(QUEUE_CACHE_TYPE_NONE,
            queue.get_queue_item_executor(BRIDGE_CONNECTION_TYPE_REMOTE)->options.get_cache_type());
  // Setting REMOTE has left LOCAL with its defaults.
  EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION,
            queue.get_queue_item_executor(BRIDGE_CONNECTION_TYPE_LOCAL)->options.get_cache_type());
  EXPECT_TRUE(queue.get_queue_item_executor(BRIDGE_CONNECTION_TYPE_LOCAL)->options.get_wait_for_repsonse());
  // Without a connection type the options go to the LOCAL executor too, which the next check reads
  // back.
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.set_queue_options(options));
  EXPECT_FALSE(queue.get_queue_item_executor(BRIDGE_CONNECTION_TYPE_LOCAL)->options.get_wait_for_repsonse());
  queue.stop();
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.set_queue_options(options));
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.set_queue_options(BRIDGE_CONNECTION_TYPE_LOCAL, options));
}

// An item that the queue does not accept is cancelled, so its owner still learns that it will not
// run.
TEST(QueueTest, RefusalsCancelTheItem) {
  EventRecorder<std::string> runs;
  SmartQueue queue(nullptr);
  struct Case {
    const char* name;
    BridgeConnectionType type;
    ReturnCode prepare_code;
    ReturnCode expected;
  };
  // In the first case NONE is both the allowed type and the type passed to add, so no executor
  // matches. In the second the item's own prepare result stops it, and add returns that code
  // unchanged.
  const Case cases[] = {
      {"no executor", BRIDGE_CONNECTION_TYPE_NONE, RETURN_CODE_SUCCESS, RETURN_CODE_WRONG_PARAMETER},
      {"prepare failed", BRIDGE_CONNECTION_TYPE_LOCAL, RETURN_CODE_ERROR, RETURN_CODE_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = std::make_shared<OrderedItem>(c.name, &runs, c.type);
    item->set_prepare_code(c.prepare_code);
    EXPECT_EQ(c.expected, queue.add(item, c.type));
    EXPECT_EQ(1u, item->get_cancel_count());
  }
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, queue.add(nullptr));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, queue.push_front(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));

  queue.stop();
  queue.stop();  // nothing more
  auto late = std::make_shared<OrderedItem>("late", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.add(late));
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.push_front(late, BRIDGE_CONNECTION_TYPE_LOCAL));
  // One cancellation for each of the two refusals. The stopped queue refuses before it prepares
  // the item, hence a prepare count of 0.
  EXPECT_EQ(2u, late->get_cancel_count());
  EXPECT_EQ(0u, late->get_prepare_count());
  EXPECT_EQ(0u, runs.count());
}

// An item whose request is under way until it is cancelled, as a transfer
// that the cancel aborts.
class RequestUntilCancelledItem : public OrderedItem {
 public:
  // The same gate goes to the base class, which holds the run at it, and is kept here, so that
  // cancel can open it.
  RequestUntilCancelledItem(EventRecorder<std::string>* runs, Gate* request)
      : OrderedItem("running", runs, BRIDGE_CONNECTION_TYPE_LOCAL, request), _request(request) {}
  QueueItemExecutionResult execute() override {
    // Set before the base call records the label. A test that has seen the label can then rely on
    // a cancel finding this flag set.
    _executing = true;
    QueueItemExecutionResult result = OrderedItem::execute();
    _executing = false;
    _returned = true;
    return result;
  }
  void cancel() override {
    // Must be read before the gate opens, because the opened gate lets execute go on and clear the
    // flag.
    _cancelled_while_executing = _executing.load();
    OrderedItem::cancel();
    _request->open();
  }
  bool cancelled_while_executing() const { return _cancelled_while_executing; }
  bool returned() const { return _returned; }

 private:
  Gate* _request;
  // Atomic because execute runs on a queue thread while cancel and the checks come from another
  // one.
  std::atomic<bool> _executing{false};
  std::atomic<bool> _returned{false};
  std::atomic<bool> _cancelled_while_executing{false};
};

TEST(QueueTest, StopCancelsPendingAndRunningItems) {
  EventRecorder<std::string> runs;
  Gate request;
  FifoQueue queue(nullptr);
  auto running = std::make_shared<RequestUntilCancelledItem>(&runs, &request);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(running));
  ASSERT_TRUE(runs.wait_for_count(1, WAIT));  // executing, held until cancelled
  // The FIFO queue runs several items at once, so without the pause the items added next would
  // start beside the running one instead of staying pending.
  queue.pause();
  std::vector<std::shared_ptr<OrderedItem>> pending;
  for (int i = 0; i < 3; ++i) {
    pending.push_back(std::make_shared<OrderedItem>("pending", &runs, BRIDGE_CONNECTION_TYPE_LOCAL));
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(pending.back()));
  }
  // Nothing but the cancellation opens the gate. A stop that waited for the running item without
  // cancelling it would sit until the gate's time limit.
  queue.stop();
  // The running item was cancelled while it ran, and stop waited for it.
  EXPECT_EQ(1u, running->get_cancel_count());
  EXPECT_TRUE(running->cancelled_while_executing());
  EXPECT_TRUE(running->returned());
  for (const auto& item : pending) {
    EXPECT_EQ(1u, item->get_cancel_count());
    EXPECT_EQ(0u, item->get_execute_count());
  }
  EXPECT_EQ(std::vector<std::string>{"running"}, labels(runs));
  EXPECT_EQ(0u, queue.get_queue_items(BRIDGE_CONNECTION_TYPE_NONE)->size());
}

TEST(QueueTest, FifoRunsUpToFiveItemsAtOnce) {
  EventRecorder<std::string> runs;
  Gate gate;
  FifoQueue queue(nullptr);
  std::vector<std::shared_ptr<OrderedItem>> items;
  for (int i = 0; i < 6; ++i) {
    // All six share one closed gate, so each item that starts keeps its slot and the number of
    // recorded labels equals the number of slots in use.
    items.push_back(std::make_shared<OrderedItem>(std::to_string(i), &runs, BRIDGE_CONNECTION_TYPE_REMOTE, &gate));
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(items.back()));
  }
  ASSERT_TRUE(runs.wait_for_count(5, WAIT));
  // The sixth label must not appear while five items are held. This wait is expected to run out,
  // so it is short, unlike the others.
  EXPECT_FALSE(runs.wait_for_count(6, std::chrono::milliseconds(50)));
  // Opening the gate frees the slots, and the sixth item, which uses the same gate, passes
  // straight through.
  gate.open();
  ASSERT_TRUE(runs.wait_for_count(6, WAIT));
  queue.stop();
}

// The LOCAL executor waits for the rate limits without the queue mutex.
class QueueRateWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first item fills the unicast window; the second must wait.
    auto first = std::make_shared<OrderedItem>("first", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
    first->set_message_count({25, 0});
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(first));
    ASSERT_TRUE(runs.wait_for_count(1, WAIT));
    waiting->set_message_count({1, 0});
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(waiting));
    // Waits until the executor is really blocked on the manual clock, so each test starts with
    // first done recording and waiting held back by the rate limit.
    ASSERT_TRUE(clock->wait_for_waiters(1, WAIT));
  }

  // The order of these members matters. The queue needs the clock when it is built, and as members
  // are destroyed in reverse order, the queue goes before the clock and the recorder that its
  // items write to.
  EventRecorder<std::string> runs;
  std::shared_ptr<ManualClock> clock = ManualClock::make();
  SmartQueue queue{nullptr, clock};
  std::shared_ptr<OrderedItem> waiting =
      std::make_shared<OrderedItem>("waiting", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
};

TEST_F(QueueRateWaitTest, OthersGoOnAndTheItemGoesAtItsTime) {
  auto remote = std::make_shared<OrderedItem>("remote", &runs, BRIDGE_CONNECTION_TYPE_REMOTE);
  remote->set_message_count({5, 0});
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(remote));
  // Runs although the clock has not moved: the wait on the LOCAL executor neither blocks the
  // REMOTE one nor spends its limits.
  ASSERT_TRUE(remote->wait_for_execution());
  auto later = std::make_shared<OrderedItem>("later", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  later->set_message_count({0, 0});
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.add(later));
  // Only later is in the list, because waiting has already been taken off it by the executor. That
  // add and this lookup return at all shows that the queue mutex is free during the wait.
  EXPECT_EQ(1u, queue.get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL)->size());
  EXPECT_EQ(0u, waiting->get_execute_count());

  // Time passes only through this call. One second frees the unicast window; waiting goes first,
  // and later follows it although its own message count is zero.
  clock->advance(std::chrono::milliseconds(1000));
  ASSERT_TRUE(waiting->wait_for_execution());
  ASSERT_TRUE(later->wait_for_execution());
  EXPECT_EQ((std::vector<std::string>{"first", "remote", "waiting", "later"}), labels(runs));
  queue.stop();
}

TEST_F(QueueRateWaitTest, RemovingTheWaitingItemSendsNothing) {
  // The waiting item has left the pending list but has not run, and remove must still find and
  // cancel it.
  EXPECT_EQ(RETURN_CODE_SUCCESS, queue.remove(waiting));
  EXPECT_EQ(1u, waiting->get_cancel_count());
  auto next = std::make_shared<OrderedItem>("next", &runs, BRIDGE_CONNECTION_TYPE_LOCAL);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(next));
  // The clock has not been advanced yet, so next can run only if the removal ended the wait and
  // released the executor.
  ASSERT_TRUE(next->wait_for_execution());
  // Moves past the time at which the removed item would have been due, to show that it is not sent
  // late.
  clock->advance(std::chrono::milliseconds(1000));
  queue.stop();
  EXPECT_EQ(0u, waiting->get_execute_count());
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, queue.remove(waiting));
}

TEST_F(QueueRateWaitTest, StopDuringTheWaitReturns) {
  // The clock is not advanced here, so the stop itself has to wake the executor from its wait, or
  // it would not return.
  queue.stop();
  EXPECT_EQ(1u, waiting->get_cancel_count());
  EXPECT_EQ(0u, waiting->get_execute_count());
}

// A stub item that reports once through its callback, as real items do:
// the end of its first execution or its cancellation, whichever comes first.
class ReportingItem : public OrderedItem {
 public:
  ReportingItem(std::string label, EventRecorder<std::string>* runs, IBridgeResponseCallback* callback,
                Gate* gate = nullptr)
      : OrderedItem(std::move(label), runs, BRIDGE_CONNECTION_TYPE_LOCAL, gate), _callback(callback) {}
  QueueItemExecutionResult execute() override {
    QueueItemExecutionResult result = OrderedItem::execute();
    // The exchange lets just one of execute and cancel report, even when they race. An item
    // cancelled while at its gate has reported CANCELED already, so the result of its run is
    // dropped here.
    if (!_reported.exchange(true)) {
      dispatch_callback(nullptr, _callback, result);
    }
    return result;
  }
  void cancel() override {
    StubQueueItem::cancel();
    QueueItemExecutionResult result;
    result.code = RETURN_CODE_CANCELED;
    if (!_reported.exchange(true)) {
      dispatch_callback(nullptr, _callback, result);
    }
  }

 private:
  // Borrowed: the callback must outlive the item and any report still on its way.
  IBridgeResponseCallback* _callback;
  std::atomic<bool> _reported{false};
};

// Stops and destroys the queue from inside its own callback thread.
class DestroyingCallback : public IBridgeResponseCallback {
 public:
  // The callback owns the queue, which is what lets it destroy the queue from inside its own call.
  std::unique_ptr<IQueue> queue;
  EventRecorder<ReturnCode> codes;
  EventRecorder<int> destroyed;
  void operator()(IBridge*, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const Error>) override {
    codes.record(code);
    // Only the first SUCCESS triggers the stop. The exchange keeps any later success from stopping
    // a queue that is already being torn down.
    if (code == RETURN_CODE_SUCCESS && !_stopping.exchange(true)) {
      // As this runs on the callback thread, the outstanding reports are delivered during the
      // stop, on this same thread. They enter this operator again with CANCELED and only record
      // their code.
      queue->stop();
      // Every report queued before the stop has run by now, here.
      reports_at_stop = codes.count();
      queue.reset();
      // Recorded last, so a test that waits for it knows that the queue is gone.
      destroyed.record(1);
    }
  }
  // Plain, not atomic: it is written before destroyed is recorded and read by the test only after
  // waiting for that record.
  std::size_t reports_at_stop = 0;

 private:
  std::atomic<bool> _stopping{false};
};

TEST(QueueCallbackTest, StopAndDestroyInsideACallback) {
  EventRecorder<std::string> runs;
  Gate gate;
  DestroyingCallback callback;
  callback.queue = QueueProvider::get_queue(nullptr, QUEUE_TYPE_SMART);
  IQueue& queue = *callback.queue;
  // first reports SUCCESS (and stops the queue in its callback) while
  // second is running at the gate and third and fourth are pending.
  auto first = std::make_shared<ReportingItem>("first", &runs, &callback);
  // On the REMOTE executor first can run while second holds the LOCAL one at the gate; on LOCAL it
  // would be stuck behind it.
  first->set_allowed_connection_types(BRIDGE_CONNECTION_TYPE_REMOTE);
  auto second = std::make_shared<ReportingItem>("second", &runs, &callback, &gate);
  auto third = std::make_shared<ReportingItem>("third", &runs, &callback);
  auto fourth = std::make_shared<ReportingItem>("fourth", &runs, &callback);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(second));
  ASSERT_TRUE(runs.wait_for_count(1, WAIT));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(third));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(fourth));
  // Added last, because its callback may destroy the queue at any moment from here on. The queue
  // reference is not used after this line.
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(first));
  // The stop cancels second while it runs (it reports CANCELED); open the
  // gate once the stop has begun.
  ASSERT_TRUE(third->wait_for_cancel());
  // The stop waits for second to finish, so the gate has to open from this thread. Third's
  // cancellation is the sign that the stop is under way.
  gate.open();
  ASSERT_TRUE(callback.destroyed.wait_for_count(1, WAIT));
  // first's success, the cancellations of second, third and fourth.
  EXPECT_EQ(4u, callback.reports_at_stop);
  // The total equals the count taken at the stop: second's run ends without a second report, and
  // no report arrives after the queue is destroyed.
  EXPECT_EQ(4u, callback.codes.count());
  EXPECT_EQ(0u, third->get_execute_count());
  EXPECT_EQ(0u, fourth->get_execute_count());
}

TEST(QueueCallbackTest, RemoveQueueItemsReturnsAfterTheRunningItemsFinished) {
  EventRecorder<std::string> runs;
  Gate gate;
  zub_test::ResponseRecorder responses;
  SmartQueue queue(nullptr);
  auto running = std::make_shared<ReportingItem>("running", &runs, &responses, &gate);
  auto pending = std::make_shared<ReportingItem>("pending", &runs, &responses);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(running));
  ASSERT_TRUE(runs.wait_for_count(1, WAIT));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(pending));
  // remove_queue_items blocks this thread until the running item ends, so another thread has to
  // open the gate.
  std::thread opener([&] {
    // Opens the gate once remove_queue_items has cancelled the items.
    ASSERT_TRUE(running->wait_for_cancel());
    gate.open();
  });
  queue.remove_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(1u, running->get_execute_count());  // finished before the return
  EXPECT_EQ(1u, pending->get_cancel_count());
  EXPECT_EQ(0u, pending->get_execute_count());
  opener.join();
  queue.remove_queue_items(BRIDGE_CONNECTION_TYPE_REMOTE);  // nothing there
  queue.remove_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);  // no such executor
  queue.stop();
}

}  // namespace
