// The edges of the threads the core starts: application callbacks delivered
// on the response dispatcher's threads, a queue item's result delivery (on
// a thread of its own or on the queue's callback pool), the bridge-state
// event dispatcher, the connection event dispatcher's listener threads and
// the queue's executing threads. Work that throws there is logged at error
// level as "<owner>: work ended by an exception: ..." and the thread's owner
// goes on: one table row per entry, each throwing once and then checking
// that a later piece of work still runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/connection/EventDispatcher.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/BridgeResponseCallbackLambda.h"
#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateCallbackDispatcher.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/resource/Group.h"
#include "src/queue/SmartQueue.h"
#include "support/persistence/Persistence.h"
#include "support/threading/ThreadPool.h"
#include "test_support/EventRecorder.h"
#include "test_support/LogCapture.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/queue/StubQueueItem.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using zubsdk_lib::log::LOG_COMPONENT_ALL;
using zubsdk_lib::log::LOG_LEVEL_ERROR;

constexpr std::chrono::milliseconds EDGE_WAIT(10000);

[[noreturn]] void throw_boom() { throw std::runtime_error("boom"); }

// An application's bridge-response callback: throws on its first call and
// records every later one. Deliveries on threads of their own may overlap.
BridgeResponseCallbackLambda::Function throwing_once_then(EventRecorder<int>& later) {
  auto calls = std::make_shared<std::atomic<int>>(0);
  return [calls, &later](IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                         zubsdk_lib::UniqueVectorPtr<const Error>) {
    const int call = ++*calls;
    if (call == 1) throw_boom();
    later.record(call);
  };
}

class ThrowingStateCallback : public IBridgeStateUpdatedCallback {
 public:
  explicit ThrowingStateCallback(EventRecorder<int>& later) : _later(later) {}
  void on_bridge_state_updated(IBridge*, BridgeStateUpdatedEvent event) override {
    if (event == BRIDGE_STATE_UPDATED_EVENT_INITIALIZED) throw_boom();
    _later.record(static_cast<int>(event));
  }

 private:
  EventRecorder<int>& _later;
};

class ThrowingConnectionCallback : public IBridgeConnectionCallback {
 public:
  explicit ThrowingConnectionCallback(EventRecorder<int>& later) : _later(later) {}
  void on_connection_event(IBridgeConnection*, ConnectionEvent event) override {
    if (event == CONNECTION_EVENT_CONNECTED) throw_boom();
    _later.record(static_cast<int>(event));
  }
  void on_connection_error(IBridgeConnection*, zubsdk_lib::UniqueVectorPtr<const Error>) override {}

 private:
  EventRecorder<int>& _later;
};

// An item whose execution throws after it was counted.
class ThrowingQueueItem : public StubQueueItem {
 public:
  QueueItemExecutionResult execute() override {
    StubQueueItem::execute();
    throw_boom();
  }
};

// A connection state whose first activation's thread throws; later ones
// record their number.
class ThrowingConnectionState : public BridgeConnectionState {
 public:
  ThrowingConnectionState(BridgeConnection* connection, EventRecorder<int>& later)
      : BridgeConnectionState(connection, "Throwing", false, false), _later(later) {}

 protected:
  void activate_internal() override {
    const int activation = ++_activations;
    if (activation == 1) throw_boom();
    _later.record(activation);
  }

 private:
  std::atomic<int> _activations{0};
  EventRecorder<int>& _later;
};

struct CoreEdgeRow {
  const char* owner;  // how the error line begins
  std::function<void(EventRecorder<int>& later)> drive;
};

const std::vector<CoreEdgeRow>& core_edge_rows() {
  static const std::vector<CoreEdgeRow> rows = {
      {"BridgeResponseDispatcher",
       [](EventRecorder<int>& later) {
         BridgeResponseCallbackLambda callback(throwing_once_then(later));
         BridgeResponseDispatcher::dispatch(&callback, nullptr, RETURN_CODE_SUCCESS, {}, {});
         BridgeResponseDispatcher::dispatch(&callback, nullptr, RETURN_CODE_SUCCESS, {}, {});
         later.wait_for_count(1, EDGE_WAIT);
         // The throwing delivery was counted out too.
         EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(EDGE_WAIT));
       }},
      {"StubQueueItem type",  // a delivery on a thread of its own
       [](EventRecorder<int>& later) {
         BridgeResponseCallbackLambda callback(throwing_once_then(later));
         StubQueueItem item;
         item.dispatch_callback(nullptr, &callback, QueueItemExecutionResult{});
         item.dispatch_callback(nullptr, &callback, QueueItemExecutionResult{});
         later.wait_for_count(1, EDGE_WAIT);
         EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(EDGE_WAIT));
       }},
      {"StubQueueItem type",  // a delivery on the queue's callback pool
       [](EventRecorder<int>& later) {
         BridgeResponseCallbackLambda callback(throwing_once_then(later));
         auto pool = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
         StubQueueItem item;
         item.set_callback_dispatcher(pool);
         item.dispatch_callback(nullptr, &callback, QueueItemExecutionResult{});
         item.dispatch_callback(nullptr, &callback, QueueItemExecutionResult{});
         later.wait_for_count(1, EDGE_WAIT);
         pool->close();
       }},
      {"BridgeStateCallbackDispatcher",
       [](EventRecorder<int>& later) {
         ThrowingStateCallback callback(later);
         BridgeStateCallbackDispatcher dispatcher;
         dispatcher.dispatch_callback(BridgeStateCallbackInfo{BRIDGE_STATE_UPDATED_EVENT_INITIALIZED, &callback});
         dispatcher.dispatch_callback(BridgeStateCallbackInfo{BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG, &callback});
         later.wait_for_count(1, EDGE_WAIT);
       }},
      {"EventDispatcher",
       [](EventRecorder<int>& later) {
         ThrowingConnectionCallback callback(later);
         EventDispatcher dispatcher(100);
         dispatcher.dispatch_connection_event(nullptr, &callback, CONNECTION_EVENT_CONNECTED);
         dispatcher.dispatch_connection_event(nullptr, &callback, CONNECTION_EVENT_DISCONNECTED);
         later.wait_for_count(1, EDGE_WAIT);
         dispatcher.forget_listener(&callback);
       }},
      {"BridgeConnectionState",
       [](EventRecorder<int>& later) {
         const LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
         TestBridgeConnection connection(&options, false);
         ThrowingConnectionState state(&connection, later);
         state.activate();
         state.deactivate();
         state.activate();  // waits for the first activation's thread to end
         later.wait_for_count(1, EDGE_WAIT);
         state.destroy();
         state.end_threads();
       }},
      {"Queue",
       [](EventRecorder<int>& later) {
         SmartQueue queue(nullptr);
         auto throwing = std::make_shared<ThrowingQueueItem>();
         auto next = std::make_shared<StubQueueItem>();
         ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(throwing));
         ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(next));
         if (next->wait_for_execution(1, EDGE_WAIT)) later.record(1);
         queue.stop();
       }},
  };
  return rows;
}

TEST(ThreadEdgesTest, WorkThatThrowsIsLoggedAndTheThreadGoesOn) {
  zubsdk_lib::Persistence::set_storage_location(":memory:");
  for (const CoreEdgeRow& row : core_edge_rows()) {
    SCOPED_TRACE(row.owner);
    EventRecorder<int> later;
    LogCapture log(LOG_LEVEL_ERROR, LOG_COMPONENT_ALL);
    row.drive(later);
    EXPECT_GE(later.count(), 1u) << "the work after the throwing one ran";
    std::size_t found = 0;
    for (const std::string& message : log.messages()) {
      found += message.rfind(row.owner, 0) == 0 && message.find(": work ended by an exception: boom") != std::string::npos;
    }
    EXPECT_GE(found, 1u);
  }
}

// A snapshot that cannot be written fails neither the update that asks for
// it, nor the writer thread (which goes on), nor the destruction of the
// state (which writes it once more).
TEST(ThreadEdgesTest, ASnapshotThatThrowsFailsNoUpdateAndNoDestructor) {
  LogCapture log(LOG_LEVEL_ERROR, LOG_COMPONENT_ALL);
  auto state = std::make_unique<BridgeState>();
  std::atomic<int> writes{0};
  state->set_snapshot_writer([&writes](const BridgeState&) {
    ++writes;
    throw_boom();
  });
  state->set_persistence_enabled(true);
  const clip::String identifier("5");
  const clip::String name("kitchen");
  Group group(&identifier);
  group.set_name(&name);
  EXPECT_NO_THROW(state->update(&group, BRIDGE_STATE_UPDATE_TYPE_ADD));
  const std::unique_ptr<IDomainObject> held = state->get_domain_object(DOMAIN_TYPE_GROUP, &identifier);
  EXPECT_NE(nullptr, held) << "the update still reached the model";
  ASSERT_TRUE(state->wait_until_snapshot_written(std::chrono::seconds(10)));
  EXPECT_NO_THROW(state->update(&group, BRIDGE_STATE_UPDATE_TYPE_REMOVE));
  ASSERT_TRUE(state->wait_until_snapshot_written(std::chrono::seconds(10)));
  state.reset();
  EXPECT_EQ(writes.load(), 3);
  EXPECT_EQ(log.count_containing("BridgeState: work ended by an exception: boom"), 3u);
}

}  // namespace
}  // namespace zub_test
