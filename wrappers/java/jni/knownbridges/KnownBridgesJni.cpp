// The natives of KnownBridges: the stored list of known bridges and the
// per-bridge stores (model and user name) by unique id. A null id reaches
// no store: the removals answer RETURN_CODE_NULL_PARAMETER and the retrievals
// null. The stored user name is handed to Java by design and never logged here.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/knownbridges/KnownBridges.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/knownbridges/KnownBridgeConverter.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

const jint kKnownBridgesNullIdCode = -101;

// The id's text (null for a null id); deletes the argument's local
// reference, as every known-bridges native does before it returns.
std::unique_ptr<char[]> known_bridges_take_id(JNIEnv* env, jstring id) {
  std::unique_ptr<char[]> text(id != nullptr ? zubsdk::stringutil::toNative(env, id) : nullptr);
  if (id != nullptr) {
    env->DeleteLocalRef(id);
  }
  return text;
}

// Runs operation on the id's text; RETURN_CODE_NULL_PARAMETER without one.
template <typename Operation>
jint known_bridges_code_for_id(JNIEnv* env, jstring id, Operation operation) {
  std::unique_ptr<char[]> text = known_bridges_take_id(env, id);
  if (!text) {
    return kKnownBridgesNullIdCode;
  }
  return static_cast<jint>(operation(text.get()));
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_getAll(JNIEnv* env,
                                                                                                    jclass) {
  zubsdk_lib::Vector<zubsdk::KnownBridge> entries = zubsdk::KnownBridges::get_all();
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(entries.size()), zubsdk::jni::g_cls_ref_known_bridge,
                                           nullptr);
  if (zubsdk::jni::clearPendingException(env, "KnownBridges", "NewObjectArray") || array == nullptr) {
    return nullptr;
  }
  jsize index = 0;
  for (const zubsdk::KnownBridge& entry : entries) {
    jobject made = zubsdk::jni::KnownBridge_N2J(env, entry);
    if (made != nullptr) {
      env->SetObjectArrayElement(array, index, made);
      env->DeleteLocalRef(made);
    }
    ++index;
  }
  jobject list = zubsdk::util::jArrayTojList(env, array);
  env->DeleteLocalRef(array);
  return list;
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_forgetBridgeNative(
    JNIEnv* env, jclass, jstring id) {
  return known_bridges_code_for_id(env, id, [](const char* text) { return zubsdk::KnownBridges::forget_bridge(text); });
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_forgetAllBridgesNative(
    JNIEnv*, jclass) {
  return static_cast<jint>(zubsdk::KnownBridges::forget_all_bridges());
}

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_retrieveBridgeState(
    JNIEnv* env, jclass, jstring id) {
  std::unique_ptr<char[]> text = known_bridges_take_id(env, id);
  if (!text) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::BridgeState> state = zubsdk::KnownBridges::retrieve_bridge_state(text.get());
  if (!state) {
    return nullptr;
  }
  // Key 0: the Java state belongs to no bridge session, so natives that look
  // one up through it refuse.
  jobject java_state = zubsdk::jni::constructObject(env, zubsdk::jni::g_cls_ref_bridge_state, "(J)V", "KnownBridges",
                                                    static_cast<jlong>(0));
  if (java_state == nullptr) {
    return nullptr;
  }
  jobject written = zubsdk::jni::BridgeState_N2J(env, state.get(), java_state, 0);
  if (written != nullptr) {
    env->DeleteLocalRef(written);
  }
  return java_state;
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_retrieveWhitelistEntry(
    JNIEnv* env, jclass, jstring id) {
  std::unique_ptr<char[]> text = known_bridges_take_id(env, id);
  if (!text) {
    return nullptr;
  }
  std::unique_ptr<char[]> user_name = zubsdk::KnownBridges::retrieve_whitelist_entry(text.get());
  return user_name ? zubsdk::stringutil::toJava(env, user_name.get()) : nullptr;
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_removeBridgeStateNative(
    JNIEnv* env, jclass, jstring id) {
  return known_bridges_code_for_id(env, id,
                                   [](const char* text) { return zubsdk::KnownBridges::remove_bridge_state(text); });
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knownbridges_KnownBridges_removeWhitelistEntryNative(
    JNIEnv* env, jclass, jstring id) {
  return known_bridges_code_for_id(
      env, id, [](const char* text) { return zubsdk::KnownBridges::remove_whitelist_entry(text); });
}

}  // extern "C"
