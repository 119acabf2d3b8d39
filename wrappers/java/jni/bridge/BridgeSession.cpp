#include "wrappers/java/jni/bridge/BridgeSession.h"

#include <string>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"

namespace zubsdk {
namespace jni {

namespace {

void log_bridge_session_line(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "BridgeSession - " << text << zubsdk_lib::log::endl;
}

void delete_bridge_session_global(JNIEnv* env, jobject& reference) {
  if (reference != nullptr && env != nullptr && env->GetObjectRefType(reference) == JNIGlobalRefType) {
    deleteCountedGlobalRef(env, reference);
  }
  reference = nullptr;
}

}  // namespace

BridgeSession::BridgeSession(int64_t key, jweak java_bridge, std::unique_ptr<IBridge> bridge)
    : _key(key),
      _bridge(std::move(bridge)),
      _java_bridge(java_bridge),
      _bridge_mutex(std::make_shared<std::mutex>()),
      _bridge_connection_mutex(std::make_shared<std::mutex>()) {
  log_bridge_session_line(zubsdk_lib::jni::string_format("Created BridgeSession %lli", static_cast<long long>(key)));
}

BridgeSession::~BridgeSession() = default;

void BridgeSession::releaseBridgeReference(JNIEnv* env) {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  if (_java_bridge != nullptr) {
    deleteCountedWeakGlobalRef(env, _java_bridge);
    _java_bridge = nullptr;
  }
}

void BridgeSession::setBridgeStateUpdatedCallback(jobject callback) {
  std::lock_guard<std::mutex> lock(_callback_mutex);
  _state_callback = callback;
  _state_callback_set = callback != nullptr;
}

void BridgeSession::setBridgeConnectionCallback(jobject callback) {
  std::lock_guard<std::mutex> lock(_callback_mutex);
  _connection_callback = callback;
  _connection_callback_set = callback != nullptr;
}

void BridgeSession::destroy() {
  log_bridge_session_line(
      zubsdk_lib::jni::string_format("Destroying BridgeSession %lli", static_cast<long long>(_key.load())));
  if (!_cleanable) {
    return;
  }
  _bridge.reset();
  _cleanable = false;
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  {
    std::lock_guard<std::mutex> lock(_callback_mutex);
    delete_bridge_session_global(env, _state_callback);
    _state_callback_set = false;
    // Also the connection callback: nothing else would ever delete it.
    delete_bridge_session_global(env, _connection_callback);
    _connection_callback_set = false;
  }
  // A session destroyed without the destroy native still holds its weak
  // reference.
  releaseBridgeReference(env);
  log_bridge_session_line("Destroying BridgeSession is finished");
}

}  // namespace jni
}  // namespace zubsdk
