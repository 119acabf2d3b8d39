/*
 * Checks what a queue item does by itself, through a stub, with no real queue or bridge. The first
 * half covers plain state: defaults, the cache type rule, merging one execution result into
 * another, message counts and body names. The second half covers delivery: a stored result is
 * handed to dispatch_callback, which reports on another thread, either without a dispatcher or
 * through a one-thread pool set on the item. Because delivery is asynchronous, those tests wait on
 * a recorder or gate before they look at what arrived. The last test reads and writes one item
 * from two threads at once.
 */
#include "src/queue/queueitem/QueueItemBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "support/threading/ThreadPool.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/queue/QueueItemSamples.h"
#include "test_support/queue/RecordingTransaction.h"
#include "test_support/queue/StubQueueItem.h"

namespace {

using namespace zubsdk;
using zub_test::StubQueueItem;

// Makes a new object per call, so later tests can tell a clone from its original by comparing
// pointers.
std::shared_ptr<ClipResponse> response(const char* name) {
  const clip::String resource(name);
  return std::make_shared<ClipResponse>(&resource);
}

std::shared_ptr<const Error> sdk_error(const char* message) {
  return std::make_shared<SDKError>(RETURN_CODE_ERROR, message);
}

// Leaves the lists and the resource at their defaults, so that the code is the one thing a test
// varies.
QueueItemExecutionResult result_with_code(ReturnCode code) {
  QueueItemExecutionResult result;
  result.code = code;
  return result;
}

TEST(QueueItemBaseTest, DefaultsBeforeAQueueRunsTheItem) {
  // The third argument sets the allowed connection types. The item's own connection type is a
  // separate value and still starts as LOCAL, as the next two checks show.
  StubQueueItem item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  EXPECT_EQ(item.get_connection_type(), BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(item.get_allowed_connection_types(), BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  EXPECT_EQ(item.get_priority(), 5);
  EXPECT_EQ(item.get_cache_type(), QUEUE_CACHE_TYPE_UNSET);
  EXPECT_FALSE(item.get_ignore_connection_state());
  EXPECT_TRUE(item.is_of_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE));
  EXPECT_FALSE(item.is_of_type(QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT));
  EXPECT_EQ(item.get_execution_result().code, RETURN_CODE_NOT_EXECUTED);
  EXPECT_EQ(item.get_body_names(), nullptr);
  EXPECT_EQ(item.get_transaction(), nullptr);
  // The dispatcher test below counts log lines that begin with this same form, so a change to the
  // format affects both.
  EXPECT_EQ(item.log_prefix(), "StubQueueItem type QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE");
}

// An unforced value is taken while the type is still UNSET and ignored afterwards: AFTER_EXECUTION
// offered DIRECT stays AFTER_EXECUTION. A forced value replaces whatever is there, even with
// UNSET. NONE counts as a choice already made, so an unforced value does not replace it.
TEST(QueueItemBaseTest, CacheTypeIsForcedOrTakenOnlyWhenUnset) {
  const struct {
    QueueCacheType initial;  // UNSET: never set
    QueueCacheType given;
    bool force;
    QueueCacheType expected;
  } rows[] = {
      {QUEUE_CACHE_TYPE_UNSET, QUEUE_CACHE_TYPE_DIRECT, false, QUEUE_CACHE_TYPE_DIRECT},
      {QUEUE_CACHE_TYPE_AFTER_EXECUTION, QUEUE_CACHE_TYPE_DIRECT, false, QUEUE_CACHE_TYPE_AFTER_EXECUTION},
      {QUEUE_CACHE_TYPE_AFTER_EXECUTION, QUEUE_CACHE_TYPE_DIRECT, true, QUEUE_CACHE_TYPE_DIRECT},
      {QUEUE_CACHE_TYPE_NONE, QUEUE_CACHE_TYPE_AFTER_EXECUTION, false, QUEUE_CACHE_TYPE_NONE},
      {QUEUE_CACHE_TYPE_NONE, QUEUE_CACHE_TYPE_UNSET, true, QUEUE_CACHE_TYPE_UNSET},
      {QUEUE_CACHE_TYPE_UNSET, QUEUE_CACHE_TYPE_UNSET, false, QUEUE_CACHE_TYPE_UNSET},
  };
  for (const auto& row : rows) {
    StubQueueItem item;
    if (row.initial != QUEUE_CACHE_TYPE_UNSET) item.set_cache_type(row.initial, true);
    item.set_cache_type(row.given, row.force);
    EXPECT_EQ(item.get_cache_type(), row.expected) << row.initial << " " << row.given << " " << row.force;
  }
}

// In a transaction the first code is copied, and later ones can only make it worse: CANCELED
// outranks ERROR and sticks, and another failure code after a success becomes plain ERROR. So
// SUCCESS, CANCELED, ERROR, SUCCESS goes to CANCELED at the second step and stays there. Outside a
// transaction the latest code replaces the one before, so CANCELED followed by SUCCESS ends as
// SUCCESS.
TEST(QueueItemBaseTest, MergedCodes) {
  const struct {
    bool for_transaction;
    std::vector<ReturnCode> codes;
    ReturnCode expected;
  } rows[] = {
      {true, {RETURN_CODE_SUCCESS, RETURN_CODE_ERROR, RETURN_CODE_SUCCESS}, RETURN_CODE_ERROR},
      {true, {RETURN_CODE_SUCCESS, RETURN_CODE_SUCCESS}, RETURN_CODE_SUCCESS},
      {true, {RETURN_CODE_SUCCESS, RETURN_CODE_CANCELED, RETURN_CODE_ERROR, RETURN_CODE_SUCCESS}, RETURN_CODE_CANCELED},
      {true, {RETURN_CODE_ERROR, RETURN_CODE_CANCELED}, RETURN_CODE_CANCELED},
      {true, {RETURN_CODE_CANCELED, RETURN_CODE_SUCCESS}, RETURN_CODE_CANCELED},
      {true, {RETURN_CODE_SUCCESS, RETURN_CODE_BRIDGE_QUEUE_FULL}, RETURN_CODE_ERROR},
      {true, {RETURN_CODE_BRIDGE_QUEUE_FULL}, RETURN_CODE_BRIDGE_QUEUE_FULL},  // the first is taken as it is
      {false, {RETURN_CODE_CANCELED, RETURN_CODE_SUCCESS}, RETURN_CODE_SUCCESS},
      {false, {RETURN_CODE_ERROR, RETURN_CODE_BRIDGE_QUEUE_FULL}, RETURN_CODE_BRIDGE_QUEUE_FULL},
  };
  StubQueueItem item;
  for (const auto& row : rows) {
    // Each row needs its own target, because a merge into an untouched result takes the code as it
    // is. A reused target would carry the previous row's code into the next.
    QueueItemExecutionResult target;
    for (const ReturnCode code : row.codes) {
      item.merge_execution_results(&target, result_with_code(code), row.for_transaction);
    }
    // The row is a reference into the array, so the pointer difference is its index, counted from
    // 0.
    EXPECT_EQ(target.code, row.expected) << "row " << (&row - rows);
  }
}

TEST(QueueItemBaseTest, MergeAppendsListsAndTakesTheSourcesResourceAndAnswer) {
  StubQueueItem item;
  auto first = std::make_shared<LightPoint>();
  auto second = std::make_shared<LightPoint>();
  QueueItemExecutionResult target;
  // Two objects and one error here, plus one of each from the source, give the sizes 3 and 2
  // checked after the merge.
  target.objects = {response("a"), first};
  target.first_bridge_resource = first;
  target.errors = {sdk_error("one")};
  // The source does not set this flag, and the merge must not clear it on the target.
  target.retry = true;
  QueueItemExecutionResult source;
  source.code = RETURN_CODE_SUCCESS;
  source.objects = {second};
  source.first_bridge_resource = second;
  source.errors = {sdk_error("two")};

  item.merge_execution_results_for_transaction(&target, source);
  EXPECT_EQ(target.objects.size(), 3u);
  // Source entries go behind the target's own, so the third place holds the source's light.
  EXPECT_EQ(target.objects[2], second);
  // Unlike the lists, the resource is replaced: the target had one already and still ends with the
  // source's.
  EXPECT_EQ(target.first_bridge_resource, second);
  EXPECT_EQ(target.errors.size(), 2u);
  EXPECT_TRUE(target.retry);

  // The merged result shares the source's objects: dropping the source's
  // copy frees nothing.
  source = QueueItemExecutionResult();
  // The three owners are the local variable, the entry in target.objects and
  // target.first_bridge_resource.
  EXPECT_EQ(second.use_count(), 3);

  item.clear_execution_result(&target);
  EXPECT_TRUE(target.objects.empty());
  EXPECT_TRUE(target.errors.empty());
  EXPECT_EQ(target.first_bridge_resource, nullptr);
  // Clearing gives up both of the target's shares, which leaves the local variable as the one
  // owner.
  EXPECT_EQ(second.use_count(), 1);
  item.merge_execution_results(nullptr, source, true);  // nothing happens
}

TEST(QueueItemBaseTest, UtilPicksResponsesAndTheFirstBridgeResource) {
  auto light = std::make_shared<LightPoint>();
  // The null and the two lights must be skipped when responses are picked, which leaves places 0
  // and 3. The first bridge resource is at place 2, after a response and a null.
  const QueueItemUtil::Objects objects = {response("a"), nullptr, light, response("b"), std::make_shared<LightPoint>()};
  const auto responses = QueueItemUtil::get_clip_responses(objects);
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0].get(), objects[0].get());
  EXPECT_EQ(QueueItemUtil::get_first_bridge_resource(objects), light);
  EXPECT_EQ(QueueItemUtil::get_first_bridge_resource({response("only")}), nullptr);

  const auto clones = QueueItemUtil::get_and_clone_clip_responses(objects);
  ASSERT_EQ(clones.size(), 2u);
  // A different address with equal content shows a real copy and not a shared object.
  EXPECT_NE(clones[0], objects[0].get());
  EXPECT_TRUE(clones[0]->equals(*objects[0]));

  // A null error keeps its place in the cloned list, whereas picking responses drops nulls. Two
  // entries go in and two come out.
  const auto errors = QueueItemUtil::clone_errors({sdk_error("x"), nullptr});
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(zub_test::sdk_error_message(*errors[0]), "x");
  EXPECT_EQ(errors[1], nullptr);
}

TEST(QueueItemBaseTest, ExpectedMessageCounts) {
  using Names = std::vector<std::string>;
  const struct {
    const char* label;
    std::shared_ptr<StubQueueItem> item;
    // The first number counts messages to lights, the second messages to groups. A scene recall
    // counts as a group message.
    IQueueItem::MessageCount expected;
  } rows[] = {
      {"one attribute to a light", zub_test::make_light_update("1", {"bri"}), {1, 0}},
      {"every counted attribute", zub_test::make_light_update("1", {"on", "bri", "xy", "ct", "hue", "sat"}), {5, 0}},
      {"hue and saturation are one message", zub_test::make_light_update("1", {"hue", "sat"}), {1, 0}},
      {"saturation alone", zub_test::make_light_update("1", {"sat"}), {1, 0}},
      {"unset values count nothing", zub_test::make_light_update("1", {"on=none", "bri=none", "hue=none"}), {0, 0}},
      {"increments count nothing", zub_test::make_light_update("1", {"bri_inc"}), {0, 0}},
      {"an empty state", zub_test::make_light_update("1", Names{}), {0, 0}},
      {"a group state", zub_test::make_group_apply("2", {"on", "xy"}), {0, 2}},
      {"a scene recall", zub_test::make_scene_recall("2"), {0, 1}},
      {"a resource update", zub_test::make_group_update("2", {"name"}), {0, 0}},
      {"a fetch", zub_test::make_light_fetch("1"), {0, 0}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.item->get_expected_message_count(), row.expected) << row.label;
  }
  // The item type alone does not produce a count: this item has the device-state type but carries
  // a whole light instead of a light state, and so counts nothing.
  StubQueueItem not_a_light_state(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
  not_a_light_state.set_object(std::make_unique<LightPoint>());
  EXPECT_EQ(not_a_light_state.get_expected_message_count(), IQueueItem::MessageCount(0, 0));
}

TEST(QueueItemBaseTest, BodyNamesAreSortedAndUnique) {
  StubQueueItem item;
  item.set_names({"on", "bri", "on", "alert"});
  // The getter returns null on an item whose names were not set, so the pointer is checked before
  // it is dereferenced.
  ASSERT_NE(item.get_body_names(), nullptr);
  EXPECT_EQ(*item.get_body_names(), (IQueueItem::BodyNames{"alert", "bri", "on"}));
}

// A stored result with a response, a resource and an error.
QueueItemExecutionResult stored_result() {
  QueueItemExecutionResult result;
  result.code = RETURN_CODE_ERROR;
  auto light = std::make_shared<LightPoint>();
  result.objects = {response("/lights/1/state/on"), light};
  // The same light as in the list, so one object has two owners inside the result.
  result.first_bridge_resource = light;
  result.errors = {sdk_error("failed")};
  return result;
}

TEST(QueueItemBaseTest, CallbacksGetClonesAndTheStoredResultStays) {
  zub_test::ResponseRecorder recorder;
  StubQueueItem item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, &recorder);
  item.store_result(stored_result());
  // This copy shares its pointers with the stored result. Comparing it with a second copy after
  // the delivery shows whether the item still holds the very same objects.
  const QueueItemExecutionResult before = item.get_execution_result();

  item.dispatch_callback(nullptr, &recorder, item.get_execution_result());
  // Delivery runs on another thread, so the events may be read only after this wait.
  ASSERT_TRUE(recorder.wait_for_count(1));
  const auto delivered = recorder.events()[0];
  EXPECT_NE(delivered.thread, std::this_thread::get_id());
  EXPECT_EQ(delivered.value.code, RETURN_CODE_ERROR);
  ASSERT_EQ(delivered.value.responses.size(), 1u);  // the responses only, not the light
  EXPECT_NE(delivered.value.responses[0].get(), before.objects[0].get());
  EXPECT_TRUE(delivered.value.responses[0]->equals(*before.objects[0]));
  ASSERT_EQ(delivered.value.errors.size(), 1u);
  EXPECT_NE(delivered.value.errors[0].get(), before.errors[0].get());

  const QueueItemExecutionResult after = item.get_execution_result();
  // Compares the pointers, not the content: a delivery that moved the objects out or put clones in
  // their place would fail here.
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.errors, before.errors);
  EXPECT_EQ(after.first_bridge_resource, before.first_bridge_resource);
}

TEST(QueueItemBaseTest, DispatcherDeliversInOrderAndAClosedOneDropsTheDelivery) {
  // With a single thread the deliveries cannot overtake one another, which the order of the three
  // codes below depends on.
  auto pool = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
  zub_test::ResponseRecorder recorder;
  // A type no other test here uses: deliveries of earlier tests still running
  // on their own threads log under theirs, not into this count.
  StubQueueItem item(QUEUE_ITEM_TYPE_UPDATE_SCENE_STATE, &recorder);
  item.set_callback_dispatcher(pool);
  zub_test::LogCapture capture;
  for (const ReturnCode code : {RETURN_CODE_SUCCESS, RETURN_CODE_ERROR, RETURN_CODE_CANCELED}) {
    item.dispatch_callback(nullptr, &recorder, result_with_code(code));
  }
  ASSERT_TRUE(recorder.wait_for_count(3));
  // The recorder counts inside the callback, so the wait can end before the third "done executing"
  // line is logged. The counts below rely on close() letting that delivery finish.
  pool->close();
  item.dispatch_callback(nullptr, &recorder, stored_result());  // dropped, its clones freed (ASan)

  const auto events = recorder.events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].value.code, RETURN_CODE_SUCCESS);
  EXPECT_EQ(events[1].value.code, RETURN_CODE_ERROR);
  EXPECT_EQ(events[2].value.code, RETURN_CODE_CANCELED);
  // The first and last delivery share the pool's one thread, which differs from the test's own.
  EXPECT_EQ(events[0].thread, events[2].thread);
  EXPECT_NE(events[0].thread, std::this_thread::get_id());
  const std::string prefix = "StubQueueItem type QUEUE_ITEM_TYPE_UPDATE_SCENE_STATE: handle_callback: ";
  EXPECT_EQ(capture.count_containing(prefix + "execute callback"), 3u);
  EXPECT_EQ(capture.count_containing(prefix + "done executing callback"), 3u);
}

// Deliveries run in order on the dispatcher's one thread, so once a marker
// queued after them has run, every delivery queued before it has too.
TEST(QueueItemBaseTest, ANullCallbackDeliversNothing) {
  zub_test::LogCapture capture;
  auto pool = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
  StubQueueItem item;
  // Without this dispatcher a delivery would not pass through the pool, and the marker would prove
  // nothing about it.
  item.set_callback_dispatcher(pool);
  // The marker lives on this lambda's stack and the task refers to it, so the wait also keeps it
  // alive until the task has opened it. A failed ASSERT_TRUE leaves the lambda, not the test.
  const auto drain = [&pool] {
    zub_test::Gate marker;
    pool->add_task([&marker] { marker.open(); });
    ASSERT_TRUE(marker.wait());
  };
  item.dispatch_callback(nullptr, nullptr, stored_result());
  drain();
  // The same road with a callback delivers, and the capture sees it: one
  // delivery in all.
  zub_test::ResponseRecorder recorder;
  item.dispatch_callback(nullptr, &recorder, stored_result());
  drain();
  ASSERT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  // One line for two dispatches: the null callback did not even reach the point of logging an
  // execution.
  EXPECT_EQ(1u, capture.count_containing("handle_callback: execute callback"));
  pool->close();
}

// A library-made callback that notes its own destruction.
class OwnedCallback : public IBridgeResponseCallback {
 public:
  // Keeps references, and the destructor writes through one of them, so the gate and the flag must
  // outlive the last owner of the callback.
  OwnedCallback(zub_test::Gate& called, std::atomic<bool>& destroyed) : _called(called), _destroyed(destroyed) {}
  ~OwnedCallback() override { _destroyed = true; }
  void operator()(IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const Error>) override {
    _called.open();
  }

 private:
  zub_test::Gate& _called;
  std::atomic<bool>& _destroyed;
};

TEST(QueueItemBaseTest, ASharedCallbackOutlivesItsItemUntilDelivered) {
  zub_test::Gate release;
  zub_test::Gate called;
  std::atomic<bool> destroyed{false};
  auto pool = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
  // While this task blocks the one thread, the delivery stays queued, so the scope below can end
  // before the callback runs.
  pool->add_task([&release] { release.wait(); });  // holds the callback thread

  {
    auto callback = std::make_shared<OwnedCallback>(called, destroyed);
    // Passing a shared pointer gives the item a share in the callback, unlike the raw recorder
    // pointers in the other tests. Both the item and the local share are gone at the end of the
    // scope.
    auto item = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_RETRIEVER, callback);
    item->set_callback_dispatcher(pool);
    item->dispatch_callback(nullptr, item->get_callback(), stored_result());
  }
  EXPECT_FALSE(destroyed.load());  // the delivery in flight keeps it
  release.open();
  ASSERT_TRUE(called.wait());
  // The gate opens from inside the callback, while the delivery still holds it. The pool is closed
  // first so that this share is released before the flag is read.
  pool->close();
  EXPECT_TRUE(destroyed.load());
}

// One thread keeps setting values until the other has finished 20000 rounds of reads. Any mix of
// old and new values is legitimate, so no single value is checked.
TEST(QueueItemBaseTest, SettersAndGettersFromManyThreads) {
  auto item = std::make_shared<StubQueueItem>();
  // Set before the threads start, so that the reader finds names from its first round on and the
  // sum ends above zero.
  item->set_names({"ct"});
  auto transaction = std::make_shared<zub_test::RecordingTransaction>();
  auto pool = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    for (int i = 0; !stop; ++i) {
      item->set_priority(i % 10);
      // Even rounds force the value and odd rounds merely offer it, so both ways through the
      // setter run against the reader.
      item->set_cache_type(static_cast<QueueCacheType>(i % 4), i % 2 == 0);
      item->set_connection_type(static_cast<BridgeConnectionType>(i % 3));
      item->set_allowed_connection_types(static_cast<BridgeConnectionType>(i % 5));
      item->set_ignore_connection_state(i % 2 == 0);
      // Alternates between an object and null, as does the dispatcher below; the reader therefore
      // compares these with null and does not use them.
      item->set_transaction(i % 2 == 0 ? transaction : nullptr);
      item->set_callback_dispatcher(i % 2 == 0 ? pool : nullptr);
      item->set_names({i % 2 == 0 ? "on" : "bri"});
      item->store_result(stored_result());
    }
  });
  threads.emplace_back([&] {
    long sum = 0;
    for (int i = 0; i < 20000; ++i) {
      sum += item->get_priority() + item->get_cache_type() + item->get_connection_type() +
             item->get_allowed_connection_types() + (item->get_ignore_connection_state() ? 1 : 0) +
             (item->get_transaction() != nullptr ? 1 : 0) + (item->get_callback_dispatcher() != nullptr ? 1 : 0) +
             (item->get_body_names() != nullptr ? 1 : 0) +
             static_cast<long>(item->get_execution_result().objects.size()) +
             item->get_expected_message_count().first;
    }
    // The writer has no limit of its own. Without this it would loop on and the join below would
    // not return.
    stop = true;
    EXPECT_GT(sum, 0);
  });
  // Both threads capture the test's locals by reference, so they must end before those go out of
  // scope.
  for (auto& thread : threads) thread.join();
}

}  // namespace
