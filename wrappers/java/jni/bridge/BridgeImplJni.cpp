#include <jni.h>

#include <memory>
#include <mutex>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl.h"
#include "src/bridgeprovider/BridgeProvider.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

void log_bridge_native_line(zubsdk_lib::log::LogType type, const char* text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "Bridge - " << text
                       << zubsdk_lib::log::endl;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_createSession(JNIEnv* env,
                                                                                                   jobject thiz,
                                                                                                   jstring identifier) {
  std::unique_ptr<char[]> native_identifier(zubsdk::stringutil::toNative(env, identifier));
  jclass cls = env->GetObjectClass(thiz);
  jfieldID key_field = env->GetFieldID(cls, "sessionKey", "J");
  env->DeleteLocalRef(cls);
  if (key_field == nullptr) {
    zubsdk::jni::clearPendingException(env, "Bridge", "sessionKey");
    return;
  }
  jlong key = env->GetLongField(thiz, key_field);
  // An empty identifier gives a session without a bridge (the provider
  // refuses it, and says so in the log).
  std::unique_ptr<zubsdk::IBridge> bridge;
  if (native_identifier == nullptr || native_identifier[0] != '\0') {
    bridge = zubsdk::BridgeProvider::get_bridge(native_identifier.get());
  }
  jweak weak = zubsdk::jni::newCountedWeakGlobalRef(env, thiz);
  zubsdk::jni::storeSession(new zubsdk::jni::BridgeSession(key, weak, std::move(bridge)));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_destroyNative(JNIEnv* env,
                                                                                                   jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_INFO, "It seems that destroy was already called - no session available");
    return;
  }
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "destroy called");
  session->releaseBridgeReference(env);
  session->setCleanable(true);
  session.reset();
  zubsdk::jni::cleanupSessions();
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_syncNative(JNIEnv* env,
                                                                                                jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Invalid session, cannot continue. No bridge available.");
    return;
  }
  std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  zubsdk::jni::Bridge_N2J(env, thiz, session->getBridge());
}

}  // extern "C"
