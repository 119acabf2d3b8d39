#include "wrappers/java/jni/common/SessionRegistry.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

// Whether one session's destroy has ended; guarded by cleanup_mutex.
struct SessionEnd {
  bool destroyed = false;
};

// A session handed to the cleanup thread, and the end it reports.
struct PendingDestroy {
  IJNI_Session* session;
  std::shared_ptr<SessionEnd> end;
};

// Lock order: sessions_mutex and cleanup_mutex are never held together.
struct SessionRegistryState {
  std::mutex sessions_mutex;  // guards sessions
  std::vector<std::shared_ptr<IJNI_Session>> sessions;

  std::mutex cleanup_mutex;  // guards the members below and every SessionEnd
  std::condition_variable cleanup_changed;
  std::deque<PendingDestroy> destroy_queue;
  std::size_t destroying = 0;  // taken off the queue, destroy not yet done
  // The running cleanup thread and its own stop flag: a thread being joined
  // by a shutdown keeps its flag when a later hand-over starts a new one.
  std::thread worker;
  std::shared_ptr<bool> worker_stop;
};

// Allocated once and never destroyed: the VM may run static destructors on
// exit while SDK threads still deliver.
SessionRegistryState& session_registry_state() {
  static auto* state = new SessionRegistryState();
  return *state;
}

void log_session_registry_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "SessionRegistry - " << text
                       << zubsdk_lib::log::endl;
}

void run_session_cleanup_worker(std::shared_ptr<bool> stop) {
  SessionRegistryState& state = session_registry_state();
  JavaVM* vm = getJavaVM();
  JNIEnv* env = nullptr;
  bool attached = false;
  if (vm != nullptr) {
    attached = vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK;
  }
  std::unique_lock<std::mutex> lock(state.cleanup_mutex);
  while (true) {
    state.cleanup_changed.wait(lock, [&state, &stop] { return *stop || !state.destroy_queue.empty(); });
    if (state.destroy_queue.empty()) {
      break;
    }
    PendingDestroy pending = state.destroy_queue.front();
    IJNI_Session* session = pending.session;
    state.destroy_queue.pop_front();
    ++state.destroying;
    lock.unlock();
    try {
      // The thread lives on after this destroy: what it makes locally goes
      // with the frame.
      ZubJNILocalFrame frame(attached ? env : nullptr);
      session->destroy();
    } catch (...) {
      log_session_registry_line(zubsdk_lib::log::LOG_TYPE_ERROR, "destroy of a session threw");
    }
    try {
      delete session;
    } catch (...) {
      log_session_registry_line(zubsdk_lib::log::LOG_TYPE_ERROR, "deleting a session threw");
    }
    lock.lock();
    --state.destroying;
    if (pending.end) {
      pending.end->destroyed = true;
    }
    state.cleanup_changed.notify_all();
  }
  lock.unlock();
  if (attached) {
    vm->DetachCurrentThread();
  }
}

// The deleter of every registered session: the last owner letting go hands
// the session to the cleanup thread, whichever thread that owner runs on.
struct SessionHandOver {
  std::shared_ptr<SessionEnd> end = std::make_shared<SessionEnd>();

  void operator()(IJNI_Session* session) const {
    SessionRegistryState& state = session_registry_state();
    std::lock_guard<std::mutex> lock(state.cleanup_mutex);
    state.destroy_queue.push_back(PendingDestroy{session, end});
    if (!state.worker.joinable()) {
      state.worker_stop = std::make_shared<bool>(false);
      state.worker = std::thread(run_session_cleanup_worker, state.worker_stop);
    }
    state.cleanup_changed.notify_all();
  }
};

// Moves the cleanable sessions out of the registry, in registry order.
// Called with sessions_mutex held.
std::vector<std::shared_ptr<IJNI_Session>> take_cleanable_sessions(SessionRegistryState& state) {
  std::vector<std::shared_ptr<IJNI_Session>> cleanable;
  std::vector<std::shared_ptr<IJNI_Session>> kept;
  for (std::shared_ptr<IJNI_Session>& session : state.sessions) {
    if (session->isCleanable()) {
      cleanable.push_back(std::move(session));
    } else {
      kept.push_back(std::move(session));
    }
  }
  state.sessions = std::move(kept);
  return cleanable;
}

}  // namespace

void storeSession(IJNI_Session* session) {
  if (session == nullptr) {
    return;
  }
  std::shared_ptr<IJNI_Session> owned(session, SessionHandOver());
  SessionRegistryState& state = session_registry_state();
  std::vector<std::shared_ptr<IJNI_Session>> cleanable;
  {
    std::lock_guard<std::mutex> lock(state.sessions_mutex);
    cleanable = take_cleanable_sessions(state);
    state.sessions.push_back(std::move(owned));
  }
  // Released here, outside the registry's mutex, in registry order.
  for (std::shared_ptr<IJNI_Session>& released : cleanable) {
    released.reset();
  }
}

std::shared_ptr<IJNI_Session> findSessionByKey(int64_t key) {
  if (key == 0) {
    return nullptr;
  }
  SessionRegistryState& state = session_registry_state();
  std::lock_guard<std::mutex> lock(state.sessions_mutex);
  for (const std::shared_ptr<IJNI_Session>& session : state.sessions) {
    if (session->getKey() == key) {
      return session;
    }
  }
  return nullptr;
}

void logSessionKindMismatch(int64_t key) {
  log_session_registry_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                            zubsdk_lib::jni::string_format("Session %lli is of another kind than asked for",
                                                           static_cast<long long>(key)));
}

int64_t getKeyFromInstance(jobject instance) {
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env == nullptr || instance == nullptr) {
    return 0;
  }
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, instance, "sessionKey", "J");
  if (field == nullptr) {
    env->ExceptionClear();
    log_session_registry_line(zubsdk_lib::log::LOG_TYPE_ERROR, "object has no sessionKey field");
    return 0;
  }
  return static_cast<int64_t>(env->GetLongField(instance, field));
}

void cleanupSessions() {
  SessionRegistryState& state = session_registry_state();
  std::vector<std::shared_ptr<IJNI_Session>> cleanable;
  {
    std::lock_guard<std::mutex> lock(state.sessions_mutex);
    cleanable = take_cleanable_sessions(state);
  }
  for (std::shared_ptr<IJNI_Session>& released : cleanable) {
    released.reset();
  }
}

bool releaseSession(std::shared_ptr<IJNI_Session> session, std::chrono::milliseconds limit) {
  if (!session) {
    return true;
  }
  const SessionHandOver* hand_over = std::get_deleter<SessionHandOver>(session);
  std::shared_ptr<SessionEnd> end = hand_over != nullptr ? hand_over->end : nullptr;
  session->setCleanable(true);
  session.reset();
  cleanupSessions();
  if (!end || limit.count() <= 0) {
    return true;
  }
  SessionRegistryState& state = session_registry_state();
  std::unique_lock<std::mutex> lock(state.cleanup_mutex);
  return state.cleanup_changed.wait_for(lock, limit, [&end] { return end->destroyed; });
}

void waitForSessionCleanup() {
  SessionRegistryState& state = session_registry_state();
  std::unique_lock<std::mutex> lock(state.cleanup_mutex);
  state.cleanup_changed.wait(lock, [&state] { return state.destroy_queue.empty() && state.destroying == 0; });
}

void shutdownSessionCleanup() {
  SessionRegistryState& state = session_registry_state();
  std::thread worker;
  {
    std::unique_lock<std::mutex> lock(state.cleanup_mutex);
    state.cleanup_changed.wait(lock, [&state] { return state.destroy_queue.empty() && state.destroying == 0; });
    if (!state.worker.joinable()) {
      return;
    }
    *state.worker_stop = true;
    state.cleanup_changed.notify_all();
    worker = std::move(state.worker);
  }
  worker.join();
}

std::size_t registeredSessionCount() {
  SessionRegistryState& state = session_registry_state();
  std::lock_guard<std::mutex> lock(state.sessions_mutex);
  return state.sessions.size();
}

std::size_t pendingSessionDestroyCount() {
  SessionRegistryState& state = session_registry_state();
  std::lock_guard<std::mutex> lock(state.cleanup_mutex);
  return state.destroy_queue.size() + state.destroying;
}

}  // namespace jni
}  // namespace zubsdk
