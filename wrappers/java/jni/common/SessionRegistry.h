// The process-wide registry of sessions: stores them, finds a keyed session
// by its Java object's "sessionKey", and destroys sessions marked cleanable.
//
// Ownership: storeSession takes the session over. The registry holds
// std::shared_ptrs and lookups hand one out, so a session marked cleanable
// while another thread still uses it lives until that use ends;
// releaseSession can wait for that end and the destroy after it. Every
// session is destroyed (destroy, then delete) on the registry's one cleanup
// thread, never on an SDK callback thread (a bridge must not be destroyed
// from its own callbacks) and never on a Java caller's thread. The cleanup
// thread is started on first need, stays attached to the VM as a daemon,
// and is drained and joined by shutdownSessionCleanup (the library's unload).
//
// Threads: every function may be called from any thread. The registry's
// mutex guards the session list only; it is never held while a session's
// destroy or any Java call runs.
#pragma once

#include <jni.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "wrappers/java/jni/common/IJNI_Session.h"

namespace zubsdk {
namespace jni {

// Takes session over and registers it; also collects the sessions already
// marked cleanable, so callback sessions do not pile up. Null is ignored.
void storeSession(IJNI_Session* session);

// The first stored session whose key equals key, whatever its kind; null
// for key 0 and when none matches.
std::shared_ptr<IJNI_Session> findSessionByKey(int64_t key);

// The first stored session with key, when it is a Session; a session of
// another kind answers null and logs an error line.
template <typename Session>
std::shared_ptr<Session> getSessionByKey(int64_t key);

// The session of a Java object, found by its "sessionKey" field.
template <typename Session>
std::shared_ptr<Session> getSession(jobject instance);

// The object's "sessionKey"; 0 when no environment can be had.
int64_t getKeyFromInstance(jobject instance);

// Takes every session marked cleanable out of the registry (keeping the
// order of the others) and hands it to the cleanup thread, which destroys
// it once its last user has let it go. Starts nothing when nothing is
// cleanable.
void cleanupSessions();

// Marks session cleanable and lets the registry take it out (dropping the
// caller's hold). With a non-zero limit, then waits until the cleanup thread
// has destroyed it, at most limit; answers false when that time ran out
// (the destroy still happens later). Waiting is for callers outside every
// delivery of the library: a destroy may wait for a delivery under way.
bool releaseSession(std::shared_ptr<IJNI_Session> session, std::chrono::milliseconds limit);

// Waits until the cleanup thread has destroyed everything handed to it so
// far (sessions still held by a lookup are not waited for), then ends and
// joins it. A later cleanup starts a new one.
void shutdownSessionCleanup();

// Waits until everything handed to the cleanup thread so far is destroyed;
// for tests.
void waitForSessionCleanup();

// The number of registered sessions, and of sessions handed to cleanup but
// not yet destroyed.
std::size_t registeredSessionCount();
std::size_t pendingSessionDestroyCount();

// Logs the kind mismatch of getSessionByKey.
void logSessionKindMismatch(int64_t key);

template <typename Session>
std::shared_ptr<Session> getSessionByKey(int64_t key) {
  std::shared_ptr<IJNI_Session> found = findSessionByKey(key);
  if (!found) {
    return nullptr;
  }
  std::shared_ptr<Session> typed = std::dynamic_pointer_cast<Session>(found);
  if (!typed) {
    logSessionKindMismatch(key);
  }
  return typed;
}

template <typename Session>
std::shared_ptr<Session> getSession(jobject instance) {
  return getSessionByKey<Session>(getKeyFromInstance(instance));
}

}  // namespace jni
}  // namespace zubsdk
