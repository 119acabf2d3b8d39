// Fetching a model object through the real bridge, on the recording queue:
// the test plays the queue's callback thread by answering the queued item's
// callback itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/Schedule.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/Watchdog.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/queue/ScopedQueueItemFactory.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingQueue;
using zub_test::RecordingQueueItem;
using zub_test::ResponseRecorder;

constexpr auto LOCAL = BRIDGE_CONNECTION_TYPE_LOCAL;
constexpr std::chrono::seconds TIMEOUT(10);

struct FetchFixture {
  FetchFixture() {
    auto owned = std::make_unique<RecordingQueue>();
    queue = owned.get();
    bridge = std::make_unique<Bridge>("001122FFFE334455", std::move(owned));
  }
  ~FetchFixture() {
    bridge.reset();
    // Detached deliveries may still hold recorders of the test.
    BridgeResponseDispatcher::wait_until_idle(TIMEOUT);
  }

  BridgeState* state() { return static_cast<BridgeState*>(bridge->get_state()); }

  // Answers the item queued at index as the queue's callback thread would.
  void answer(std::size_t index, ReturnCode code) {
    auto item = queue->item_at<RecordingQueueItem>(index);
    ASSERT_NE(nullptr, item);
    (*item->get_callback())(bridge.get(), code, zubsdk_lib::UniqueVectorPtr<const ClipResponse>(),
                            zubsdk_lib::UniqueVectorPtr<const Error>());
  }

  zub_test::ScopedQueueItemFactory factory;
  RecordingQueue* queue = nullptr;  // owned by the bridge
  std::unique_ptr<Bridge> bridge;
};

// Runs work on a thread of its own; false when it does not end in time (a
// deadlock), in which case the thread is left behind.
bool finishes_in_time(std::function<void()> work) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread runner([work = std::move(work), done] {
    work();
    done->set_value();
  });
  if (finished.wait_for(TIMEOUT) != std::future_status::ready) {
    runner.detach();
    return false;
  }
  runner.join();
  return true;
}

TEST(BridgeFetchTest, ASecondFetchIsBusyUntilTheReplyAndTheReplyUpdatesTheObject) {
  FetchFixture f;
  const std::unique_ptr<LightPoint> fresh = ModelSamples::light_point(1);
  f.state()->update(fresh.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
  auto stale = std::make_unique<LightPoint>(fresh->get_identifier(), nullptr, nullptr, nullptr, nullptr);

  ResponseRecorder first;
  ResponseRecorder second;
  stale->fetch(f.bridge.get(), LOCAL, &first);
  ASSERT_EQ(1u, f.queue->added.count());
  EXPECT_EQ(OPERATION_TYPE_FETCH, f.queue->item_at<RecordingQueueItem>(0)->get_operation());
  EXPECT_EQ(LOCAL, f.queue->added.events()[0].value.connection_type);

  stale->fetch(f.bridge.get(), LOCAL, &second);
  ASSERT_EQ(1u, second.count());
  EXPECT_EQ(RETURN_CODE_BUSY, second.events()[0].value.code);
  EXPECT_EQ(std::this_thread::get_id(), second.events()[0].thread);
  EXPECT_EQ(1u, f.queue->added.count());

  f.answer(0, RETURN_CODE_SUCCESS);
  ASSERT_TRUE(first.wait_for_count(1, TIMEOUT));
  EXPECT_EQ(RETURN_CODE_SUCCESS, first.events()[0].value.code);
  EXPECT_NE(std::this_thread::get_id(), first.events()[0].thread);  // a detached thread
  EXPECT_TRUE(stale->equals(*fresh));
  EXPECT_EQ(static_cast<IDomainObject*>(f.state()), stale->get_parent());

  stale->fetch(f.bridge.get(), LOCAL, &second);
  EXPECT_EQ(2u, f.queue->added.count());
  EXPECT_EQ(1u, second.count());
  f.answer(1, RETURN_CODE_SUCCESS);
  EXPECT_TRUE(second.wait_for_count(2, TIMEOUT));
}

// Records every answer and runs on_busy once, at the first -5, on the thread
// that was answered, as an application that retries or gives up would.
class BusyReactingRecorder : public ResponseRecorder {
 public:
  std::function<void()> on_busy;

  void operator()(IBridge* bridge, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                  zubsdk_lib::UniqueVectorPtr<const Error> errors) override {
    ResponseRecorder::operator()(bridge, code, std::move(responses), std::move(errors));
    if (code == RETURN_CODE_BUSY && on_busy) {
      const std::function<void()> react = std::move(on_busy);
      on_busy = nullptr;
      react();
    }
  }
};

// The busy answer comes on the caller's thread; it must come after the
// object's fetch record is released, or a callback that fetches the object
// again or destroys it waits on that record for ever.
TEST(BridgeFetchTest, ABusyAnswerLetsTheCallbackFetchAgainOrDestroyTheObject) {
  zub_test::Watchdog watchdog("a callback reacting to a busy fetch", std::chrono::seconds(60));
  struct Case {
    const char* name;
    bool destroys;  // otherwise it fetches again
  };
  for (const Case& c : {Case{"fetches again", false}, Case{"destroys the object", true}}) {
    SCOPED_TRACE(c.name);
    FetchFixture f;
    auto light = ModelSamples::light_point();
    ResponseRecorder first;
    light->fetch(f.bridge.get(), LOCAL, &first);
    ASSERT_EQ(1u, f.queue->added.count());

    // The real queue reports a removed item as cancelled on its own thread.
    std::thread reporter;
    BusyReactingRecorder reacting;
    if (c.destroys) {
      reporter = std::thread([&] {
        if (f.queue->removed.wait_for_count(1, TIMEOUT)) f.answer(0, RETURN_CODE_CANCELED);
      });
      reacting.on_busy = [&] { light.reset(); };
    } else {
      reacting.on_busy = [&] { light->fetch(f.bridge.get(), LOCAL, &reacting); };
    }
    const bool returned = finishes_in_time([&] { light->fetch(f.bridge.get(), LOCAL, &reacting); });
    if (reporter.joinable()) reporter.join();
    // A hung fetch still holds the object; the watchdog ends the run.
    ASSERT_TRUE(returned);

    const std::size_t busy_answers = c.destroys ? 1u : 2u;
    ASSERT_EQ(busy_answers, reacting.count());
    for (const auto& event : reacting.events()) {
      EXPECT_EQ(RETURN_CODE_BUSY, event.value.code);
      EXPECT_EQ(f.bridge.get(), event.value.bridge);
    }
    EXPECT_EQ(1u, f.queue->added.count());  // the refused fetches queued nothing
    if (c.destroys) {
      EXPECT_EQ(nullptr, light);
      EXPECT_EQ(1u, f.queue->removed.count());
      ASSERT_TRUE(first.wait_for_count(1, TIMEOUT));
      EXPECT_EQ(RETURN_CODE_CANCELED, first.events()[0].value.code);
    } else {
      // The running fetch was left alone and the object fetches again after it.
      f.answer(0, RETURN_CODE_SUCCESS);
      ASSERT_TRUE(first.wait_for_count(1, TIMEOUT));
      EXPECT_EQ(RETURN_CODE_SUCCESS, first.events()[0].value.code);
      light->fetch(f.bridge.get(), LOCAL, &first);
      EXPECT_EQ(2u, f.queue->added.count());
      f.answer(1, RETURN_CODE_SUCCESS);
      EXPECT_TRUE(first.wait_for_count(2, TIMEOUT));
    }
  }
}

TEST(BridgeFetchTest, ARefusalInsideTheFetchReachesTheCallbackAndTheNextFetchWorks) {
  FetchFixture f;
  f.factory.set_answer_empty(true);  // perform_operation refuses with -4 while the fetch holds its record
  const std::unique_ptr<LightPoint> light = ModelSamples::light_point();
  ResponseRecorder recorder;
  ASSERT_TRUE(finishes_in_time([&] {
    light->fetch(f.bridge.get(), LOCAL, &recorder);
    light->fetch(f.bridge.get(), LOCAL, &recorder);
  }));
  ASSERT_TRUE(recorder.wait_for_count(2, TIMEOUT));
  for (const auto& event : recorder.events()) {
    EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, event.value.code);  // not -5: the record was not left busy
  }
  f.factory.set_answer_empty(false);
  ASSERT_TRUE(finishes_in_time([&] { light->fetch(f.bridge.get(), BRIDGE_CONNECTION_TYPE_NONE, &recorder); }));
  ASSERT_TRUE(recorder.wait_for_count(3, TIMEOUT));
  EXPECT_EQ(RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED, recorder.events()[2].value.code);
  light->fetch(f.bridge.get(), LOCAL, &recorder);
  EXPECT_EQ(1u, f.queue->added.count());
  f.answer(0, RETURN_CODE_SUCCESS);
  EXPECT_TRUE(recorder.wait_for_count(4, TIMEOUT));
}

TEST(BridgeFetchTest, DestroyingAFetchingObjectRemovesTheItemAndWaitsForItsHandler) {
  FetchFixture f;
  auto light = ModelSamples::light_point();
  ResponseRecorder recorder;
  light->fetch(f.bridge.get(), LOCAL, &recorder);
  ASSERT_EQ(1u, f.queue->added.count());

  std::mutex mutex;
  std::condition_variable condition;
  bool destroyed = false;
  std::thread destroyer([&] {
    light.reset();
    std::lock_guard<std::mutex> lock(mutex);
    destroyed = true;
    condition.notify_all();
  });
  ASSERT_TRUE(f.queue->removed.wait_for_count(1, TIMEOUT));
  EXPECT_EQ(f.queue->added.events()[0].value.item, f.queue->removed.events()[0].value);
  {
    // Cannot end before the handler ran: busy is only cleared there.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_FALSE(destroyed);
  }
  f.answer(0, RETURN_CODE_CANCELED);  // the queue's report of the cancelled item
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(condition.wait_for(lock, TIMEOUT, [&] { return destroyed; }));
  }
  destroyer.join();
  ASSERT_TRUE(recorder.wait_for_count(1, TIMEOUT));
  EXPECT_EQ(RETURN_CODE_CANCELED, recorder.events()[0].value.code);
}

TEST(BridgeFetchTest, DestroyingAFetchingObjectReturnsPromptlyWhenTheQueueStopped) {
  FetchFixture f;
  f.queue->set_refuse_when_stopped(true);
  auto light = ModelSamples::light_point();
  ResponseRecorder recorder;
  light->fetch(f.bridge.get(), LOCAL, &recorder);
  f.queue->stop();  // no report will come any more
  ASSERT_TRUE(finishes_in_time([&] { light.reset(); }));
  EXPECT_EQ(1u, f.queue->removed.count());
  EXPECT_EQ(0u, recorder.count());
}

TEST(BridgeFetchTest, AnObjectMayOutliveItsBridge) {
  auto light = ModelSamples::light_point();
  ResponseRecorder recorder;
  {
    FetchFixture f;
    light->fetch(f.bridge.get(), LOCAL, &recorder);
    ASSERT_EQ(1u, f.queue->added.count());
  }
  // The bridge and its queue are gone; destroying the object must neither
  // call into them (ASan) nor wait.
  const uint64_t late_before = DomainObject::get_late_end_fetch_count();
  ASSERT_TRUE(finishes_in_time([&] { light.reset(); }));
  EXPECT_EQ(late_before, DomainObject::get_late_end_fetch_count());
  EXPECT_EQ(0u, recorder.count());
}

// Every fetchable model class ends its fetch atop its own destructor.
template <typename T>
struct Fetchable {
  static std::unique_ptr<T> make();
};
template <>
std::unique_ptr<LightPoint> Fetchable<LightPoint>::make() { return ModelSamples::light_point(); }
template <>
std::unique_ptr<Group> Fetchable<Group>::make() { return ModelSamples::group(); }
template <>
std::unique_ptr<Scene> Fetchable<Scene>::make() { return ModelSamples::scene(); }
template <>
std::unique_ptr<Rule> Fetchable<Rule>::make() { return ModelSamples::rule(); }
template <>
std::unique_ptr<Schedule> Fetchable<Schedule>::make() { return ModelSamples::schedule(); }
template <>
std::unique_ptr<ResourceLink> Fetchable<ResourceLink>::make() { return ModelSamples::resource_link(); }
template <>
std::unique_ptr<PresenceSensor> Fetchable<PresenceSensor>::make() { return ModelSamples::presence_sensor(); }

template <typename T>
class BridgeFetchTypesTest : public ::testing::Test {};
using FetchableTypes = ::testing::Types<LightPoint, Group, Scene, Rule, Schedule, ResourceLink, PresenceSensor>;
TYPED_TEST_SUITE(BridgeFetchTypesTest, FetchableTypes);

TYPED_TEST(BridgeFetchTypesTest, DestructionEndsTheFetchInTheMostDerivedClass) {
  FetchFixture f;
  const uint64_t late_before = DomainObject::get_late_end_fetch_count();
  ResponseRecorder recorder;
  {
    auto answered = Fetchable<TypeParam>::make();
    answered->fetch(f.bridge.get(), LOCAL, &recorder);
    f.answer(0, RETURN_CODE_SUCCESS);
    ASSERT_TRUE(recorder.wait_for_count(1, TIMEOUT));
  }
  f.queue->set_refuse_when_stopped(true);
  {
    auto pending = Fetchable<TypeParam>::make();
    pending->fetch(f.bridge.get(), LOCAL, &recorder);
    ASSERT_EQ(2u, f.queue->added.count());
    f.queue->stop();
  }
  EXPECT_EQ(1u, f.queue->removed.count());
  EXPECT_EQ(late_before, DomainObject::get_late_end_fetch_count());
}

// Objects fetch, are answered by a callback thread and are destroyed, all at
// once; TSan watches the fetch records.
TEST(BridgeFetchTest, FetchAndDestroyRaceTheCallbackThread) {
  FetchFixture f;
  std::atomic<bool> stop{false};
  std::thread callback_thread([&] {
    std::size_t answered = 0;
    while (!stop.load()) {
      if (!f.queue->wait_for_items(answered + 1, std::chrono::milliseconds(20))) continue;
      f.answer(answered++, RETURN_CODE_SUCCESS);
    }
    while (answered < f.queue->added.count()) f.answer(answered++, RETURN_CODE_SUCCESS);
  });
  ResponseRecorder recorder;
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 3; ++worker) {
    workers.emplace_back([&, worker] {
      for (int round = 0; round < 30; ++round) {
        std::unique_ptr<DomainObject> object;
        if ((round + worker) % 2 == 0) {
          object = ModelSamples::light_point(round % 3);
        } else {
          object = ModelSamples::light_source(round % 2);  // answers -4 itself
        }
        object->fetch(f.bridge.get(), LOCAL, &recorder);
        object->fetch(f.bridge.get(), LOCAL, &recorder);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  stop.store(true);
  callback_thread.join();
  // Every fetch was answered exactly once: by its reply, as busy or as
  // refused.
  constexpr std::size_t FETCHES = 3 * 30 * 2;
  EXPECT_TRUE(recorder.wait_for_count(FETCHES, TIMEOUT));
  EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(TIMEOUT));
  EXPECT_EQ(FETCHES, recorder.count());
}

}  // namespace
