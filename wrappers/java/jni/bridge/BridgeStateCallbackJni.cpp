// The listener native of domain/BridgeState: the bridge session keeps the
// Java listener and is registered with the native bridge's state once.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

void log_bridge_state_callback_line(const char* text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "BridgeState - " << text << zubsdk_lib::log::endl;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeState_setUpdatedCallback(
    JNIEnv* env, jobject thiz, jobject callback) {
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
  if (!session) {
    log_bridge_state_callback_line("Connect first before getting a bridge");
    return;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  if (bridge == nullptr) {
    log_bridge_state_callback_line("Bridge was null, cannot register callback");
    return;
  }
  session->setBridgeStateUpdatedCallback(env, callback);
  // Remove, then add: registered exactly once however often this runs.
  bridge->remove_bridge_state_updated_callback(session.get());
  bridge->add_bridge_state_updated_callback(session.get());
}

}  // extern "C"
