/*
 * Copies one KnownBridge entry into a new Java object, with three texts as byte arrays and two
 * times in milliseconds, and releases the text references before returning.
 */
#include "wrappers/java/jni/knownbridges/KnownBridgeConverter.h"

#include "src/knownbridges/KnownBridge.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

jobject KnownBridge_N2J(JNIEnv* env, const KnownBridge& entry) {
  jbyteArray unique_id = stringutil::StringToByteArray(env, entry.get_unique_id());
  jbyteArray ip_address = stringutil::StringToByteArray(env, entry.get_ip_address());
  jbyteArray name = stringutil::StringToByteArray(env, entry.get_name());
  // The two J parameters are the first connection, then the last; both are 64-bit numbers, so only
  // their order tells them apart.
  jobject made = constructObject(env, g_cls_ref_known_bridge, "([B[B[BJJ)V", "KnownBridges", unique_id, ip_address,
                                 name, static_cast<jlong>(entry.get_first_connected().get_time_ms()),
                                 static_cast<jlong>(entry.get_last_connected().get_time_ms()));
  for (jobject local : {unique_id, ip_address, name}) {
    if (local != nullptr) {
      env->DeleteLocalRef(local);
    }
  }
  return made;
}

}  // namespace jni
}  // namespace zubsdk
