/*
 * Pairs a Java bridge object with the native bridge behind it, so that a test can drive either
 * side. The Java object is built first and its session key read out; each later access to the
 * native bridge goes through that key. From there a test can load a state document directly, or
 * attach a local connection to the simulator and wait for the full configuration. Teardown runs
 * the other way: callback, connection, Java object, session cleanup.
 */
#include "test_support/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/e2e/ConnectedBridge.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace zub_test {

namespace {

jobject make_java_bridge(JNIEnv* env, const char* bridge_id) {
  jclass cls = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl");
  jstring id = env->NewStringUTF(bridge_id);
  jobject made = env->NewObject(cls, env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V"), id);
  // The exception is cleared before the JNI calls that follow, and the caller gets null.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    made = nullptr;
  }
  // A local reference would end with the native frame that made it; the global one lasts until the
  // destructor deletes it.
  jobject global = made != nullptr ? env->NewGlobalRef(made) : nullptr;
  env->DeleteLocalRef(made);
  env->DeleteLocalRef(id);
  env->DeleteLocalRef(cls);
  return global;
}

}  // namespace

JavaBridge::JavaBridge(JNIEnv* env, const char* bridge_id) : _env(env) {
  // Set before the bridge is built, because the location is process-wide and the new bridge should
  // find the fresh directory in place.
  zubsdk_lib::Persistence::set_storage_location(make_temp_dir("java-bridge"));
  _java = make_java_bridge(env, bridge_id);
  EXPECT_NE(nullptr, _java);
  if (_java != nullptr) {
    jclass cls = env->GetObjectClass(_java);
    _key = env->GetLongField(_java, env->GetFieldID(cls, "sessionKey", "J"));
    env->DeleteLocalRef(cls);
  }
}

JavaBridge::~JavaBridge() {
  zubsdk::IBridge* bridge = native();
  if (bridge != nullptr) {
    // Removed first, since _states is a member and is destroyed with this object: the bridge must
    // not keep a pointer to it.
    bridge->remove_bridge_state_updated_callback(&_states);
    if (_connection != nullptr) {
      bridge->disconnect(_connection->get_connection_type());
      // Waits for the disconnect to take effect before the Java object is closed below.
      EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, _connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, 10000));
    }
  }
  if (_java != nullptr) {
    jclass cls = _env->GetObjectClass(_java);
    _env->CallVoidMethod(_java, _env->GetMethodID(cls, "close", "()V"));
    EXPECT_FALSE(_env->ExceptionCheck());
    // Keeps an exception from close() from staying pending in the environment for whatever uses it
    // next.
    _env->ExceptionClear();
    _env->DeleteLocalRef(cls);
    _env->DeleteGlobalRef(_java);
  }
  zubsdk::jni::waitForSessionCleanup();
}

std::shared_ptr<zubsdk::jni::BridgeSession> JavaBridge::session() const {
  return zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(_key);
}

// Null when no session has this key. The session is let go again on return, so the pointer is good
// only while something else keeps the session alive.
zubsdk::IBridge* JavaBridge::native() const {
  std::shared_ptr<zubsdk::jni::BridgeSession> found = session();
  return found ? found->getBridge() : nullptr;
}

void JavaBridge::load(const std::string& document) {
  zubsdk::IBridge* bridge = native();
  ASSERT_NE(nullptr, bridge);
  // The loader needs the concrete BridgeState, not the type get_state() returns.
  auto* state = dynamic_cast<zubsdk::BridgeState*>(bridge->get_state());
  ASSERT_NE(nullptr, state);
  full_load_into(state, document);
}

zubsdk::BridgeConnection* JavaBridge::attach(const std::string& host, const std::string& user) {
  zubsdk::IBridge* bridge = native();
  if (bridge == nullptr) {
    return nullptr;
  }
  _options = ConnectedBridge::road_connection_options(host, user.c_str());
  auto owned = std::make_unique<zubsdk::LocalBridgeConnection>(_options.get());
  if (owned->set_bridge(bridge) != zubsdk::RETURN_CODE_SUCCESS) {
    return nullptr;
  }
  // Until set_bridge succeeds the connection is owned here, so the early return destroys it.
  // Afterwards _connection only observes it.
  _connection = owned.release();  // the bridge's from here on
  return _connection;
}

bool JavaBridge::connect(zubsim::BridgeSimulator& simulator, const std::string& user,
                         std::chrono::milliseconds wait) {
  zubsdk::IBridge* bridge = native();
  if (bridge == nullptr || attach(simulator.get_host(), user) == nullptr) {
    return false;
  }
  // Registered before connecting, so that no early event is missed.
  bridge->add_bridge_state_updated_callback(&_states);
  if (bridge->connect(_connection->get_connection_type()) != zubsdk::RETURN_CODE_SUCCESS) {
    return false;
  }
  // Fixed once, so the waits share one budget: of 1000 ms, a delivery after 300 leaves 700 for the
  // next round.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Read before the events: a delivery that lands between the two lines raises the count past
    // seen, and the wait for seen + 1 returns at once instead of missing it.
    const size_t seen = _states.deliveries.count();
    const auto events = _states.events();
    if (std::find(events.begin(), events.end(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) != events.end()) {
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    _states.deliveries.wait_for_count(seen + 1, left);
  }
}

std::vector<zubsim::SimRequest> wait_for_sim_requests(zubsim::BridgeSimulator& simulator, const std::string& method,
                                                      const std::string& path, size_t count) {
  // A timeout is recorded as a failure but does not end the test, so the result may hold fewer
  // than count requests; check its size before indexing.
  EXPECT_TRUE(simulator.wait_for(
      count, [&](const zubsim::SimRequest& r) { return r.method == method && r.path == path; }))
      << method << " " << path;
  std::vector<zubsim::SimRequest> found;
  for (const auto& request : simulator.get_requests()) {
    if (request.method == method && request.path == path) found.push_back(request);
  }
  return found;
}

}  // namespace zub_test
