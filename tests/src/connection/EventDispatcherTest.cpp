#include "src/connection/EventDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/EventRecorder.h"
#include "test_support/Gate.h"
#include "test_support/ThreadProbe.h"
#include "test_support/WaitUntil.h"

namespace zubsdk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using zub_test::EventRecorder;
using zub_test::Gate;

IBridgeConnection* const CONNECTION = reinterpret_cast<IBridgeConnection*>(0x1000);

// A listener that records each event and runs an optional hook first.
class RecordingListener : public IBridgeConnectionCallback {
 public:
  struct Call {
    ConnectionEvent event;
    IBridgeConnection* connection;
    Clock::time_point started;
  };

  std::function<void(ConnectionEvent)> on_event;
  EventRecorder<Call> calls;
  EventRecorder<std::vector<std::string>> errors;  // the messages of each error list

  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override {
    const Clock::time_point started = Clock::now();
    if (on_event) on_event(event);
    calls.record({event, connection, started});
  }

  void on_connection_error(IBridgeConnection*, zubsdk_lib::UniqueVectorPtr<const Error> list) override {
    std::vector<std::string> messages;
    for (const Error* error : list) {
      messages.push_back(static_cast<const HttpError*>(error)->get_message());
    }
    errors.record(messages);
  }
};

TEST(EventDispatcherTest, CallsStartInOrderOnThreadsOfTheirOwn) {
  RecordingListener listener;
  EventDispatcher dispatcher(1000);
  const ConnectionEvent sent[] = {CONNECTION_EVENT_CONNECTED, CONNECTION_EVENT_AUTHENTICATED,
                                  CONNECTION_EVENT_CONNECTION_LOST, CONNECTION_EVENT_DISCONNECTED};
  for (const ConnectionEvent event : sent) {
    dispatcher.dispatch_connection_event(CONNECTION, &listener, event);
  }
  dispatcher.dispatch_connection_event(CONNECTION, nullptr, CONNECTION_EVENT_CONNECTED);  // nothing queued
  ASSERT_TRUE(listener.calls.wait_for_count(4));
  const auto calls = listener.calls.events();
  ASSERT_EQ(calls.size(), 4u);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].value.event, sent[i]);
    EXPECT_EQ(calls[i].value.connection, CONNECTION);
    EXPECT_NE(calls[i].thread, std::this_thread::get_id());
  }
  EXPECT_FALSE(listener.calls.wait_for_count(5, 50ms));
}

TEST(EventDispatcherTest, ABlockedListenerLetsTheNextCallStartAfterTheWait) {
  Gate release;
  Gate first_started;
  std::atomic<bool> first_returned{false};
  RecordingListener listener;
  listener.on_event = [&](ConnectionEvent event) {
    if (event == CONNECTION_EVENT_CONNECTED) {
      first_started.open();
      release.wait();
      first_returned = true;
    }
  };
  {
    EventDispatcher dispatcher(100);
    const Clock::time_point sent = Clock::now();
    dispatcher.dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_CONNECTED);
    dispatcher.dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_AUTHENTICATED);
    ASSERT_TRUE(first_started.wait());
    ASSERT_TRUE(listener.calls.wait_for_count(1));
    EXPECT_FALSE(first_returned);  // the second call started while the first still runs
    const auto calls = listener.calls.events();
    EXPECT_EQ(calls[0].value.event, CONNECTION_EVENT_AUTHENTICATED);
    EXPECT_GE(calls[0].value.started - sent, 100ms);
    release.open();
    ASSERT_TRUE(listener.calls.wait_for_count(2));
  }  // the destructor waits for nothing left running
  EXPECT_TRUE(first_returned);
}

// The threads added while listener calls overlapped all end once idle (the
// last one after the idle linger): the process is back to the threads it had
// before, and a later call still runs, on a new worker.
TEST(EventDispatcherTest, WorkersAddedWhileCallsOverlappedEndWhenIdle) {
  constexpr std::size_t CALLS = 4;
  Gate release;
  EventRecorder<ConnectionEvent> entered;
  RecordingListener listener;
  listener.on_event = [&](ConnectionEvent event) {
    entered.record(event);
    release.wait();
  };
  EventDispatcher dispatcher(10, 200ms);
  const std::size_t threads_before = zub_test::process_threads().size();
  for (std::size_t i = 0; i < CALLS; ++i) {
    dispatcher.dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_CONNECTED);
  }
  ASSERT_TRUE(entered.wait_for_count(CALLS));
  EXPECT_EQ(dispatcher.get_worker_count(), CALLS);  // each blocked call on a thread of its own
  release.open();
  ASSERT_TRUE(listener.calls.wait_for_count(CALLS));
  EXPECT_TRUE(dispatcher.wait_for_worker_count_at_most(0, 20s)) << dispatcher.get_worker_count() << " left";
  // The kernel lists a thread a moment after it returned.
  EXPECT_TRUE(zub_test::wait_until([&] { return zub_test::process_threads().size() <= threads_before; }))
      << zub_test::process_threads().size() << " threads against " << threads_before;

  dispatcher.dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_DISCONNECTED);
  ASSERT_TRUE(listener.calls.wait_for_count(CALLS + 1));
  EXPECT_EQ(listener.calls.events().back().value.event, CONNECTION_EVENT_DISCONNECTED);
}

TEST(EventDispatcherTest, ErrorListenersOwnClonesOfTheCallersList) {
  RecordingListener listener;
  EventDispatcher dispatcher(1000);
  {
    zubsdk_lib::UniqueVectorPtr<const Error> list;
    list.push_back(new HttpError(404, "not found"));
    list.push_back(new HttpError(0, "refused"));
    EXPECT_TRUE(dispatcher.dispatch_connection_error(CONNECTION, &listener, list));
    EXPECT_EQ(list.size(), 2u);  // still the caller's
  }  // freed before the listener runs, most likely
  EXPECT_TRUE(dispatcher.dispatch_connection_error(CONNECTION, nullptr, zubsdk_lib::UniqueVectorPtr<const Error>()));
  ASSERT_TRUE(listener.errors.wait_for_count(1));
  EXPECT_EQ(listener.errors.events()[0].value, (std::vector<std::string>{"not found", "refused"}));
}

TEST(EventDispatcherTest, ForgetListenerDropsQueuedCallsAndWaitsForTheRunningOne) {
  Gate release;
  Gate started;
  RecordingListener blocked;
  blocked.on_event = [&](ConnectionEvent) {
    started.open();
    release.wait();
  };
  RecordingListener other;
  EventDispatcher dispatcher(10000);  // no overlap: later calls stay queued behind the blocked one
  dispatcher.dispatch_connection_event(CONNECTION, &blocked, CONNECTION_EVENT_CONNECTED);
  dispatcher.dispatch_connection_event(CONNECTION, &blocked, CONNECTION_EVENT_DISCONNECTED);
  dispatcher.dispatch_connection_event(CONNECTION, &other, CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(started.wait());

  Gate forgotten;
  std::thread forgetter([&] {
    dispatcher.forget_listener(&blocked);
    forgotten.open();
  });
  EXPECT_FALSE(forgotten.wait(100ms));  // its call still runs
  release.open();
  EXPECT_TRUE(forgotten.wait());
  forgetter.join();
  ASSERT_TRUE(other.calls.wait_for_count(1));
  EXPECT_EQ(blocked.calls.count(), 1u);  // the queued DISCONNECTED was dropped
}

TEST(EventDispatcherTest, AListenerMayForgetItselfAndDestroyTheDispatcher) {
  auto dispatcher = std::make_unique<EventDispatcher>(1000);
  RecordingListener self_forgetting;
  self_forgetting.on_event = [&](ConnectionEvent event) {
    if (event == CONNECTION_EVENT_CONNECTED) dispatcher->forget_listener(&self_forgetting);
  };
  dispatcher->dispatch_connection_event(CONNECTION, &self_forgetting, CONNECTION_EVENT_CONNECTED);
  ASSERT_TRUE(self_forgetting.calls.wait_for_count(1));

  // Deleting the dispatcher from its own listener call (the application
  // dropping the connection in its handler) returns, and the call goes on.
  Gate deleted;
  RecordingListener deleting;
  deleting.on_event = [&](ConnectionEvent) {
    dispatcher.reset();
    deleted.open();
  };
  dispatcher->dispatch_connection_event(CONNECTION, &deleting, CONNECTION_EVENT_DISCONNECTED);
  EXPECT_TRUE(deleted.wait());
  ASSERT_TRUE(deleting.calls.wait_for_count(1));
}

TEST(EventDispatcherTest, DestructionDropsQueuedCallsAndWaitsForRunningOnes) {
  Gate release;
  Gate started;
  std::atomic<bool> returned{false};
  RecordingListener listener;
  listener.on_event = [&](ConnectionEvent event) {
    if (event != CONNECTION_EVENT_CONNECTED) return;
    started.open();
    release.wait();
    returned = true;
  };
  auto dispatcher = std::make_unique<EventDispatcher>(10000);
  dispatcher->dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_CONNECTED);
  zubsdk_lib::UniqueVectorPtr<const Error> list;
  list.push_back(new SDKError(RETURN_CODE_ERROR, "queued"));
  dispatcher->dispatch_connection_error(CONNECTION, &listener, list);
  ASSERT_TRUE(started.wait());

  Gate destroyed;
  std::thread destroyer([&] {
    dispatcher.reset();
    destroyed.open();
  });
  EXPECT_FALSE(destroyed.wait(100ms));
  release.open();
  EXPECT_TRUE(destroyed.wait());
  destroyer.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(listener.errors.count(), 0u);  // the queued error call was dropped (its clones freed)
}

TEST(EventDispatcherTest, NothingIsQueuedOnceStopping) {
  // A dispatch racing with destruction is either delivered before the
  // destructor returns or not at all: no call reaches a listener afterwards.
  for (int round = 0; round < 20; ++round) {
    RecordingListener listener;
    std::atomic<bool> destroyed{false};
    std::atomic<int> late_calls{0};
    listener.on_event = [&](ConnectionEvent) {
      if (destroyed) ++late_calls;
    };
    auto dispatcher = std::make_unique<EventDispatcher>(1);
    std::thread producer([&, d = dispatcher.get()] {
      for (int i = 0; i < 50; ++i) d->dispatch_connection_event(CONNECTION, &listener, CONNECTION_EVENT_CONNECTED);
    });
    producer.join();
    dispatcher.reset();
    destroyed = true;
    EXPECT_EQ(late_calls, 0);
  }
}

// Listeners that fail the test when called after their forget returned.
class PoisonableListener : public IBridgeConnectionCallback {
 public:
  std::atomic<bool> poisoned{false};
  std::atomic<int> calls{0};
  std::atomic<int> calls_after_poison{0};

  void on_connection_event(IBridgeConnection*, ConnectionEvent event) override { note(event); }
  void on_connection_error(IBridgeConnection*, zubsdk_lib::UniqueVectorPtr<const Error> errors) override {
    note(errors.empty() ? CONNECTION_EVENT_NONE : CONNECTION_EVENT_CONNECTED);
  }

 private:
  void note(ConnectionEvent event) {
    if (poisoned) ++calls_after_poison;
    ++calls;
    // Some calls outlast the 1 ms wait, so calls overlap.
    if (event == CONNECTION_EVENT_TOKEN_EXPIRED) std::this_thread::yield();
  }
};

TEST(EventDispatcherTest, StressDispatchForgetAndDestroy) {
  constexpr int DISPATCHERS = 4;
  constexpr int LISTENERS = 6;
  constexpr int PRODUCERS = 3;
  constexpr int EVENTS_PER_PRODUCER = 200;

  std::vector<std::unique_ptr<PoisonableListener>> all_listeners;
  for (int round = 0; round < DISPATCHERS; ++round) {
    auto dispatcher = std::make_unique<EventDispatcher>(1);
    std::mutex alive_mutex;  // guards alive, held while dispatching to a listener in it (as a connection does)
    std::vector<PoisonableListener*> alive;
    for (int i = 0; i < LISTENERS; ++i) {
      all_listeners.push_back(std::make_unique<PoisonableListener>());
      alive.push_back(all_listeners.back().get());
    }
    zubsdk_lib::UniqueVectorPtr<const Error> errors;
    errors.push_back(new HttpError(500, "x"));

    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p) {
      producers.emplace_back([&, p] {
        std::mt19937 random(static_cast<unsigned>(p + round * 10));
        for (int i = 0; i < EVENTS_PER_PRODUCER; ++i) {
          std::lock_guard<std::mutex> lock(alive_mutex);
          if (alive.empty()) return;
          PoisonableListener* target = alive[random() % alive.size()];
          if (i % 5 == 0) {
            dispatcher->dispatch_connection_error(CONNECTION, target, errors);
          } else {
            dispatcher->dispatch_connection_event(CONNECTION, target,
                                                  i % 3 == 0 ? CONNECTION_EVENT_TOKEN_EXPIRED : CONNECTION_EVENT_CONNECTED);
          }
        }
      });
    }
    std::thread forgetter([&] {
      for (int i = 0; i < LISTENERS / 2; ++i) {
        PoisonableListener* victim;
        {
          std::lock_guard<std::mutex> lock(alive_mutex);
          victim = alive.back();
          alive.pop_back();
        }
        dispatcher->forget_listener(victim);
        victim->poisoned = true;
        std::this_thread::yield();
      }
    });
    forgetter.join();
    for (auto& producer : producers) producer.join();
    dispatcher.reset();  // the rest are forgotten by destruction
    for (PoisonableListener* listener : alive) listener->poisoned = true;
  }
  // Workers of destroyed dispatchers have all returned: a late call would
  // count here (and under ASan touch a listener after it was released).
  int total = 0;
  for (const auto& listener : all_listeners) {
    EXPECT_EQ(listener->calls_after_poison, 0);
    total += listener->calls;
  }
  EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace zubsdk
