/*
 * Carries connection events, connection errors and state updates from the native bridge to the
 * Java listeners, and tears the native side down. Each event takes the callback mutex, obtains a
 * JNI environment, turns the weakly held listener into a local reference, converts its arguments
 * and calls Java, clearing any exception the listener throws. The Java bridge is refreshed on the
 * way, under a mutex of its own. Teardown starts when releaseBridgeSession passes the session to
 * the registry; destroy then deletes the bridge first, because events may still arrive until it is
 * gone.
 */
#include "wrappers/java/jni/common/BridgeSession.h"

#include <memory>
#include <string>

#include "src/EnumNames.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/error/ErrorConverters.h"
#include "wrappers/java/jni/util/JavaLists.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {

namespace {

// Field names and signatures must match the Java bridge class exactly, since JNI finds fields by
// these strings and a mismatch only shows at run time.
const char kConnectionListenerField[] = "connectionCallback";
const char kConnectionListenerSig[] =
    "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionInternalCallback;";
const char kStateListenerField[] = "stateUpdatedCallback";
const char kStateListenerSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedCallback;";
const char kConnectionOptionsMissing[] = "OnConnectionEvent: Bridge connection options are null, cannot translate";
const char kConnectionEventSig[] =
    "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;Lcom/tarnell/lighting/zub/sdk/wrapper/"
    "connection/ConnectionEvent;)V";
// The errors arrive in Java as a java.util.List, so the native array is turned into a list before
// the call.
const char kConnectionErrorSig[] =
    "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;Ljava/util/List;)V";
const char kStateEventSig[] =
    "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
    "BridgeStateUpdatedEvent;)V";

void log_bridge_session_line(const std::string& text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "BridgeSession - " << text << zubsdk_lib::log::endl;
}

void log_bridge_session_typed(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "BridgeSession - " << text
                       << zubsdk_lib::log::endl;
}

// The names go into %s formats, where a null pointer would be undefined behaviour.
const char* bridge_session_name_or_null(const char* name) { return name != nullptr ? name : "(nullptr)"; }

// True, with an error logged, when the listener for what (held weakly) has
// been collected: the event goes unhandled.
bool listener_gone(const ZubJNILocalRef<jobject>& listener, const char* what, long long key, const char* event_name) {
  // Tells a collected listener from one that was never set; callers have handled the unset case
  // through listener_of before they come here.
  if (listener) return false;
  log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR,
                           zubsdk_lib::jni::string_format(
                               "Callback for %s does not exist anymore on session %lli - unhandled event %s", what, key,
                               event_name));
  return true;
}

// The static "fromValue" of a cached Java enumeration; a new local
// reference, or null.
jobject bridge_session_enum_value(JNIEnv* env, jclass cls, const char* signature, int value) {
  // The class comes from the cache and may be null; the listener is then still called, with a null
  // event.
  if (cls == nullptr) {
    return nullptr;
  }
  jmethodID from_value = cachedStaticMethodId(env, cls, "fromValue", signature);
  if (from_value == nullptr) {
    // A failed lookup leaves an exception pending, and further JNI calls must not be made until it
    // is cleared.
    clearPendingException(env, "BridgeSession", "fromValue");
    return nullptr;
  }
  jobject constant = env->CallStaticObjectMethod(cls, from_value, static_cast<jint>(value));
  // fromValue is Java code and can throw; whatever it returned is then not used.
  if (clearPendingException(env, "BridgeSession", "fromValue")) {
    return nullptr;
  }
  return constant;
}

}  // namespace

// Only stores what it is given; the listeners stay unset until their setters run, and _cleanable
// starts false, so destroy does nothing until someone allows it.
BridgeSession::BridgeSession(int64_t key, ZubJNIWeakRef java_bridge, std::unique_ptr<IBridge> bridge)
    : _key(key),
      _bridge(std::move(bridge)),
      _java_bridge(std::move(java_bridge)),
      _bridge_mutex(std::make_shared<std::mutex>()),
      _bridge_connection_mutex(std::make_shared<std::mutex>()),
      _state_mirror(std::make_unique<BridgeStateMirror>()) {
  log_bridge_session_line(zubsdk_lib::jni::string_format("Created BridgeSession %lli", static_cast<long long>(key)));
}

// Defined here rather than in the header, where BridgeStateMirror is only declared: the unique_ptr
// needs the complete type to delete it.
BridgeSession::~BridgeSession() = default;

// Once this has run, refreshes return an empty reference and listeners set later are no longer
// stored in the Java bridge.
void BridgeSession::releaseBridgeReference() {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  _java_bridge.reset();
}

void BridgeSession::keep_listener_in_java_bridge(JNIEnv* env, const char* field, const char* signature,
                                                 jobject callback) {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  // The local reference keeps the Java bridge from being collected while its field is written.
  ZubJNILocalRef<jobject> java_bridge(_java_bridge.lock(env));
  if (!java_bridge) {
    return;  // closed or collected: nothing will ask for the listener
  }
  jfieldID id = cachedFieldId(env, g_cls_ref_bridge, field, signature);
  if (id == nullptr) {
    clearPendingException(env, "BridgeSession", field);
    return;
  }
  // A null callback is written as well: it clears the field and with it the strong reference to
  // the old listener.
  env->SetObjectField(java_bridge.get(), id, callback);
}

void BridgeSession::set_listener(JNIEnv* env, const char* field, const char* signature, jobject callback,
                                 ZubJNIWeakRef* weak, bool* set) {
  // Done before the weak reference is made and outside the listener mutex, because it takes the
  // bridge mutex and the two are never held together.
  keep_listener_in_java_bridge(env, field, signature, callback);
  ZubJNIWeakRef made(env, callback);
  ZubJNIWeakRef replaced;  // deleted when this scope ends, outside the lock
  // Not the callback mutex: a listener call under way holds that one, and
  // may itself be what sets the listener.
  std::lock_guard<std::mutex> lock(_listener_mutex);
  // Reference and flag change under one lock, so listener_of cannot see the new listener with the
  // old flag. Without the flag a cleared listener would look like a collected one.
  replaced = std::move(*weak);
  *weak = std::move(made);
  *set = callback != nullptr;
}

void BridgeSession::setBridgeStateUpdatedCallback(JNIEnv* env, jobject callback) {
  set_listener(env, kStateListenerField, kStateListenerSig, callback, &_state_callback, &_state_callback_set);
}

void BridgeSession::setBridgeConnectionCallback(JNIEnv* env, jobject callback) {
  set_listener(env, kConnectionListenerField, kConnectionListenerSig, callback, &_connection_callback,
               &_connection_callback_set);
}

// Returns null both for a listener that was never set and for a collected one; listener_of is the
// variant that tells them apart.
jobject BridgeSession::getBridgeConnectionCallback(JNIEnv* env) const {
  std::lock_guard<std::mutex> lock(_listener_mutex);
  return _connection_callback.lock(env);
}

// weak and set are passed by reference so that both are read after the lock is taken; a flag
// passed by value would be read before it.
bool BridgeSession::listener_of(JNIEnv* env, const ZubJNIWeakRef& weak, const bool& set, jobject* listener) const {
  std::lock_guard<std::mutex> lock(_listener_mutex);
  // The weak reference stays valid until the session replaces or deletes it,
  // so only its object can be gone (and the VM refuses to type a weak
  // reference whose object is gone).
  *listener = set ? weak.lock(env) : nullptr;
  return set;
}

void BridgeSession::keepRemovedConnection(IBridgeConnection* connection) {
  if (connection == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> lock(*_bridge_connection_mutex);
  // The vector owns the connection from here on, so the same pointer must not be handed over
  // twice: each entry deletes its own.
  _removed_connections.emplace_back(connection);
}

ZubJNIGlobalRef<jobject> BridgeSession::refresh_java_bridge_locked(JNIEnv* env, IBridge* bridge) {
  std::lock_guard<std::mutex> lock(*_bridge_mutex);
  // Empty after releaseBridgeReference, which is an ordinary state during close and not an error.
  if (!_java_bridge) {
    return ZubJNIGlobalRef<jobject>();
  }
  // Taken over as it is: the holder deletes the counted reference.
  ZubJNIGlobalRef<jobject> java_bridge(env, newCountedGlobalRef(env, _java_bridge.get()));
  // A null java_bridge means the object was collected. The mutex stays held during the conversion,
  // so two refreshes cannot write the same Java object at once.
  if (java_bridge && bridge != nullptr) {
    Bridge_N2J(env, java_bridge.get(), bridge);
  }
  return java_bridge;
}

// Checks the listener before it converts anything, so an event that nobody listens to costs no
// conversion and does not refresh the Java bridge.
void BridgeSession::on_connection_event(IBridgeConnection* connection, ConnectionEvent event) {
  // Held until the method returns, Java call included, so a slow listener delays the session's
  // other events.
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  log_bridge_session_line("onConnectionEvent");
  // Provides the JNIEnv for this thread; without one nothing can be delivered and the event is
  // dropped.
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  const char* event_name = bridge_session_name_or_null(EnumNames::lookup(event));
  const long long key = static_cast<long long>(_key.load());
  jobject found = nullptr;
  if (!listener_of(env, _connection_callback, _connection_callback_set, &found)) {
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_INFO,
                             zubsdk_lib::jni::string_format(
                                 "Callback not set for connection events and errors on session %lli - unhandled event %s",
                                 key, event_name));
    return;
  }
  // Takes over the local reference from listener_of, so every return below frees it. On the unset
  // path above found is null and there is nothing to free.
  ZubJNILocalRef<jobject> listener(found);
  if (listener_gone(listener, "connection events and errors", key, event_name)) {
    return;
  }
  // Looked up on the callback interface, so one cached id serves every listener class that
  // implements it.
  jmethodID method =
      cachedMethodId(env, g_cls_ref_i_connection_callback, "onInternalConnectionEvent", kConnectionEventSig);
  if (method == nullptr) {
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "method onConnectionEvent not found");
    return;
  }
  log_bridge_session_line(zubsdk_lib::jni::string_format("preparing parameters for onConnnectionEvent %s", event_name));
  ZubJNILocalRef<jobject> java_event(bridge_session_enum_value(
      env, g_cls_ref_connection_event_enum, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ConnectionEvent;",
      static_cast<int>(event)));
  ZubJNILocalRef<jobject> java_connection(BridgeConnection_N2J(
      env, connection, static_cast<jlong>(key), kConnectionOptionsMissing));
  // The bridge the connection belongs to lives while this listener call
  // runs (its removal waits for the call).
  ZubJNIGlobalRef<jobject> java_bridge =
      refresh_java_bridge_locked(env, connection != nullptr ? connection->get_bridge() : nullptr);
  log_bridge_session_line("Calling the onConnectionEvent on java");
  {
    // Marks the thread as being inside a delivery. If the listener closes the bridge,
    // releaseBridgeSession sees this and does not wait for a teardown that itself waits for this
    // call.
    ZubJavaDelivery delivery;
    env->CallVoidMethod(listener.get(), method, java_connection.get(), java_event.get());
    // An exception from the listener ends here; left pending, it would spoil the JNI calls that
    // follow on this thread.
    clearPendingException(env, "BridgeSession", "onInternalConnectionEvent");
  }
  log_bridge_session_line("Cleaning up after event");
  log_bridge_session_line("Detaching current thread");
}

// Follows the steps of on_connection_event with a list of errors in place of the event. It owns
// errors, which are freed when it returns.
void BridgeSession::on_connection_error(IBridgeConnection* connection,
                                        zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  log_bridge_session_line("onConnectionError");
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  const long long key = static_cast<long long>(_key.load());
  jobject found = nullptr;
  if (!listener_of(env, _connection_callback, _connection_callback_set, &found)) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_INFO,
        zubsdk_lib::jni::string_format("Callback not set for connection events and errors on session %lli - unhandled error",
                                       key));
    return;
  }
  ZubJNILocalRef<jobject> listener(found);
  if (!listener) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format(
            "Callback for connection events and errors does not exist anymore on session %lli - unhandled error", key));
    return;
  }
  jmethodID method =
      cachedMethodId(env, g_cls_ref_i_connection_callback, "onInternalConnectionError", kConnectionErrorSig);
  if (method == nullptr) {
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "method onConnectionError not found");
    return;
  }
  log_bridge_session_line("preparing parameters for onConnnectionError");
  // Holds plain pointers borrowed from errors, in the same order, because ErrorList_N2J takes a
  // vector of pointers; it must not outlive errors.
  zubsdk_lib::Vector<const Error*> error_view;
  for (const Error* error : errors) {
    error_view.push_back(error);
  }
  ZubJNILocalRef<jobjectArray> error_array(ErrorList_N2J(env, error_view));
  // Two steps: the errors become a Java array first, and the list the listener receives is made
  // from that array.
  ZubJNILocalRef<jobject> error_list(util::jArrayTojList(env, error_array.get()));
  ZubJNILocalRef<jobject> java_connection(BridgeConnection_N2J(
      env, connection, static_cast<jlong>(key), kConnectionOptionsMissing));
  IBridge* bridge = connection != nullptr ? connection->get_bridge() : nullptr;
  // Without a native bridge there is nothing to refresh from, so no reference is taken at all.
  ZubJNIGlobalRef<jobject> java_bridge =
      bridge != nullptr ? refresh_java_bridge_locked(env, bridge) : ZubJNIGlobalRef<jobject>();
  log_bridge_session_line("Calling the onConnectionError on java");
  {
    ZubJavaDelivery delivery;
    env->CallVoidMethod(listener.get(), method, java_connection.get(), error_list.get());
    clearPendingException(env, "BridgeSession", "onInternalConnectionError");
  }
  log_bridge_session_line("Cleaning up after onConnectionError event");
  log_bridge_session_line("Detaching current thread");
}

// Refreshes the Java bridge before it looks for a listener, so the Java state follows the native
// one even when no listener is set or it has been collected.
void BridgeSession::on_bridge_state_updated(IBridge* bridge, BridgeStateUpdatedEvent event) {
  std::lock_guard<std::mutex> callback_lock(_callback_mutex);
  const char* event_name = bridge_session_name_or_null(EnumNames::lookup(event));
  log_bridge_session_line(zubsdk_lib::jni::string_format("onBridgeStateUpdatedEvent %s", event_name));
  ZubJNIDeliveryScope scope;
  if (!scope) {
    return;
  }
  JNIEnv* env = scope.env();
  // Stays empty for a null bridge or after the weak reference was released; the listener is then
  // called with a null bridge.
  ZubJNIGlobalRef<jobject> java_bridge;
  if (bridge != nullptr) {
    java_bridge = refresh_java_bridge_locked(env, bridge);
    if (java_bridge) {
      log_bridge_session_line("Bridge State update event triggers bridge sync");
    }
  }
  const long long key = static_cast<long long>(_key.load());
  jobject found = nullptr;
  if (!listener_of(env, _state_callback, _state_callback_set, &found)) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_ERROR,
        zubsdk_lib::jni::string_format("Java callback is not set (bridge state update) on session %lli, for event %s",
                                       key, event_name));
    return;
  }
  ZubJNILocalRef<jobject> listener(found);
  if (listener_gone(listener, "bridge state update", key, event_name)) {
    return;
  }
  // Looked up through the listener object itself, whereas the connection events use the cached
  // interface class.
  jmethodID method = cachedMethodIdOf(env, listener.get(), "onInternalBridgeStateUpdated", kStateEventSig);
  if (method == nullptr) {
    env->ExceptionClear();
    log_bridge_session_typed(zubsdk_lib::log::LOG_TYPE_ERROR, "Cannot find callback method");
    return;
  }
  ZubJNILocalRef<jobject> java_event(bridge_session_enum_value(
      env, g_cls_ref_bridge_state_updated_event_enum,
      "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedEvent;", static_cast<int>(event)));
  log_bridge_session_line(zubsdk_lib::jni::string_format("Calling bridge state update event callback with event %s",
                                                         event_name));
  // Declared after the conversions, so only the Java call and the clearing of its exception count
  // as the delivery.
  ZubJavaDelivery delivery;
  env->CallVoidMethod(listener.get(), method, java_bridge.get(), java_event.get());
  clearPendingException(env, "BridgeSession", "onInternalBridgeStateUpdated");
}

void BridgeSession::destroy() {
  log_bridge_session_line(
      zubsdk_lib::jni::string_format("Destroying BridgeSession %lli", static_cast<long long>(_key.load())));
  // Does nothing until setCleanable(true) has run. The flag is cleared again further down, so a
  // second call stops here as well.
  if (!_cleanable) {
    return;
  }
  // The bridge first: its connections and state wait for listener calls
  // under way (which take the callback mutex) before they go.
  _bridge.reset();
  {
    // Taken only after the bridge is gone, so this mutex is not held while the bridge waits for
    // listener calls.
    std::lock_guard<std::mutex> lock(*_bridge_connection_mutex);
    for (auto& connection : _removed_connections) {
      connection->destroy();
    }
    // Deletes the connections, after destroy has run on every one of them.
    _removed_connections.clear();
  }
  _cleanable = false;
  // The weak references move into these locals and are deleted when destroy returns, after the
  // listener mutex has been released.
  ZubJNIWeakRef state_callback;
  ZubJNIWeakRef connection_callback;
  {
    std::lock_guard<std::mutex> lock(_listener_mutex);
    state_callback = std::move(_state_callback);
    _state_callback_set = false;
    connection_callback = std::move(_connection_callback);
    _connection_callback_set = false;
  }
  // A session destroyed without the destroy native still holds its weak
  // reference.
  releaseBridgeReference();
  log_bridge_session_line("Destroying BridgeSession is finished");
}

// Takes the session by value so that it can pass its own reference on; a null session is ignored.
void releaseBridgeSession(std::shared_ptr<BridgeSession> session) {
  if (!session) {
    return;
  }
  // Read before the move below, which leaves session empty; the warning still needs the key.
  const long long key = static_cast<long long>(session->getKey());
  // False inside a listener call: the teardown needs the callback mutex this thread holds, so
  // waiting could only run into the limit.
  const bool wait = !ZubJavaDelivery::active();
  // The limit is 30000 ms outside a delivery and 0 inside one. Running out of time does not cancel
  // the teardown; it only ends the wait.
  if (!releaseSession(std::move(session), wait ? kBridgeTeardownLimit : std::chrono::milliseconds(0))) {
    log_bridge_session_typed(
        zubsdk_lib::log::LOG_TYPE_WARNING,
        zubsdk_lib::jni::string_format("Session %lli: the native bridge is still being torn down after %lli ms, not "
                                       "waiting longer",
                                       key, static_cast<long long>(kBridgeTeardownLimit.count())));
  }
}

}  // namespace jni
}  // namespace zubsdk
