// BridgeSession is the native side of one Java domain/BridgeImpl: it owns
// the native bridge, keeps a weak reference to the Java bridge (so the Java
// object can be collected), and holds the listener callbacks and the mutexes
// that serialise work on the Java bridge.
//
// Threads: natives run on application threads, listener calls on SDK
// threads, destroy on the registry's cleanup thread. Lock order: the
// callback mutex, then the bridge mutex; the bridge-connection mutex is
// never held with another. The bridge mutex guards the weak reference (every
// refresh of the Java bridge holds it).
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
#include <cstdint>
#include <memory>
#include <mutex>

#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "wrappers/java/jni/common/IJNI_Session.h"

namespace zubsdk {
namespace jni {

class BridgeSession : public IJNI_Session, public IBridgeStateUpdatedCallback, public IBridgeConnectionCallback {
 public:
  // Takes over bridge (may be null) and the weak reference to the Java
  // bridge; key is the Java bridge's "sessionKey".
  BridgeSession(int64_t key, jweak java_bridge, std::unique_ptr<IBridge> bridge);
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

  // The weak reference to the Java bridge, or null once released. Read and
  // write it with the bridge mutex held.
  jweak getBridgeReference() const { return _java_bridge; }
  void setBridgeReference(jweak reference) { _java_bridge = reference; }
  // Deletes the weak reference and clears it, under the bridge mutex.
  void releaseBridgeReference(JNIEnv* env);

  // Global references the session takes over (null clears the flag); a
  // reference it held before is deleted.
  void setBridgeStateUpdatedCallback(jobject callback);
  void setBridgeConnectionCallback(jobject callback);
  jobject getBridgeConnectionCallback() const { return _connection_callback; }

  // Listener operations, called by the core on its event threads.
  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override;
  void on_connection_error(IBridgeConnection* connection, zubsdk_lib::UniqueVectorPtr<const Error> errors) override;
  void on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) override;

  // Keeps a connection the bridge handed back after a refused removal; it is
  // destroyed and deleted with the session.
  void keepRemovedConnection(IBridgeConnection* connection);

  std::shared_ptr<std::mutex> getBridgeMutex() const { return _bridge_mutex; }
  std::shared_ptr<std::mutex> getBridgeConnectionMutex() const { return _bridge_connection_mutex; }
  std::mutex& getCallbackMutex() { return _callback_mutex; }

 private:
  // A new global reference to the Java bridge refreshed from bridge (null
  // when the weak reference was released or the object collected). Takes
  // the bridge mutex.
  jobject refresh_java_bridge_locked(JNIEnv* env, IBridge* bridge);

  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  std::unique_ptr<IBridge> _bridge;
  jweak _java_bridge = nullptr;               // guarded by *_bridge_mutex
  jobject _state_callback = nullptr;          // guarded by _callback_mutex
  bool _state_callback_set = false;           // guarded by _callback_mutex
  jobject _connection_callback = nullptr;     // guarded by _callback_mutex
  bool _connection_callback_set = false;      // guarded by _callback_mutex
  std::mutex _callback_mutex;                 // serialises the listener calls
  std::shared_ptr<std::mutex> _bridge_mutex;  // guards the Java bridge's refresh
  std::shared_ptr<std::mutex> _bridge_connection_mutex;  // guards walks of the bridge's connections
  std::vector<std::unique_ptr<IBridgeConnection>> _removed_connections;  // guarded by *_bridge_connection_mutex
};

}  // namespace jni
}  // namespace zubsdk
