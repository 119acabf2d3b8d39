// BridgeSession is the native side of one Java domain/BridgeImpl: it owns
// the native bridge, keeps a weak reference to the Java bridge (so the Java
// object can be collected), and holds the listener callbacks and the mutexes
// that serialise work on the Java bridge.
//
// Listeners and collection: the Java bridge holds its listeners itself (its
// fields "connectionCallback" and "stateUpdatedCallback", written here when a
// listener is set), and the session reaches them only through weak
// references. A listener that refers to its bridge (the usual lambda or inner
// class) then forms a cycle of Java references alone, which the collector
// frees: a bridge dropped without close is collected and its Cleaner
// destroys the session. A global reference here would keep both for good.
//
// Threads: natives run on application threads, listener calls on SDK
// threads, destroy on the registry's cleanup thread. Lock order: the
// callback mutex, then the bridge mutex or the listener mutex (never both);
// the bridge-connection mutex is never held with another. The bridge mutex
// guards the weak reference (every refresh of the Java bridge holds it); the
// listener mutex guards the listeners and is held only to read or replace
// them, never across a call into Java, so a listener may be replaced from
// inside a listener call of the same session.
//
// Listener: the session is the bridge's connection callback and its state
// listener. Its three listener operations run one at a time per session
// (under the callback mutex), refresh the Java bridge under the bridge mutex
// and call the Java listener; after the weak reference was released they
// still call a set Java listener, with a null Java bridge.
//
// Connections the bridge handed back on a refused removal stay with the
// session and are destroyed with it.
#pragma once

#include <jni.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "wrappers/java/jni/common/IJNI_Session.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace zubsdk {
namespace jni {

class BridgeStateMirror;

class BridgeSession : public IJNI_Session, public IBridgeStateUpdatedCallback, public IBridgeConnectionCallback {
 public:
  // Takes over bridge (may be null) and the weak reference to the Java
  // bridge; key is the Java bridge's "sessionKey".
  BridgeSession(int64_t key, ZubJNIWeakRef java_bridge, std::unique_ptr<IBridge> bridge);
  ~BridgeSession() override;

  bool isCleanable() override { return _cleanable; }
  // Deletes the native bridge and every JNI reference the session still
  // holds. Runs on the cleanup thread.
  void destroy() override;
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  // The native bridge (owned by the session), or null.
  IBridge* getBridge() const { return _bridge.get(); }

  // The weak reference to the Java bridge, or null once released. Read it
  // with the bridge mutex held.
  jweak getBridgeReference() const { return _java_bridge.get(); }
  // Deletes the weak reference and clears it, under the bridge mutex.
  void releaseBridgeReference();

  // The listeners (callback may be null: the flag is then cleared and
  // events are only logged). The Java bridge keeps callback in its field;
  // the session keeps a weak reference, replacing the one it held.
  void setBridgeStateUpdatedCallback(JNIEnv* env, jobject callback);
  void setBridgeConnectionCallback(JNIEnv* env, jobject callback);
  // The connection listener as a new local reference of env, or null.
  jobject getBridgeConnectionCallback(JNIEnv* env) const;

  // Listener operations, called by the core on its event threads.
  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override;
  void on_connection_error(IBridgeConnection* connection, zubsdk_lib::UniqueVectorPtr<const Error> errors) override;
  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

  // Keeps a connection the bridge handed back after a refused removal; it is
  // destroyed and deleted with the session.
  void keepRemovedConnection(IBridgeConnection* connection);

  // What the Java bridge state was last written from (BridgeStateMirror):
  // every refresh of the session's Java state goes through it, so that it
  // converts only what changed. Lives as long as the session.
  BridgeStateMirror& getStateMirror() { return *_state_mirror; }

  std::shared_ptr<std::mutex> getBridgeMutex() const { return _bridge_mutex; }
  std::shared_ptr<std::mutex> getBridgeConnectionMutex() const { return _bridge_connection_mutex; }
  std::mutex& getCallbackMutex() { return _callback_mutex; }

 private:
  // A global reference to the Java bridge refreshed from bridge (empty when
  // the weak reference was released or the object collected; not refreshed
  // for a null bridge). Takes the bridge mutex.
  ZubJNIGlobalRef<jobject> refresh_java_bridge_locked(JNIEnv* env, IBridge* bridge);
  // Writes callback into the Java bridge's field of that name (its strong
  // owner), when the Java bridge is still there. Takes the bridge mutex.
  void keep_listener_in_java_bridge(JNIEnv* env, const char* field, const char* signature, jobject callback);
  // Keeps callback in the Java bridge, then makes *weak refer to it and *set
  // say whether it is there (both guarded by the listener mutex, which this
  // takes). The replaced reference is deleted outside the lock.
  void set_listener(JNIEnv* env, const char* field, const char* signature, jobject callback, ZubJNIWeakRef* weak,
                    bool* set);
  // Whether the listener is set, and (when it is) the listener as a new
  // local reference (null: collected). Takes the listener mutex.
  bool listener_of(JNIEnv* env, const ZubJNIWeakRef& weak, const bool& set, jobject* listener) const;

  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  std::unique_ptr<IBridge> _bridge;
  ZubJNIWeakRef _java_bridge;               // guarded by *_bridge_mutex
  ZubJNIWeakRef _state_callback;            // guarded by _listener_mutex
  bool _state_callback_set = false;         // guarded by _listener_mutex
  ZubJNIWeakRef _connection_callback;       // guarded by _listener_mutex
  bool _connection_callback_set = false;    // guarded by _listener_mutex
  std::mutex _callback_mutex;                 // serialises the listener calls
  mutable std::mutex _listener_mutex;         // guards the four listener members above
  std::shared_ptr<std::mutex> _bridge_mutex;  // guards the Java bridge's refresh
  std::shared_ptr<std::mutex> _bridge_connection_mutex;  // guards walks of the bridge's connections
  std::vector<std::unique_ptr<IBridgeConnection>> _removed_connections;  // guarded by *_bridge_connection_mutex
  std::unique_ptr<BridgeStateMirror> _state_mirror;  // never null; its own lock
};

// Lets the registry destroy session (a closed or collected Java bridge).
// Outside every delivery of the library the caller waits until the native
// bridge is torn down, so its threads are gone when close returns and a
// loop of connects and closes keeps no backlog of bridges being destroyed;
// at most kBridgeTeardownLimit, after which it logs and returns. Inside a
// delivery (a listener, an answer) it returns at once: the teardown waits
// for listener calls under way, this one included, and goes on by itself.
constexpr std::chrono::milliseconds kBridgeTeardownLimit{30000};
void releaseBridgeSession(std::shared_ptr<BridgeSession> session);

}  // namespace jni
}  // namespace zubsdk
