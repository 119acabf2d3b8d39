// JavaBridge is a Java domain/BridgeImpl in the host VM whose bridge session
// holds a native bridge of a fixed identifier, for tests of the natives that
// work through a bridge session. load() fills the native bridge's state from
// a CLIP full-state document through the core's parsers (as the core's own
// tests do); connect() instead pairs the bridge with a simulator core on
// loopback over a real local connection, as the end-to-end fixture does, and
// waits for its first full configuration; attach() only gives the bridge
// such a connection, never connected, for tests that stand in for its
// events themselves.
//
// Make and destroy it on a thread the VM knows. The destructor disconnects,
// closes the Java bridge and waits until the registry has destroyed its
// session (and so the native bridge). Member order: the recorder outlives
// the bridge.
#pragma once

#include <jni.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "test_support/domain/StateEventRecorder.h"
#include "wrappers/java/jni/common/BridgeSession.h"

namespace zub_test {

class JavaBridge {
 public:
  static constexpr const char* BRIDGE_ID = "00AA11FFFEBB22CC";  // the simulator's small model's

  // An empty bridge_id gives a session without a native bridge.
  JavaBridge(JNIEnv* env, const char* bridge_id = BRIDGE_ID);
  ~JavaBridge();
  JavaBridge(const JavaBridge&) = delete;
  JavaBridge& operator=(const JavaBridge&) = delete;

  // The Java bridge (a global reference the fixture owns) and its key.
  jobject java() const { return _java; }
  jlong key() const { return _key; }
  // The session's native bridge (owned by the session), or null.
  zubsdk::IBridge* native() const;
  std::shared_ptr<zubsdk::jni::BridgeSession> session() const;

  // Replaces the native bridge's state with the document's objects.
  void load(const std::string& document);

  // Attaches a local connection to host as user to the native bridge
  // without connecting it; the connection (the bridge owns it), or null when
  // there is no native bridge or it refused the connection.
  zubsdk::BridgeConnection* attach(const std::string& host, const std::string& user);

  // Pairs with simulator as user (which must be whitelisted) over a local
  // connection; true once the first full configuration is in the model.
  bool connect(zubsim::BridgeSimulator& simulator, const std::string& user,
               std::chrono::milliseconds wait = std::chrono::seconds(10));

 private:
  JNIEnv* _env;
  jobject _java = nullptr;
  jlong _key = 0;
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> _options;
  zubsdk::BridgeConnection* _connection = nullptr;  // owned by the bridge
  StateEventRecorder _states;
};

// The simulator's requests of method on path, once count of them arrived
// (fails the test when they do not).
std::vector<zubsim::SimRequest> wait_for_sim_requests(zubsim::BridgeSimulator& simulator, const std::string& method,
                                                      const std::string& path, size_t count = 1);

}  // namespace zub_test
