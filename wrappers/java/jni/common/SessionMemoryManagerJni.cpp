/*
 * Ends the native session behind a Java object when Java passes its key. The key is looked up in
 * the session registry; one without a session, 0 included, is logged and ignored. A bridge session
 * takes its own release path, while any other session is marked cleanable and left to the cleanup
 * thread.
 */
#include <jni.h>

#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_utilities_SessionMemoryManager.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

void log_session_memory_manager_line(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "SessionMemoryManager - " << text << zubsdk_lib::log::endl;
}

}  // namespace

extern "C" JNIEXPORT void JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_utilities_SessionMemoryManager_destroyNativeSession(JNIEnv*, jclass,
                                                                                               jlong key) {
  std::shared_ptr<zubsdk::jni::IJNI_Session> session = zubsdk::jni::findSessionByKey(key);
  if (!session) {
    log_session_memory_manager_line(zubsdk_lib::jni::string_format("Session not found - cannot clean up session %lli",
                                                                   static_cast<long long>(key)));
    return;
  }
  log_session_memory_manager_line(
      zubsdk_lib::jni::string_format("Cleaning up session %lli", static_cast<long long>(key)));
  if (auto bridge_session = std::dynamic_pointer_cast<zubsdk::jni::BridgeSession>(session)) {
    // Drops the second hold, so that bridge_session is the only one this function passes on.
    session.reset();
    bridge_session->releaseBridgeReference();
    zubsdk::jni::releaseBridgeSession(std::move(bridge_session));
    return;
  }
  // A limit of 0 returns without waiting for the destroy.
  zubsdk::jni::releaseSession(std::move(session), std::chrono::milliseconds(0));
}
