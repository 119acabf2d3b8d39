// The natives of BridgeDiscovery: a search with options reported to a Java
// callback through a BridgeDiscoverySession, and isSearching and stop on the
// object's latest search.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_discovery_BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "support/std/UniqueVectorPtr.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/discovery/BridgeDiscoverySession.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {
namespace {

const char kBridgeDiscoveryTag[] = "BridgeDiscovery";

void log_bridge_discovery_debug(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << kBridgeDiscoveryTag << " - " << text << zubsdk_lib::log::endl;
}

// A Java list of BridgeDiscoveryResult, in the results' order; null when it
// cannot be made.
jobject bridge_discovery_results_to_java(JNIEnv* env, const zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult>& results) {
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(results.size()), g_cls_ref_bridge_discovery_result,
                                           nullptr);
  if (clearPendingException(env, kBridgeDiscoveryTag, "NewObjectArray") || array == nullptr) {
    return nullptr;
  }
  jsize index = 0;
  for (const BridgeDiscoveryResult* result : results) {
    if (result == nullptr) {
      ++index;
      continue;
    }
    log_bridge_discovery_debug(zubsdk_lib::jni::string_format(
        "proccessing result: %s", result->get_ip() != nullptr ? result->get_ip() : ""));
    jstring ip = stringutil::toJava(env, result->get_ip());
    jstring unique_id = stringutil::toJava(env, result->get_unique_id());
    jobject made = constructObject(env, g_cls_ref_bridge_discovery_result, "(Ljava/lang/String;Ljava/lang/String;)V",
                                   kBridgeDiscoveryTag, ip, unique_id);
    for (jobject local : {static_cast<jobject>(ip), static_cast<jobject>(unique_id)}) {
      if (local != nullptr) {
        env->DeleteLocalRef(local);
      }
    }
    if (made != nullptr) {
      env->SetObjectArrayElement(array, index, made);
      env->DeleteLocalRef(made);
    }
    ++index;
  }
  jobject list = util::jArrayTojList(env, array);
  env->DeleteLocalRef(array);
  return list;
}

// The Java side of one report: the results as a list and the code, to the
// session's Java callback, inside a frame that releases every local
// reference the conversion made (the thread stays attached after it).
void call_bridge_discovery_callback(JNIEnv* env, BridgeDiscoverySession* session,
                                    const zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult>& results,
                                    BridgeDiscoveryReturnCode code) {
  ZubJNILocalFrame frame(env);
  if (!frame) {
    return;
  }
  jobject list = bridge_discovery_results_to_java(env, results);
  jobject java_code = nullptr;
  if (zubsdk_lib::jni::g_cls_ref_tools != nullptr) {
    jmethodID resolve = zubsdk::jni::cachedStaticMethodId(env, zubsdk_lib::jni::g_cls_ref_tools, "resolveReturnCode",
                                                          "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;");
    if (!clearPendingException(env, kBridgeDiscoveryTag, "resolveReturnCode") && resolve != nullptr) {
      java_code = env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, resolve, static_cast<jint>(code));
      clearPendingException(env, kBridgeDiscoveryTag, "resolveReturnCode");
    }
  }
  jobject callback = session->getJNICallback();
  if (callback != nullptr) {
    // A throwing callback is described and cleared: nothing may stay
    // pending on this thread.
    ZubJavaDelivery delivery;
    callVoidMethod(env, callback, "onInternalFinished",
                   "(Ljava/util/List;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;)V", kBridgeDiscoveryTag,
                   list, java_code);
  }
}

// The report of one search, on a thread of the core discovery. The session
// lives until this marks it cleanable, which is the last thing done here.
void deliver_bridge_discovery(BridgeDiscoverySession* session,
                              zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results,
                              BridgeDiscoveryReturnCode code) {
  log_bridge_discovery_debug("Executing BridgeDiscoveryCallbackLambda");
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env != nullptr) {
    call_bridge_discovery_callback(env, session, results, code);
    deleteCountedGlobalRef(env, session->getJNICallback());
    session->setJNICallback(nullptr);
    deleteCountedGlobalRef(env, session->getJNIInstance());
    session->setJNIInstance(nullptr);
  }
  session->setCleanable(true);
}

}  // namespace
}  // namespace jni
}  // namespace zubsdk

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_discovery_BridgeDiscovery_searchWithOptionsNative(
    JNIEnv* env, jobject thiz, jint options, jobject callback) {
  std::shared_ptr<zubsdk::jni::BridgeDiscoverySession> older =
      zubsdk::jni::getSession<zubsdk::jni::BridgeDiscoverySession>(thiz);
  if (callback == nullptr) {
    return;
  }
  auto* session = new zubsdk::jni::BridgeDiscoverySession(zubsdk::jni::getKeyFromInstance(thiz),
                                                          zubsdk::jni::newCountedGlobalRef(env, thiz),
                                                          zubsdk::jni::newCountedGlobalRef(env, callback));
  session->setBridgeDiscovery(std::make_unique<zubsdk::BridgeDiscovery>());
  session->setBridgeDiscoveryCallbackLambda(std::make_unique<zubsdk::BridgeDiscoveryCallbackLambda>(
      [session](zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results,
                zubsdk::BridgeDiscoveryReturnCode code) {
        zubsdk::jni::deliver_bridge_discovery(session, std::move(results), code);
      }));
  zubsdk::BridgeDiscovery* discovery = session->getBridgeDiscovery();
  zubsdk::BridgeDiscoveryCallbackLambda* report = session->getBridgeDiscoveryCallbackLambda();
  // The older session first leaves the key, so the stored new one is the
  // one lookups find from here on.
  if (older) {
    older->setKey(0);
  }
  zubsdk::jni::storeSession(session);
  // Held while the search starts: a refusal is reported during search, and
  // the session must outlive this call even when a cleanup runs meanwhile.
  std::shared_ptr<zubsdk::jni::BridgeDiscoverySession> held =
      zubsdk::jni::getSession<zubsdk::jni::BridgeDiscoverySession>(thiz);
  zubsdk::jni::log_bridge_discovery_debug(
      zubsdk_lib::jni::string_format("Start searching with options %i", static_cast<int>(options)));
  discovery->search(static_cast<int>(options), report);
}

JNIEXPORT jboolean JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_discovery_BridgeDiscovery_isSearching(
    JNIEnv*, jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeDiscoverySession> session =
      zubsdk::jni::getSession<zubsdk::jni::BridgeDiscoverySession>(thiz);
  if (!session || session->getBridgeDiscovery() == nullptr) {
    return JNI_FALSE;
  }
  return session->getBridgeDiscovery()->is_searching() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_discovery_BridgeDiscovery_stop(JNIEnv*,
                                                                                                jobject thiz) {
  std::shared_ptr<zubsdk::jni::BridgeDiscoverySession> session =
      zubsdk::jni::getSession<zubsdk::jni::BridgeDiscoverySession>(thiz);
  if (!session || session->getBridgeDiscovery() == nullptr) {
    return;
  }
  if (session->getBridgeDiscovery()->is_searching()) {
    zubsdk::jni::log_bridge_discovery_debug("Stopping search");
    session->getBridgeDiscovery()->stop();
  }
}

}  // extern "C"
