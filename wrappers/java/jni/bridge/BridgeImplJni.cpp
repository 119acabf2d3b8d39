// The natives of domain/BridgeImpl. Each finds the bridge session by the
// Java bridge's key; a refused call is logged and, when it takes a callback,
// answered at once on the calling thread. Callback sessions made here get
// the bridge session's bridge mutex, so their refresh of the Java bridge
// never interleaves with the listeners'.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl.h"
#include "src/bridgeprovider/BridgeProvider.h"
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/File.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/SensorConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace {

using BridgeSessionPtr = std::shared_ptr<zubsdk::jni::BridgeSession>;

// Label handed to the JNI helpers with the name of the member or class being used, so that a Java
// exception cleared along the way can be traced to the bridge natives.
const char kBridgeNativeTag[] = "Bridge";
// Logged for a missing session, and by bridge_native_plain_bridge, createDeviceNative and
// deleteDeviceNative also for a session that holds no bridge; the log line alone does not tell the
// two apart there.
const char kBridgeNoSession[] = "Invalid session, cannot continue. No bridge available.";
const char kBridgeNotInConnection[] = "Bridge not available in connection.";
// This text and the next are shared by the device search, the maintenance operations and
// isConnected, so the words about finding new devices can show up in the log for a backup or a
// firmware update too.
const char kBridgeSearchNoSession[] = "Session has not been found for this bridge, therefore find new devices will not continue.";
const char kBridgeSearchNoBridge[] = "Bridge not found in session, therefore will not continue";
const char kBridgeResourceUnknown[] = "Cannot resolve resource type";

// Takes a std::string so that fixed texts and string_format results go through the same path. The
// type streamed first sets the severity of the whole line.
void log_bridge_native_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "Bridge - " << text
                       << zubsdk_lib::log::endl;
}

// Null when no session is registered for the Java bridge. The returned shared pointer is an owner
// of its own: a caller that keeps it in a local keeps the session, and the native bridge in it,
// alive for the whole call even when another thread runs destroyNative meanwhile.
BridgeSessionPtr bridge_native_session(jobject thiz) {
  return zubsdk::jni::getSession<zubsdk::jni::BridgeSession>(thiz);
}

// Answers a refused operation at once, on this thread.
void bridge_native_answer(jobject callback, jobject java_bridge, zubsdk::ReturnCode code) {
  // This form hands the Java bridge along with the code. The maintenance and search operations use
  // the form without a bridge, so their refusals reach Java with the code alone.
  zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, java_bridge, code);
}

// The core's callback object of a new, stored callback session for
// callback; null without a Java callback (the operation then runs without
// one).
zubsdk::IBridgeResponseCallback* bridge_native_callback(JNIEnv* env, zubsdk::jni::BridgeSession& session,
                                                        jobject callback) {
  // Each call with a callback makes and stores a new session, so it belongs in the final call to
  // the bridge, after the last refusal. Called earlier, a refused operation would leave behind a
  // stored session that no operation ever answers.
  if (callback == nullptr) {
    return nullptr;
  }
  // A shared pointer, held in a local declared outside the lock's block, so the mutex outlives the
  // lock_guard below. The same pointer goes into the new session, which then shares the mutex with
  // the bridge session.
  std::shared_ptr<std::mutex> bridge_mutex = session.getBridgeMutex();
  zubsdk::jni::BridgeResponseCallbackSession* made = nullptr;
  {
    // The weak reference is read under the bridge mutex.
    std::lock_guard<std::mutex> lock(*bridge_mutex);
    // The scope ends right after construction, so the bridge mutex is not held while the session
    // is stored or while the core operation runs.
    made = new zubsdk::jni::BridgeResponseCallbackSession(env, callback, session.getBridgeReference(), bridge_mutex);
  }
  // Fetched before storeSession, because the registry takes the session over there; after that
  // this function uses the core's view alone and no longer touches made.
  zubsdk::IBridgeResponseCallback* core_view = made->get_callback();
  zubsdk::jni::storeSession(made);
  return core_view;
}

// The number is taken over as it stands, without a range check, so the values on the Java side
// must match those of the native enum.
zubsdk::BridgeConnectionType bridge_native_type(jint type) { return static_cast<zubsdk::BridgeConnectionType>(type); }

// Java connection objects of a connection, by the type its options say
// (remote for anything but local).
jobject bridge_native_connection_object(JNIEnv* env, zubsdk::IBridgeConnection* connection, jlong key) {
  // A connection without options counts as remote here. getBridgeConnectionNative filters that
  // case out beforehand and answers null, while getBridgeConnections lets it through and lists a
  // remote object. The caller holds the connection mutex and frees the returned local reference.
  zubsdk::BridgeConnectionOptions* options = connection->get_connection_options();
  if (options != nullptr && options->get_connection_type() == zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL) {
    return zubsdk::jni::LocalBridgeConnection_N2J(env, connection, key);
  }
  return zubsdk::jni::RemoteBridgeConnection_N2J(env, connection, key);
}

// The steps the maintenance operations share: a session with a bridge, or
// the refusal answered (RETURN_CODE_NULL_PARAMETER without a session,
// RETURN_CODE_INTERNAL without a bridge, both without a Java bridge). Null when
// refused.
zubsdk::IBridge* bridge_native_maintenance_bridge(const BridgeSessionPtr& session, jobject callback) {
  // The session is tested before its bridge because the two refusals carry different codes. The
  // pointer returned at the end belongs to the session, so the caller must keep its own
  // BridgeSessionPtr for as long as it uses the bridge.
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoSession);
    zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, zubsdk::RETURN_CODE_NULL_PARAMETER);
    return nullptr;
  }
  if (session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoBridge);
    zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, zubsdk::RETURN_CODE_INTERNAL);
    return nullptr;
  }
  return session->getBridge();
}

// The serial numbers of a Java string array (null for a null array); the
// texts stay in strings, the pointers into them in pointers.
bool bridge_native_serials(JNIEnv* env, jobjectArray serials, std::vector<std::string>* strings,
                           zubsdk_lib::Vector<const char*>* pointers) {
  // False means that there was no array, not that reading failed. An empty array gives true with
  // both lists empty, and the callers then take the overload with serials instead of the plain
  // one.
  if (serials == nullptr) {
    return false;
  }
  jsize count = env->GetArrayLength(serials);
  // Room for all elements up front, so the strings are not moved while the loop adds to them.
  strings->reserve(static_cast<size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                           zubsdk_lib::jni::string_format("reading string element %i", static_cast<int>(i)));
    auto element = static_cast<jstring>(env->GetObjectArrayElement(serials, i));
    // The buffer from toNative is owned here and freed with delete[] at the end of each round; its
    // text is copied into strings before that.
    std::unique_ptr<char[]> text(zubsdk::stringutil::toNative(env, element));
    // An element that gives no text is kept as an empty string, so positions and count stay those
    // of the Java array: three elements with the middle one null give three entries, the second
    // empty.
    strings->emplace_back(text ? text.get() : "");
    if (element != nullptr) {
      // Local references last until the native returns and their table is limited, so a long array
      // would fill it if each round kept its own.
      env->DeleteLocalRef(element);
    }
  }
  // A second pass, once strings has its final size: c_str() pointers taken while the vector could
  // still grow might be left dangling. They hold only while strings lives unchanged, so the caller
  // keeps both until its call to the bridge has returned.
  for (const std::string& text : *strings) {
    pointers->push_back(text.c_str());
  }
  return true;
}

// The resource operations' common refusals; null when refused (answered).
std::unique_ptr<zubsdk::IBridgeResource> bridge_native_resource(JNIEnv* env, const BridgeSessionPtr& session,
                                                                jobject thiz, jobject resource, jobject callback,
                                                                zubsdk::ReturnCode no_bridge_code) {
  // The order of the three checks decides the code. With a session that has no bridge and a
  // resource that cannot be converted, the answer is RETURN_CODE_WRONG_PARAMETER, not
  // no_bridge_code, because the conversion comes before the bridge check.
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_INTERNAL);
    return nullptr;
  }
  // The native copy belongs to the unique_ptr from here on, so the refusal for a missing bridge
  // below frees it without further steps.
  std::unique_ptr<zubsdk::IBridgeResource> native(zubsdk::jni::Resource_J2N(env, resource));
  if (native == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeResourceUnknown);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_WRONG_PARAMETER);
    return nullptr;
  }
  if (session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNotInConnection);
    // The code differs by operation: creating passes RETURN_CODE_WRONG_PARAMETER for this case,
    // updating and deleting pass RETURN_CODE_INTERNAL.
    bridge_native_answer(callback, thiz, no_bridge_code);
    return nullptr;
  }
  return native;
}

// A session with a bridge, or null after logging kBridgeNoSession.
zubsdk::IBridge* bridge_native_plain_bridge(const BridgeSessionPtr& session) {
  if (!session || session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    return nullptr;
  }
  return session->getBridge();
}

}  // namespace

extern "C" {

// Registers the session under the key found in the Java object's sessionKey field, so Java must
// have set that field before this call. The session is stored even when no bridge could be had;
// the other natives then find a session whose getBridge() is null and take their refusal branches.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_createSession(JNIEnv* env,
                                                                                                   jobject thiz,
                                                                                                   jstring identifier) {
  std::unique_ptr<char[]> native_identifier(zubsdk::stringutil::toNative(env, identifier));
  jfieldID key_field = zubsdk::jni::cachedFieldIdOf(env, thiz, "sessionKey", "J");
  if (key_field == nullptr) {
    // A failed field lookup leaves a Java exception pending. It is cleared, so Java sees no error
    // from this call, but no session exists afterwards and later calls on this bridge are refused.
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
  // The session takes over the native bridge and keeps just a weak reference to the Java one, so
  // the registry does not stop the Java bridge from being garbage collected.
  zubsdk::jni::storeSession(
      new zubsdk::jni::BridgeSession(key, zubsdk::jni::ZubJNIWeakRef(env, thiz), std::move(bridge)));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_destroyNative(JNIEnv*,
                                                                                                   jobject thiz) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  // A repeated destroy ends here and is logged as information, not as an error.
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_INFO, "It seems that destroy was already called - no session available");
    return;
  }
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "destroy called");
  session->releaseBridgeReference();
  // The pointer is moved in, so this function keeps no ownership of its own that would prolong the
  // session's life past the release.
  zubsdk::jni::releaseBridgeSession(std::move(session));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_syncNative(JNIEnv* env,
                                                                                                jobject thiz) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    return;
  }
  // Bridge_N2J expects the bridge mutex to be held by its caller. The shared pointer is declared
  // before the lock and so destroyed after it, which keeps the mutex alive until it has been
  // unlocked.
  std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
  std::lock_guard<std::mutex> lock(*bridge_mutex);
  // A session without a bridge passes null here; the converter logs that and leaves the Java
  // bridge as it was.
  zubsdk::jni::Bridge_N2J(env, thiz, session->getBridge());
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_connectNative(JNIEnv*, jobject thiz,
                                                                                                   jint type) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    return zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  // Answers the same code as a missing session, but without a log line, so the log is what
  // separates the two cases.
  if (bridge == nullptr) {
    return zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE;
  }
  // The session itself receives the connection events. It is set before connect, so that events
  // raised while connecting already find it. The bridge gets a plain pointer, which does not count
  // as an owner of the session.
  bridge->set_bridge_connection_callback(session.get());
  return bridge->connect(bridge_native_type(type));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_disconnectNative(JNIEnv*,
                                                                                                      jobject thiz,
                                                                                                      jint type) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    return;
  }
  // There is no return value or callback here, so for Java a refused disconnect looks like an
  // accepted one; the log is the only trace.
  if (session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "No Bridge available to disconnect connections on");
    return;
  }
  session->getBridge()->disconnect(bridge_native_type(type));
}

// Ignores its arguments and changes nothing. The refresh of the Java bridge's state goes through
// syncNative.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateStateNative(JNIEnv*, jobject,
                                                                                                       jobject) {
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Update state - not implemented - use syncNative instead");
}

// A missing session and a missing bridge both answer RETURN_CODE_NO_CONNECTION_AVAILABLE, unlike
// the resource operations, which keep the two apart when updating or deleting.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateConfigurationNative(
    JNIEnv* env, jobject thiz, jobject configuration, jint type, jobject callback, jboolean use_delta) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE);
    return;
  }
  if (session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNotInConnection);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_NO_CONNECTION_AVAILABLE);
    return;
  }
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Update bridge configuration");
  // The native copy is freed when this function returns; the bridge is lent it for the length of
  // the call.
  std::unique_ptr<zubsdk::BridgeConfiguration> native(zubsdk::jni::BridgeConfiguration_J2N(env, configuration));
  session->getBridge()->update_configuration(native.get(), bridge_native_type(type),
                                             bridge_native_callback(env, *session, callback), use_delta == JNI_TRUE);
}

// The log line comes before the checks, so it shows the attempt even when the operation is
// refused. bridge_native_resource has already answered the callback when it gives null, hence the
// bare return.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_createResourceNative(
    JNIEnv* env, jobject thiz, jobject resource, jint type, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Create resource");
  std::unique_ptr<zubsdk::IBridgeResource> native =
      bridge_native_resource(env, session, thiz, resource, callback, zubsdk::RETURN_CODE_WRONG_PARAMETER);
  if (native == nullptr) {
    return;
  }
  // getBridge() needs no test of its own here: a non-null result from bridge_native_resource means
  // that session and bridge were both there.
  session->getBridge()->create_resource(native.get(), bridge_native_type(type),
                                        bridge_native_callback(env, *session, callback));
}

// The long name is the JNI form for an overloaded native: after the double underscore come the
// encoded parameter types. It must change together with the Java signature, or the method is no
// longer found at run time.
JNIEXPORT void JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateResourceNative__Lcom_tarnell_lighting_zub_sdk_wrapper_domain_resource_BridgeResource_2ILcom_tarnell_lighting_zub_sdk_wrapper_connection_BridgeResponseCallback_2Z(
    JNIEnv* env, jobject thiz, jobject resource, jint type, jobject callback, jboolean use_delta) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  std::unique_ptr<zubsdk::IBridgeResource> native =
      bridge_native_resource(env, session, thiz, resource, callback, zubsdk::RETURN_CODE_INTERNAL);
  if (native == nullptr) {
    return;
  }
  session->getBridge()->update_resource(native.get(), bridge_native_type(type),
                                        bridge_native_callback(env, *session, callback), use_delta == JNI_TRUE);
}

// Overload that takes a second resource as well. It needs no session, because its answer is the
// same whatever the bridge's condition.
JNIEXPORT void JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateResourceNative__Lcom_tarnell_lighting_zub_sdk_wrapper_domain_resource_BridgeResource_2Lcom_tarnell_lighting_zub_sdk_wrapper_domain_resource_BridgeResource_2ILcom_tarnell_lighting_zub_sdk_wrapper_connection_BridgeResponseCallback_2Z(
    JNIEnv*, jobject thiz, jobject, jobject, jint, jobject callback, jboolean) {
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Update resource, with original resource - not implemented");
  // A caller waiting for its answer would otherwise wait for good.
  bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_NOT_IMPLEMENTED);
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_deleteResourceNative(
    JNIEnv* env, jobject thiz, jobject resource, jint type, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Delete resource");
  std::unique_ptr<zubsdk::IBridgeResource> native =
      bridge_native_resource(env, session, thiz, resource, callback, zubsdk::RETURN_CODE_INTERNAL);
  if (native == nullptr) {
    return;
  }
  // Both the identifier object and its text may be null, and a null given to %s is undefined, so
  // either case is logged as an empty text.
  const zubsdk::clip::String* identifier = native->get_identifier();
  log_bridge_native_line(
      zubsdk_lib::log::LOG_TYPE_DEBUG,
      zubsdk_lib::jni::string_format("delete resource type %i - identifier %s", static_cast<int>(native->get_type()),
                                     identifier != nullptr && identifier->get() != nullptr ? identifier->get() : ""));
  session->getBridge()->delete_resource(native.get(), bridge_native_type(type),
                                        bridge_native_callback(env, *session, callback));
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_setQueueOptionsNative(
    JNIEnv* env, jobject thiz, jobject options) {
  // The bridge is checked before the options, so a call that lacks both answers
  // RETURN_CODE_INTERNAL and not RETURN_CODE_NULL_PARAMETER.
  zubsdk::IBridge* bridge = bridge_native_plain_bridge(bridge_native_session(thiz));
  if (bridge == nullptr) {
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  std::unique_ptr<zubsdk::QueueOptions> native = zubsdk::jni::QueueOptions_J2N(env, options);
  // set_queue_options takes a reference, so options that gave no native object have to be turned
  // away before the dereference.
  if (native == nullptr) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  return bridge->set_queue_options(*native);
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_setQueueTypeNative(JNIEnv*,
                                                                                                        jobject thiz,
                                                                                                        jint type) {
  zubsdk::IBridge* bridge = bridge_native_plain_bridge(bridge_native_session(thiz));
  if (bridge == nullptr) {
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  return bridge->set_queue_type(static_cast<zubsdk::QueueType>(type));
}

// Answers null without a session or when the list could not be made, and an empty list when the
// session has no bridge. Java code has to be ready for both.
JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_getBridgeConnections(
    JNIEnv* env, jobject thiz) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    return nullptr;
  }
  // Each step runs only when the one before gave something, because most JNI calls must not be
  // made while an exception is pending. A failure anywhere in the chain ends with add null, so a
  // single test below covers them all.
  jclass list_class = env->FindClass("java/util/ArrayList");
  jobject list = list_class != nullptr ? zubsdk::jni::constructObject(env, list_class, "()V", kBridgeNativeTag) : nullptr;
  jmethodID add =
      list != nullptr ? zubsdk::jni::cachedMethodId(env, list_class, "add", "(Ljava/lang/Object;)Z") : nullptr;
  if (list_class != nullptr) {
    env->DeleteLocalRef(list_class);
  }
  if (add == nullptr) {
    zubsdk::jni::clearPendingException(env, kBridgeNativeTag, "ArrayList");
    return list;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  if (bridge == nullptr) {
    return list;
  }
  // addBridgeConnectionNative and removeBridgeConnection take this same mutex, so neither can
  // change the bridge's connections or take one away during the loop.
  std::shared_ptr<std::mutex> connection_mutex = session->getBridgeConnectionMutex();
  std::lock_guard<std::mutex> lock(*connection_mutex);
  for (zubsdk::IBridgeConnection* connection : bridge->get_bridge_connections()) {
    jobject java_connection = bridge_native_connection_object(env, connection, static_cast<jlong>(session->getKey()));
    // A connection whose conversion gives null is still added, as a null element, since ArrayList
    // accepts nulls.
    env->CallBooleanMethod(list, add, java_connection);
    // Cleared in every round: an exception left by add would otherwise be pending during the JNI
    // calls of the next connection.
    zubsdk::jni::clearPendingException(env, kBridgeNativeTag, "ArrayList.add");
    if (java_connection != nullptr) {
      env->DeleteLocalRef(java_connection);
    }
  }
  return list;
}

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_getBridgeConnectionNative(
    JNIEnv* env, jobject thiz, jint type) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session || session->getBridge() == nullptr) {
    return nullptr;
  }
  // Held until the Java object is finished, not just for the lookup: the connection pointer is
  // borrowed from the bridge, and removeBridgeConnection could take it away while it is being
  // converted.
  std::shared_ptr<std::mutex> connection_mutex = session->getBridgeConnectionMutex();
  std::lock_guard<std::mutex> lock(*connection_mutex);
  zubsdk::IBridgeConnection* connection = session->getBridge()->get_bridge_connection(bridge_native_type(type));
  if (connection == nullptr || connection->get_connection_options() == nullptr) {
    return nullptr;
  }
  return bridge_native_connection_object(env, connection, static_cast<jlong>(session->getKey()));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_createDeviceNative(
    JNIEnv* env, jobject thiz, jobject device, jint type, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session || session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_WRONG_PARAMETER);
    return;
  }
  // Starts out false, so a null device, a device without isOfType and a throwing isOfType all end
  // in the same refusal below, with RETURN_CODE_NULL_PARAMETER.
  jboolean is_sensor = JNI_FALSE;
  if (device != nullptr) {
    jmethodID is_of_type = zubsdk::jni::cachedMethodIdOf(env, device, "isOfType", "(I)Z");
    if (is_of_type == nullptr) {
      zubsdk::jni::clearPendingException(env, kBridgeNativeTag, "isOfType");
    } else {
      is_sensor = env->CallBooleanMethod(device, is_of_type, static_cast<jint>(zubsdk::DOMAIN_TYPE_SENSOR));
      // The value returned by a Java call that threw means nothing, so it is set back to false.
      if (zubsdk::jni::clearPendingException(env, kBridgeNativeTag, "isOfType")) {
        is_sensor = JNI_FALSE;
      }
    }
  }
  if (is_sensor != JNI_TRUE) {
    // Only sensors can be made on the bridge; the caller still hears why
    // nothing happened.
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Create device: only a sensor can be created");
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_NULL_PARAMETER);
    return;
  }
  std::unique_ptr<zubsdk::Sensor> native(zubsdk::jni::Sensor_J2N(env, device));
  session->getBridge()->create_device(native.get(), bridge_native_type(type),
                                      bridge_native_callback(env, *session, callback));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_deleteDeviceNative(
    JNIEnv* env, jobject thiz, jobject device, jint type, jobject callback) {
  // Tested before the session, so a null device answers RETURN_CODE_NULL_PARAMETER even when there
  // is no session; a missing session or bridge gives RETURN_CODE_WRONG_PARAMETER.
  if (device == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "parameter Device was null, cannot delete device");
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_NULL_PARAMETER);
    return;
  }
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session || session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeNoSession);
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_WRONG_PARAMETER);
    return;
  }
  std::unique_ptr<zubsdk::IDevice> native(zubsdk::jni::Device_J2N(env, device));
  if (native == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Delete device encountered unknown device type - cannot delete");
    bridge_native_answer(callback, thiz, zubsdk::RETURN_CODE_WRONG_PARAMETER);
    return;
  }
  session->getBridge()->delete_device(native.get(), bridge_native_type(type),
                                      bridge_native_callback(env, *session, callback));
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_addBridgeConnectionNative(
    JNIEnv* env, jobject thiz, jobject connection) {
  const int type = zubsdk::jni::BridgeConnection_GetType(env, connection);
  // The options are read for the two types that have a converter. For any other type both
  // java_options and options stay null, and the call ends in the same refusal as a failed
  // conversion.
  jobject java_options = type == zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL || type == zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE
                             ? zubsdk::jni::getObjectField(env, connection, "bridgeConnectionOptions",
                                                           "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
                                                           "BridgeConnectionOptions;",
                                                           kBridgeNativeTag)
                             : nullptr;
  std::unique_ptr<zubsdk::BridgeConnectionOptions> options;
  if (type == zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE) {
    options = zubsdk::jni::RemoteBridgeConnectionOptions_J2N(env, java_options);
  } else if (type == zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL) {
    options = zubsdk::jni::LocalBridgeConnectionOptions_J2N(env, java_options);
  }
  if (java_options != nullptr) {
    env->DeleteLocalRef(java_options);
  }
  if (options == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Could not retrieve bridge connection options, abort");
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  // Looked up after the options, so when both are missing the log names the options; the code is
  // RETURN_CODE_NULL_PARAMETER either way.
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                           "Session has not been found for this bridge, therefore connect will not continue.");
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  // Only tested against null in this function. It is declared outside the block so that the
  // connection mutex is released before the Java field is written.
  zubsdk::IBridgeConnection* made = nullptr;
  {
    std::shared_ptr<std::mutex> connection_mutex = session->getBridgeConnectionMutex();
    std::lock_guard<std::mutex> lock(*connection_mutex);
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Adding connection to bridge");
    if (session->getBridge() != nullptr) {
      made = zubsdk::BridgeConnectionProvider::get_bridge_connection(session->getBridge(), options.get());
    }
  }
  if (made == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Connection is null");
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  jfieldID key_field = zubsdk::jni::cachedFieldIdOf(env, connection, "sessionKey", "J");
  if (key_field == nullptr) {
    zubsdk::jni::clearPendingException(env, kBridgeNativeTag, "sessionKey");
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  // Ties the Java connection to this bridge's session. It is the same key that
  // getBridgeConnections and getBridgeConnectionNative give to the connection objects they make.
  env->SetLongField(connection, key_field, static_cast<jlong>(session->getKey()));
  return zubsdk::RETURN_CODE_SUCCESS;
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_removeBridgeConnection(
    JNIEnv* env, jobject thiz, jobject connection) {
  if (connection == nullptr) {
    return;
  }
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "BridgeSession not found - bridge not known");
    return;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  if (bridge == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Native bridge does not exist yet");
    return;
  }
  // The connection to remove is found by its type alone. The Java object passed in is not compared
  // with anything, so any connection object of that type removes the one the bridge holds.
  const int type = zubsdk::jni::BridgeConnection_GetType(env, connection);
  zubsdk::IBridgeConnection* removed = nullptr;
  {
    std::shared_ptr<std::mutex> connection_mutex = session->getBridgeConnectionMutex();
    std::lock_guard<std::mutex> lock(*connection_mutex);
    zubsdk::IBridgeConnection* held = bridge->get_bridge_connection(bridge_native_type(type));
    if (held == nullptr) {
      log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Native bridge connection not found");
      return;
    }
    // The bridge gets the address of this variable and may change it, so what happens afterwards
    // goes by removed and not by held.
    removed = held;
    if (bridge->remove_bridge_connection(&removed)) {
      return;
    }
  }
  // Refused (not disconnected in time): the connection is no longer the
  // bridge's and stays with the session until it goes.
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                         "Native bridge connection could not be removed in time, it is kept until the bridge goes");
  // Runs after the block has ended, so the connection mutex is already free while the session
  // takes the connection over.
  session->keepRemovedConnection(removed);
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_findNewDevicesNative(
    JNIEnv* env, jobject thiz, jobjectArray serials, jint type, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoSession);
    zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, zubsdk::RETURN_CODE_NULL_PARAMETER);
    return;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  if (bridge == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoBridge);
    zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, zubsdk::RETURN_CODE_INTERNAL);
    return;
  }
  // Stays null without a Java callback; the search then runs with no one to report to.
  zubsdk::jni::FoundDevicesCallbackSession* found = nullptr;
  if (callback != nullptr) {
    found = new zubsdk::jni::FoundDevicesCallbackSession(env, callback);
    // Set before the session is stored, so it is never in the registry without the key of its
    // bridge session.
    found->setKey(session->getKey());
    zubsdk::jni::storeSession(found);
  }
  // Both lists live until the function returns, and pointers refers to the texts in strings, so
  // strings must not change before the search has been started.
  std::vector<std::string> strings;
  zubsdk_lib::Vector<const char*> pointers;
  // A null array starts the open search. An empty array does not: it takes the call with serials,
  // with a list of length 0.
  if (!bridge_native_serials(env, serials, &strings, &pointers)) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Starting find new devices");
    bridge->find_new_devices(bridge_native_type(type), found);
    return;
  }
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Starting find new devices, with hex codes");
  bridge->find_new_devices(pointers, bridge_native_type(type), found);
}

// Takes no callback, so a refusal and the bridge's own result both come back as the return value.
// The serials are told apart as in findNewDevicesNative: null extends the open search, an array of
// any length passes its list.
JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_extendFindNewDevicesNative(
    JNIEnv* env, jobject thiz, jobjectArray serials) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoSession);
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  zubsdk::IBridge* bridge = session->getBridge();
  if (bridge == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoBridge);
    return zubsdk::RETURN_CODE_INTERNAL;
  }
  std::vector<std::string> strings;
  zubsdk_lib::Vector<const char*> pointers;
  if (!bridge_native_serials(env, serials, &strings, &pointers)) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Extending find new devices");
    return bridge->extend_find_new_devices();
  }
  log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Extending find new devices, with hex codes");
  return bridge->extend_find_new_devices(pointers);
}

// False also stands for a missing session or a missing bridge, so it does not prove that a bridge
// exists and is offline.
JNIEXPORT jboolean JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_isConnected(JNIEnv*,
                                                                                                     jobject thiz) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  if (!session) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoSession);
    return JNI_FALSE;
  }
  if (session->getBridge() == nullptr) {
    log_bridge_native_line(zubsdk_lib::log::LOG_TYPE_ERROR, kBridgeSearchNoBridge);
    return JNI_FALSE;
  }
  return session->getBridge()->get_is_connected() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateFirmwareNative(
    JNIEnv* env, jobject thiz, jint type, jobject callback) {
  // Kept in a local and not passed on as a temporary, because the bridge pointer returned next is
  // valid only as long as its session lives.
  BridgeSessionPtr session = bridge_native_session(thiz);
  zubsdk::IBridge* bridge = bridge_native_maintenance_bridge(session, callback);
  if (bridge != nullptr) {
    bridge->update_firmware(bridge_native_type(type), bridge_native_callback(env, *session, callback));
  }
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_updateFirmwareWithFileNative(
    JNIEnv* env, jobject thiz, jbyteArray content, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  zubsdk::IBridge* bridge = bridge_native_maintenance_bridge(session, callback);
  if (bridge == nullptr) {
    return;
  }
  std::vector<char> bytes;
  zubsdk::File file;
  if (content != nullptr) {
    // Sized before data() is taken, since resizing may move the buffer. A Java array of 3 bytes
    // gives size 3 and copies the region from 0 to 3; an empty one skips the copy and passes size
    // 0. With a null array the file is handed over as it was constructed.
    bytes.resize(static_cast<size_t>(env->GetArrayLength(content)));
    if (!bytes.empty()) {
      env->GetByteArrayRegion(content, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    }
    file.data = bytes.data();
    file.size = bytes.size();
  }
  // The bridge copies the bytes before it returns.
  bridge->update_firmware(&file, bridge_native_callback(env, *session, callback));
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_startBackupNative(
    JNIEnv* env, jobject thiz, jint type, jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  zubsdk::IBridge* bridge = bridge_native_maintenance_bridge(session, callback);
  if (bridge != nullptr) {
    bridge->start_backup(bridge_native_type(type), bridge_native_callback(env, *session, callback));
  }
}

// Same path as startBackupNative, with the same refusals and callback; the two differ just in the
// bridge operation they call.
JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_backupNative(JNIEnv* env,
                                                                                                  jobject thiz,
                                                                                                  jint type,
                                                                                                  jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  zubsdk::IBridge* bridge = bridge_native_maintenance_bridge(session, callback);
  if (bridge != nullptr) {
    bridge->backup(bridge_native_type(type), bridge_native_callback(env, *session, callback));
  }
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_domain_BridgeImpl_restoreNative(JNIEnv* env,
                                                                                                   jobject thiz,
                                                                                                   jbyteArray backup,
                                                                                                   jint type,
                                                                                                   jobject callback) {
  BridgeSessionPtr session = bridge_native_session(thiz);
  zubsdk::IBridge* bridge = bridge_native_maintenance_bridge(session, callback);
  if (bridge == nullptr) {
    return;
  }
  // The bytes name the bridge whose stored backup is sent.
  std::unique_ptr<char[]> bridge_id(backup != nullptr ? zubsdk::stringutil::ByteArrayToString(env, backup) : nullptr);
  bridge->restore(bridge_id.get(), bridge_native_type(type), bridge_native_callback(env, *session, callback));
}

}  // extern "C"
