/*
 * Copies a native bridge's name and state into an existing Java bridge object. The session key
 * stored in that Java object selects how the state is converted: through the mirror of the session
 * it names, or as a whole. The fields are written one after another, name first, so an early exit
 * can leave the Java object partly updated. Callers get no result; failures show up only in the
 * log.
 */
#include "wrappers/java/jni/bridge/BridgeConverter.h"

#include <memory>
#include <string>

#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

const char kBridgeConverterTag[] = "Bridge";
// JNI finds a field by name and type descriptor together, so this must match the declared type of
// the Java "state" field. The read and the write below share it.
const char kBridgeStateSignature[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;";

void log_bridge_converter_line(zubsdk_lib::log::LogType type, const char* text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << kBridgeConverterTag << " - " << text
                       << zubsdk_lib::log::endl;
}

}  // namespace

void Bridge_N2J(JNIEnv* env, jobject java_bridge, IBridge* native) {
  if (native == nullptr) {
    log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Native bridge was null, cannot access data");
    return;
  }
  if (env == nullptr || java_bridge == nullptr) {
    log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Java bridge was null, cannot write data");
    return;
  }
  // Local and weak references are accepted and merely logged; an invalid one ends the call before
  // any field is touched.
  switch (env->GetObjectRefType(java_bridge)) {
    case JNIGlobalRefType:
      break;
    case JNIWeakGlobalRefType:
      log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Java bridge reference is of type weak");
      break;
    case JNILocalRefType:
      log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Java bridge reference is of type local");
      break;
    default:
      log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "SEVERE: Java bridge reference is invalid");
      return;
  }
  log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Native to Java - start");
  setObjectFieldAndRelease(env, java_bridge, "name", "[B", clip::String_N2J(env, native->get_name()),
                           kBridgeConverterTag);
  // Without the key field the state is not converted at all: the new name stays written and the
  // old state remains in place.
  jfieldID key_field = zubsdk::jni::cachedFieldId(env, g_cls_ref_bridge, "sessionKey", "J");
  if (key_field == nullptr) {
    clearPendingException(env, kBridgeConverterTag, "sessionKey");
    return;
  }
  jlong key = env->GetLongField(java_bridge, key_field);
  log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Native to Java - bridge state");
  jobject existing = getObjectField(env, java_bridge, "state", kBridgeStateSignature, kBridgeConverterTag);
  // The session's mirror converts only what changed since its last write;
  // without the session (or for another bridge) the state is converted whole.
  std::shared_ptr<BridgeSession> session = getSessionByKey<BridgeSession>(static_cast<int64_t>(key));
  // The pointer comparison keeps a mirror tied to its own bridge: if the key finds a session
  // holding bridge A while native is B, the full conversion runs. The shared pointer keeps the
  // session, and so its mirror, alive during the write.
  jobject state = session != nullptr && session->getBridge() == native
                      ? session->getStateMirror().write(env, native->get_state(), existing, key)
                      : BridgeState_N2J(env, native->get_state(), existing, key);
  // The old state is an input to both conversions, so it is released only after them. The result
  // must be a separate reference, because it is still used below.
  if (existing != nullptr) {
    env->DeleteLocalRef(existing);
  }
  // A null result leaves the previous Java state in place rather than clearing it.
  if (state != nullptr) {
    log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Native to Java - BridgeState translated, setting to bridge");
    setObjectFieldAndRelease(env, java_bridge, "state", kBridgeStateSignature, state, kBridgeConverterTag);
  } else {
    log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Native to Java - BridgeState was null, not setting to bridge");
  }
  log_bridge_converter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Native to Java - done");
}

}  // namespace jni
}  // namespace zubsdk
