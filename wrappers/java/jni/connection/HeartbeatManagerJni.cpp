// The natives of connection/HeartbeatManager: each reaches the heartbeat
// manager of the bridge's connection of the type of the Java object's
// "connection".
#include <jni.h>

#include <memory>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager.h"
#include "src/EnumNames.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/util/JniCalls.h"

namespace {

// Doubles as the prefix of each log line here and as the tag handed to getObjectField.
const char kHeartbeatNativeTag[] = "HeartbeatManager";

// The text is streamed as data, so a percent sign in it is harmless; callers that need values
// filled in run string_format first.
void log_heartbeat_native_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << kHeartbeatNativeTag << " - " << text
                       << zubsdk_lib::log::endl;
}

// What a heartbeat native works on: the connection and a shared hold on its
// manager (so a manager the connection drops meanwhile stays alive for the
// call).
struct HeartbeatTarget {
  // Borrowed from the bridge, unlike the manager below. It can be set while the manager is empty,
  // so callers must test the manager, not this.
  zubsdk::IBridgeConnection* connection = nullptr;
  std::shared_ptr<zubsdk::IHeartbeatManager> manager;
  int type = 0;
  // Means something only while the manager is empty. It starts as success, so each path that
  // leaves the manager empty has to set it, or Java would be told that a refused call worked.
  zubsdk::ReturnCode refusal = zubsdk::RETURN_CODE_SUCCESS;
};

// Resolves the Java object in steps: session, type of its "connection" field, the bridge's
// connection of that type, then that connection's manager. The first step that fails logs its
// reason and sets the refusal. The natives below all start here and stop when the manager is
// empty.
HeartbeatTarget heartbeat_native_target(JNIEnv* env, jobject thiz) {
  HeartbeatTarget target;
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
  if (!session) {
    log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Connect first before getting a bridge");
    target.refusal = zubsdk::RETURN_CODE_ERROR;
    return target;
  }
  jobject java_connection = zubsdk::jni::getObjectField(
      env, thiz, "connection", "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;", kHeartbeatNativeTag);
  target.type = zubsdk::jni::BridgeConnection_GetType(env, java_connection);
  // The reference is dropped only after the type has been read from it, as the type is all that is
  // needed from the Java connection.
  if (java_connection != nullptr) {
    env->DeleteLocalRef(java_connection);
  }
  // Type 0 means the type could not be read, so it is never cast to the enum. It leaves the
  // connection null and ends in the same refusal as a missing bridge.
  if (session->getBridge() != nullptr && target.type != 0) {
    target.connection = session->getBridge()->get_bridge_connection(static_cast<zubsdk::BridgeConnectionType>(target.type));
  }
  if (target.connection == nullptr) {
    log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Connection not available - no heartbeat manager");
    target.refusal = zubsdk::RETURN_CODE_NULL_PARAMETER;
    return target;
  }
  // The manager getter is called on the concrete class. A connection of another class makes the
  // cast null, leaves the manager empty and is refused below like a manager not yet created.
  auto* bridge_connection = dynamic_cast<zubsdk::BridgeConnection*>(target.connection);
  if (bridge_connection != nullptr) {
    target.manager = bridge_connection->get_heartbeat_manager_internal();
  }
  if (!target.manager) {
    log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Heartbeat manager was null - not instantiated yet");
    target.refusal = zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  return target;
}

// A plain cast without a range check: the number Java sends must equal the native enumerator's
// value.
zubsdk::BridgeStateCacheType heartbeat_native_cache_type(jint value) {
  return static_cast<zubsdk::BridgeStateCacheType>(value);
}

// Stands in for a missing enum name, because passing null to a %s format is undefined behaviour.
const char* heartbeat_native_name(const char* name) { return name != nullptr ? name : "(nullptr)"; }

}  // namespace

extern "C" {

// As an example of the conversion below, an interval of -1 reaches the manager as 4294967295.
JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager_startHeartbeatNative(
    JNIEnv* env, jobject thiz, jint cache_type, jint interval_ms) {
  HeartbeatTarget target = heartbeat_native_target(env, thiz);
  if (!target.manager) {
    return target.refusal;
  }
  // A negative interval stays out of range as unsigned, so the manager
  // refuses it as it refuses any interval it cannot keep.
  return target.manager->start_heartbeat(heartbeat_native_cache_type(cache_type), static_cast<unsigned int>(interval_ms));
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager_stopHeartbeatNative(
    JNIEnv* env, jobject thiz, jint cache_type) {
  HeartbeatTarget target = heartbeat_native_target(env, thiz);
  if (!target.manager) {
    return target.refusal;
  }
  return target.manager->stop_heartbeat(heartbeat_native_cache_type(cache_type));
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager_stopAllHeartbeatsNative(
    JNIEnv* env, jobject thiz) {
  HeartbeatTarget target = heartbeat_native_target(env, thiz);
  if (!target.manager) {
    return target.refusal;
  }
  return target.manager->stop_all_heartbeats();
}

// Unlike start and stop, this also demands a connected connection and answers RETURN_CODE_INTERNAL
// without one, before the manager is asked to do anything.
JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager_performOneHeartbeatNative(
    JNIEnv* env, jobject thiz, jint cache_type) {
  HeartbeatTarget target = heartbeat_native_target(env, thiz);
  if (!target.manager) {
    return target.refusal;
  }
  log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                            zubsdk_lib::jni::string_format("BridgeConnection type %i", target.type));
  if (!target.connection->get_is_connected()) {
    log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Connection not connected - something wrong here?");
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  log_heartbeat_native_line(
      zubsdk_lib::log::LOG_TYPE_DEBUG,
      zubsdk_lib::jni::string_format("Perform one heartbeat for cache type %s",
                                     heartbeat_native_name(zubsdk::EnumNames::lookup(heartbeat_native_cache_type(cache_type)))));
  return target.manager->perform_one_heartbeat(heartbeat_native_cache_type(cache_type));
}

// Returns nothing to Java, so a refusal or a lost connection shows only in the log and the flag
// stays as it was. The caller has to set it again once connected.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_connection_HeartbeatManager_setShouldUpdateBridgeState(
    JNIEnv* env, jobject thiz, jboolean should_update) {
  HeartbeatTarget target = heartbeat_native_target(env, thiz);
  if (!target.manager) {
    return;
  }
  log_heartbeat_native_line(
      zubsdk_lib::log::LOG_TYPE_DEBUG,
      zubsdk_lib::jni::string_format(
          "BridgeConnection type %s",
          heartbeat_native_name(zubsdk::EnumNames::lookup(static_cast<zubsdk::BridgeConnectionType>(target.type)))));
  if (!target.connection->get_is_connected()) {
    log_heartbeat_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Connection not connected - something wrong here?");
    return;
  }
  target.manager->set_should_update_bridge_state(should_update == JNI_TRUE);
}

}  // extern "C"
