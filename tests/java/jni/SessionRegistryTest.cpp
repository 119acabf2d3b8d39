// The session registry with fake sessions, no VM: lookups by key and kind,
// cleanup on the registry's own thread, a session destroyed only once its
// last user lets go, and growth and races under many threads.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com_tarnell_lighting_zub_sdk_wrapper_utilities_SessionMemoryManager.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;
using zubsdk::jni::IJNI_Session;

// What happened to the fake sessions of one test.
struct SessionJournal {
  std::mutex mutex;  // guards the members below
  std::vector<int64_t> destroyed;  // keys, in destroy order
  // Pushed under the same lock as the key, so entry n here belongs to entry n of destroyed.
  std::vector<std::thread::id> destroy_threads;
  // Counts destructor calls apart from destroy(), so a test can tell a session that was only
  // destroyed from one that was also freed.
  int deleted = 0;

  void on_destroy(int64_t key) {
    std::lock_guard<std::mutex> lock(mutex);
    destroyed.push_back(key);
    destroy_threads.push_back(std::this_thread::get_id());
  }
  void on_delete() {
    std::lock_guard<std::mutex> lock(mutex);
    ++deleted;
  }
  // Returns a copy made under the lock, because the cleanup thread may still be adding keys while
  // a test reads.
  std::vector<int64_t> destroyed_keys() {
    std::lock_guard<std::mutex> lock(mutex);
    return destroyed;
  }
};

class FakeSession : public IJNI_Session {
 public:
  FakeSession(int64_t key, std::shared_ptr<SessionJournal> journal) : _key(key), _journal(std::move(journal)) {}
  ~FakeSession() override { _journal->on_delete(); }
  bool isCleanable() override { return _cleanable; }
  void destroy() override { _journal->on_destroy(_key); }
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

 private:
  // Starts false, so a stored session stays registered until a test marks it. Atomic because one
  // thread can set the flag while another is running a cleanup.
  std::atomic<bool> _cleanable{false};
  std::atomic<int64_t> _key;
  // Shared with the test, since a session can outlive it: the key-0 session of the first test is
  // still registered when that test returns.
  std::shared_ptr<SessionJournal> _journal;
};

// A session of another kind.
class OtherSession : public FakeSession {
 public:
  using FakeSession::FakeSession;
};

// Marks the sessions of keys cleanable and waits until they are destroyed.
void release_sessions(const std::vector<int64_t>& keys) {
  for (int64_t key : keys) {
    // Several sessions may share a key and a lookup gives only one of them, so this repeats until
    // none is found. For 7001, stored twice, that takes two rounds.
    while (std::shared_ptr<IJNI_Session> session = zubsdk::jni::findSessionByKey(key)) {
      session->setCleanable(true);
      // Lets go before the cleanup; while this pointer lives, the session can't be destroyed.
      session.reset();
      zubsdk::jni::cleanupSessions();
    }
  }
  zubsdk::jni::waitForSessionCleanup();
}

TEST(SessionRegistry, LookupTable) {
  auto journal = std::make_shared<SessionJournal>();
  // The raw pointer is kept only to compare addresses below; after storeSession the registry owns
  // the object.
  auto* first = new FakeSession(7001, journal);
  zubsdk::jni::storeSession(first);
  zubsdk::jni::storeSession(new FakeSession(7001, journal));
  zubsdk::jni::storeSession(new FakeSession(0, journal));
  zubsdk::jni::storeSession(new OtherSession(7002, journal));

  struct Case {
    int64_t key;
    bool found;
  };
  for (const Case& c : {Case{7001, true}, Case{0, false}, Case{7003, false}}) {
    std::shared_ptr<FakeSession> session = zubsdk::jni::getSessionByKey<FakeSession>(c.key);
    EXPECT_EQ(c.found, session != nullptr) << c.key;
  }
  // Equal keys: the first stored wins.
  EXPECT_EQ(first, zubsdk::jni::getSessionByKey<FakeSession>(7001).get());
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // The key exists but the object is only a FakeSession, so the lookup gives null and logs why,
    // unlike a key that is not there at all.
    EXPECT_EQ(nullptr, zubsdk::jni::getSessionByKey<OtherSession>(7001));
    EXPECT_EQ(1u, capture.count_containing("Session 7001 is of another kind"));
  }
  // An OtherSession is a FakeSession, so that lookup succeeds.
  EXPECT_NE(nullptr, zubsdk::jni::getSessionByKey<FakeSession>(7002));

  // The key-0 session is found by no lookup, so it stays registered.
  release_sessions({7001, 7002});
  // Three of the four stored sessions: both with key 7001 and the one with 7002.
  EXPECT_EQ(3, journal->deleted);
}

TEST(SessionRegistry, CleanupTakesOnlyCleanableKeepsOrderDestroysOnceOnItsThread) {
  auto journal = std::make_shared<SessionJournal>();
  for (int64_t key = 8101; key <= 8105; ++key) {
    zubsdk::jni::storeSession(new FakeSession(key, journal));
  }
  // Marked in the opposite order to storing, so the expected 8102, 8104 shows that destruction
  // follows the order of registration and not that of marking.
  for (int64_t key : {8104, 8102}) {
    zubsdk::jni::findSessionByKey(key)->setCleanable(true);
  }
  zubsdk::jni::cleanupSessions();
  // Sessions are destroyed on another thread, so the journal has the final result only after this
  // wait.
  zubsdk::jni::waitForSessionCleanup();

  EXPECT_EQ((std::vector<int64_t>{8102, 8104}), journal->destroyed_keys());
  EXPECT_EQ(2, journal->deleted);
  for (std::thread::id id : journal->destroy_threads) {
    EXPECT_NE(std::this_thread::get_id(), id);
  }
  for (int64_t key : {8101, 8103, 8105}) {
    EXPECT_NE(nullptr, zubsdk::jni::findSessionByKey(key)) << key;
  }
  for (int64_t key : {8102, 8104}) {
    EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(key)) << key;
  }
  // A cleanup with nothing cleanable changes nothing.
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(2u, journal->destroyed_keys().size());
  release_sessions({8101, 8103, 8105});
  EXPECT_EQ(5, journal->deleted);
}

TEST(SessionRegistry, DestroyNativeSessionTwiceOnlyLogsTheSecondTime) {
  auto journal = std::make_shared<SessionJournal>();
  zubsdk::jni::storeSession(new FakeSession(8201, journal));
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // Called directly as a C function with null for the environment and the class, which is why no
    // VM is needed. The test does not mark the session cleanable itself.
    Java_com_tarnell_lighting_zub_sdk_wrapper_utilities_SessionMemoryManager_destroyNativeSession(nullptr, nullptr,
                                                                                               8201);
    zubsdk::jni::waitForSessionCleanup();
    EXPECT_EQ(1u, capture.count_containing("SessionMemoryManager - Cleaning up session 8201"));
  }
  EXPECT_EQ((std::vector<int64_t>{8201}), journal->destroyed_keys());
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    Java_com_tarnell_lighting_zub_sdk_wrapper_utilities_SessionMemoryManager_destroyNativeSession(nullptr, nullptr,
                                                                                               8201);
    zubsdk::jni::waitForSessionCleanup();
    std::vector<std::string> messages = capture.messages();
    // Exactly one message: the second call must stop at the failed lookup and log nothing about
    // cleaning up.
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("SessionMemoryManager - Session not found - cannot clean up session 8201", messages[0]);
  }
  EXPECT_EQ(1, journal->deleted);
}

TEST(SessionRegistry, SessionHeldByALookupIsDestroyedAfterItsRelease) {
  auto journal = std::make_shared<SessionJournal>();
  zubsdk::jni::storeSession(new FakeSession(8301, journal));
  std::shared_ptr<FakeSession> held = zubsdk::jni::getSessionByKey<FakeSession>(8301);
  ASSERT_NE(nullptr, held);
  held->setCleanable(true);
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  // Being held does not keep a session findable: the cleanup takes it out of the registry at once
  // and only the destroy is put off.
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(8301));
  // Also shows that the wait above does not block on a session somebody still holds; if it did,
  // this test would hang there.
  EXPECT_TRUE(journal->destroyed_keys().empty());
  EXPECT_EQ(8301, held->getKey());  // still whole

  // The release happens on another thread, as an SDK thread would let go;
  // the destroy still runs on the cleanup thread.
  std::thread::id releaser;
  // The join makes sure the release has happened and that releaser is written before this thread
  // reads it.
  std::thread([&] {
    releaser = std::this_thread::get_id();
    held.reset();
  }).join();
  zubsdk::jni::waitForSessionCleanup();
  ASSERT_EQ((std::vector<int64_t>{8301}), journal->destroyed_keys());
  EXPECT_NE(releaser, journal->destroy_threads[0]);
  EXPECT_NE(std::this_thread::get_id(), journal->destroy_threads[0]);
  EXPECT_EQ(1, journal->deleted);
}

TEST(SessionRegistry, ThreadsStoreLookUpMarkAndClean) {
  auto journal = std::make_shared<SessionJournal>();
  constexpr int kThreads = 8;
  constexpr int kPerThread = 500;
  std::atomic<int> lookups_failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &journal, &lookups_failed] {
      for (int i = 0; i < kPerThread; ++i) {
        // Gives each thread its own range, so no key is stored twice: thread 0 uses 100000 to
        // 100499, thread 1 starts at 100500 and the last key is 103999.
        int64_t key = 100000 + t * kPerThread + i;
        zubsdk::jni::storeSession(new FakeSession(key, journal));
        std::shared_ptr<FakeSession> session = zubsdk::jni::getSessionByKey<FakeSession>(key);
        // Not marked yet, the session must be found no matter how many other threads are storing
        // and cleaning.
        if (!session) {
          ++lookups_failed;
          continue;
        }
        // From here another thread's cleanup may unregister the session while this one still holds
        // it, so its destroy has to wait until the pointer goes out of scope.
        session->setCleanable(true);
        if (i % 3 == 0) {
          zubsdk::jni::cleanupSessions();
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Picks up sessions marked after the last cleanup inside the threads. All threads have ended, so
  // no lookup still holds one.
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(0, lookups_failed.load());
  // Both counts must be 8 * 500 = 4000: fewer means a lost session, more means one destroyed
  // twice.
  EXPECT_EQ(kThreads * kPerThread, static_cast<int>(journal->destroyed_keys().size()));
  EXPECT_EQ(kThreads * kPerThread, journal->deleted);
}

TEST(SessionRegistry, StoreCollectsCleanableSessionsSoTheRegistryStaysBounded) {
  auto journal = std::make_shared<SessionJournal>();
  // Other tests in the same process may have left sessions behind, such as the key-0 one from
  // LookupTable, so the limit is measured from here.
  std::size_t before = zubsdk::jni::registeredSessionCount();
  std::size_t most = 0;
  for (int i = 0; i < 10000; ++i) {
    // A callback session: key 0, cleanable after its delivery.
    auto* session = new FakeSession(0, journal);
    zubsdk::jni::storeSession(session);
    // Marked only after storing, and not touched again: from this point the next storeSession may
    // free it.
    session->setCleanable(true);
    most = std::max(most, zubsdk::jni::registeredSessionCount());
  }
  // Each store collects the session marked in the round before, so at most the newest one is added
  // to the starting count. Without that, the count would climb to before + 10000.
  EXPECT_LE(most, before + 1);
  // No store follows the last session, so it needs a cleanup of its own to bring the total to
  // 10000.
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(10000, journal->deleted);
}

}  // namespace
