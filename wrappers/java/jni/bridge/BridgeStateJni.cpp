// The natives of the Java bridge state. Each finds the bridge session by the
// receiver's session key and works on the native state of its bridge;
// without a session or a bridge each logs and answers
// RETURN_CODE_ITEM_NOT_FOUND or null.
//
// A refresh first writes the receiver from the native state, as a sync does,
// and only then asks the bridge: so every edit of the objects it handed out
// is undone when the call returns, whatever the bridge answers later (an
// answer that changes nothing raises no event, and so writes nothing).
#include <jni.h>

#include <memory>
#include <mutex>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

void log_bridge_state_native_error(const char* text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "BridgeState - " << text << zubsdk_lib::log::endl;
}

// The receiver's bridge session when it has a bridge; otherwise logs (the
// missing-bridge line is the native's own) and answers null.
std::shared_ptr<zubsdk::jni::BridgeSession> bridge_state_session(jobject thiz, const char* no_bridge_line) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
  if (!session) {
    log_bridge_state_native_error("Connect first before getting a bridge");
    return nullptr;
  }
  if (session->getBridge() == nullptr || session->getBridge()->get_state() == nullptr) {
    log_bridge_state_native_error(no_bridge_line);
    return nullptr;
  }
  return session;
}

// Writes the receiver from the session's native state under the bridge
// mutex, which serialises every refresh of the session's Java objects.
void write_bridge_state(JNIEnv* env, zubsdk::jni::BridgeSession& session, jobject thiz) {
  std::shared_ptr<std::mutex> bridge_mutex = session.getBridgeMutex();
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  jobject state = session.getStateMirror().write(env, session.getBridge()->get_state(), thiz, session.getKey());
  if (state != nullptr) {
    env->DeleteLocalRef(state);
  }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState_refreshNative(
    JNIEnv* env, jobject thiz, jint cache_type, jint connection_type) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session =
      bridge_state_session(thiz, "Bridge was null, cannot refresh state");
  if (!session) {
    return static_cast<jint>(zubsdk::RETURN_CODE_ITEM_NOT_FOUND);
  }
  // Before the bridge is asked and whatever it answers: the bridge mutex is
  // not held across the core's call.
  write_bridge_state(env, *session, thiz);
  return static_cast<jint>(session->getBridge()->get_state()->refresh(
      static_cast<zubsdk::BridgeStateCacheType>(cache_type), static_cast<zubsdk::BridgeConnectionType>(connection_type)));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState_syncNative(JNIEnv* env,
                                                                                                 jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = bridge_state_session(thiz, "Bridge was null, cannot synchronize");
  if (!session) {
    return;
  }
  write_bridge_state(env, *session, thiz);
}

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState_getDeviceSearchStatus(
    JNIEnv* env, jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = bridge_state_session(thiz, "Bridge was null, cannot get state");
  if (!session) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::DeviceSearchStatus> status = session->getBridge()->get_state()->get_device_search_status();
  if (!status) {
    log_bridge_state_native_error("Device searching status was null");
    return nullptr;
  }
  return zubsdk::jni::DeviceSearchStatus_N2J(env, status.get());
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState_toJSONString(JNIEnv* env,
                                                                                                      jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = bridge_state_session(thiz, "Bridge was null, cannot get state");
  if (!session) {
    return nullptr;
  }
  const auto* state = dynamic_cast<const zubsdk::BridgeState*>(session->getBridge()->get_state());
  if (state == nullptr) {
    log_bridge_state_native_error("Bridge was null, cannot get state");
    return nullptr;
  }
  std::unique_ptr<char[]> text = state->to_json_string();
  return zubsdk::stringutil::toJava(env, text.get());
}

}  // extern "C"
